#include "graphs/Grafiek1.h"

namespace tessar {

TGrafScherm::TGrafScherm(TProgramma& p)
    : TopicScherm(p, QStringLiteral("Verwante Grafieken met de Formule-Zoek-Test"))
{
    setObjectName(QStringLiteral("GrafScherm"));
    BouwStatusBalk();
    PasSchermAan();
}

} // namespace tessar
