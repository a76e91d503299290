/*
 * Builds the CSV export of the session list in memory and hands it back as bytes; writing it
 * anywhere is left to the caller. SessiesAlsCsv joins a header and one line per session, passing
 * the free texts (name, class, subject, level) through CsvVeld, while dates, counts and scores go
 * in as they are formatted.
 */
#include "results/Csv.h"

#include "results/Score.h"
#include "results/Tijden.h"
#include "results/UitslagBlad.h"

#include <QStringList>

namespace tessar {

QString CsvVeld(const QString& tekst)
{
    QString t = tekst;
    // The apostrophe goes on before the quoting, so that it ends up inside the quotes: =1;2
    // becomes '=1;2 and then "'=1;2".
    if (!t.isEmpty() && QStringLiteral("=+-@").contains(t.front()))
        t.prepend(QLatin1Char('\''));
    const bool quoten = t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"'))
        || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))
        || (!t.isEmpty() && (t.front().isSpace() || t.back().isSpace()));
    if (!quoten)
        return t;
    // Doubling must come before the outer quotes are put on, or those would be doubled too: a"b
    // gives "a""b".
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QByteArray SessiesAlsCsv(const std::vector<TSessieRij>& sessies)
{
    const QStringList kop { QStringLiteral("Naam"), QStringLiteral("Klas"), QStringLiteral("Datum"),
        QStringLiteral("Tijd"), QStringLiteral("Onderwerp"), QStringLiteral("Soort"),
        QStringLiteral("Niveau"), QStringLiteral("Items"), QStringLiteral("Goed 1e poging"),
        QStringLiteral("Goed 2e poging"), QStringLiteral("Fout"), QStringLiteral("Punten"),
        QStringLiteral("Maximum"), QStringLiteral("Percentage punten"), QStringLiteral("Cijfer") };
    QString uit = kop.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    uit.reserve(qsizetype(sessies.size()) * 96 + uit.size());
    QStringList velden;
    for (const TSessieRij& s : sessies) {
        velden.clear();
        // The order here must match the header, field for field.
        velden << CsvVeld(NaamOfGeen(s.Naam)) << CsvVeld(s.Klas) << DatumTekst(s.Begin) << TijdTekst(s.Begin)
               << CsvVeld(s.Onderwerp) << ModusTekst(s.Modus) << CsvVeld(s.NiveauNaam)
               << QString::number(s.Items) << QString::number(s.Eerste) << QString::number(s.Tweede())
               << QString::number(s.Fout()) << QString::number(s.Punten) << QString::number(s.Maximum)
               << PercentageTekst(s.Punten, s.Maximum) << CijferTekst(s);
        uit += velden.join(QLatin1Char(';'));
        uit += QLatin1String("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + uit.toUtf8();
}

} // namespace tessar
