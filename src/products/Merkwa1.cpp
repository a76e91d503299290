#include "products/Merkwa1.h"

namespace tessar {

TProdScherm1::TProdScherm1(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Merkwaardige Produkten Demonstratie"))
{
    setObjectName(QStringLiteral("ProdScherm1"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
