#include "lines/Lyndemo5.h"

namespace tessar {

TLijnDemo5::TLijnDemo5(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Demonstratie: richtingscoëfficiënt en hellingshoek"))
{
    setObjectName(QStringLiteral("LijnDemo5"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
