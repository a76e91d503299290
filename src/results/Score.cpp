#include "results/Score.h"

#include <algorithm>

namespace tessar {

namespace {

// Tenths written with a decimal comma, whatever the system's locale.
QString Tienden(qint64 tienden) { return QStringLiteral("%1,%2").arg(tienden / 10).arg(tienden % 10); }

} // namespace

QString PuntenTekst(int punten, int maximum)
{
    return QStringLiteral("%1 van %2 %3")
        .arg(punten)
        .arg(maximum)
        .arg(maximum == 1 ? QStringLiteral("punt") : QStringLiteral("punten"));
}

QString PogingenTekst(const TSessieRij& s)
{
    return QStringLiteral("%1 goed bij de eerste poging, %2 goed bij de tweede poging, %3 fout")
        .arg(s.Eerste)
        .arg(s.Tweede())
        .arg(s.Fout());
}

std::optional<int> CijferTienden(int punten, int maximum)
{
    if (maximum <= 0)
        return std::nullopt;
    const qint64 p = std::clamp(punten, 0, maximum);
    // Round(10 + 90 p / m) in whole numbers: (20 m + 180 p + m) div 2 m.
    return int((21LL * maximum + 180 * p) / (2LL * maximum));
}

QString CijferTekst(const TSessieRij& s)
{
    if (s.Modus != TSessieModus::Test)
        return {};
    const std::optional<int> tienden = CijferTienden(s.Punten, s.Maximum);
    return tienden ? Tienden(*tienden) : QString();
}

QString PercentageTekst(int punten, int maximum)
{
    if (maximum <= 0)
        return {};
    // Tenths of a percent, halves rounded up.
    const qint64 p = std::clamp(punten, 0, maximum);
    return Tienden((2000LL * p + maximum) / (2LL * maximum));
}

} // namespace tessar
