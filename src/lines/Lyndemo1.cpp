#include "lines/Lyndemo1.h"

namespace tessar {

TLijnDemo1::TLijnDemo1(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Demonstratie:  formule bekend;  y = ax + b  met tabel"))
{
    setObjectName(QStringLiteral("LijnDemo1"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
