#include "lines/Lijnen1.h"

namespace tessar {

TLijnScherm1::TLijnScherm1(TProgramma& p)
    : TopicScherm(p, QStringLiteral(""))
{
    setObjectName(QStringLiteral("LijnScherm1"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
