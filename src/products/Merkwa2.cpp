#include "products/Merkwa2.h"

namespace tessar {

TProdScherm2::TProdScherm2(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Merkwaardige Produkten: Oefenen en Test"))
{
    setObjectName(QStringLiteral("ProdScherm2"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
