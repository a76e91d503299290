#include "lines/Lijnen2.h"

namespace tessar {

TLijnScherm2::TLijnScherm2(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Rechte Lijnen: Oefenen en Test"))
{
    setObjectName(QStringLiteral("LijnScherm2"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
