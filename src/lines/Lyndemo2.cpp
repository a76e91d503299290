#include "lines/Lyndemo2.h"

namespace tessar {

TLijnDemo2::TLijnDemo2(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Demonstratie: formule onbekend; y-as methode"))
{
    setObjectName(QStringLiteral("LijnDemo2"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
