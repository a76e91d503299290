#include "help/Tessarhelp.h"

namespace tessar {

THelpScherm::THelpScherm(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Tessar Algebra: Aanvullende informatie"))
{
    setObjectName(QStringLiteral("HelpScherm"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
