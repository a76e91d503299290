#include "lines/Lyndemo4.h"

namespace tessar {

TLijnDemo4::TLijnDemo4(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Demonstratie: formule onbekend; y-as methode"))
{
    setObjectName(QStringLiteral("LijnDemo4"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
