/*
 * Counts per pupil and theme how many items were right at the first attempt, and turns the counts
 * into words, colours, CSV, HTML and PDF. Voorwaarde builds one condition for both MaakOverzicht
 * and OverzichtItems, so that the list behind a cell selects the same sessions as its count. The
 * counts stay whole numbers until they are put out, where Procent rounds them. The PDF is printed
 * from the HTML, so a change to the HTML shows there too.
 */
#include "results/Overzicht.h"

#include "results/Csv.h"
#include "results/Stijl.h"
#include "results/Tijden.h"
#include "results/UitslagBlad.h"
#include "results/Zoeken.h"

#include <QColor>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTextDocument>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <map>

namespace tessar {

namespace {

QString Utc(const QDate& dag) { return QDateTime(dag, QTime(0, 0)).toUTC().toString(Qt::ISODateWithMs); }

// The condition on the sessions and its values, over a session table named s.
QString Voorwaarde(const TOverzichtKeuze& k, QVariantList& waarden)
{
    // The values stand in the order of the question marks. The end is the midnight after the last
    // day and is itself excluded, so that day counts in full: one day at UTC+1 runs from 23:00 UTC
    // the evening before to 23:00 UTC. A null QString would be bound as NULL, and a comparison
    // with NULL matches no row.
    waarden << (k.Klas.isNull() ? QStringLiteral("") : k.Klas) << k.Onderwerp
            << (k.Modus == TSessieModus::Test ? QStringLiteral("test") : QStringLiteral("oefenen"))
            << Utc(k.Van) << Utc(k.Tot.addDays(1));
    return QStringLiteral("s.klas = ? AND s.onderwerp = ? AND s.modus = ? AND s.begin >= ? AND s.begin < ?");
}

// Rounds half up: 5 of 8 is 62.5 and gives 63. Items must not be 0, so the callers test that
// first.
int Procent(const TOverzichtCel& c) { return int(std::floor(100.0 * c.EersteGoed / c.Items + 0.5)); }

// Adds counts instead of averaging percentages: 1 of 1 and 1 of 3 give 2 of 4, so 50 %, where the
// mean of the two would be about 67 %.
void Tel(TOverzichtCel& bij, const TOverzichtCel& cel)
{
    bij.Items += cel.Items;
    bij.EersteGoed += cel.EersteGoed;
}

QString Html(const QString& t) { return t.toHtmlEscaped(); }

} // namespace

std::optional<TOverzicht> MaakOverzicht(const TUitslagOpslag& opslag, const TOverzichtKeuze& keuze)
{
    if (!opslag.Open())
        return std::nullopt;
    QVariantList waarden;
    const QString waar = Voorwaarde(keuze, waarden);
    QSqlQuery q(QSqlDatabase::database(opslag.Verbinding(), false));
    q.setForwardOnly(true);
    // The attempt number stands in the join and not in WHERE, so an item without a first attempt
    // still counts as an item; its NULL becomes 0, not right.
    q.prepare(QStringLiteral("SELECT s.naam, i.thema, MAX(i.thema_naam), COUNT(*), SUM(COALESCE(p.goed, 0))"
                             " FROM sessie s JOIN item i ON i.sessie_id = s.id"
                             " LEFT JOIN poging p ON p.item_id = i.id AND p.nummer = 1"
                             " WHERE %1 GROUP BY s.naam, i.thema")
                  .arg(waar));
    for (const QVariant& w : waarden)
        q.addBindValue(w);
    if (!q.exec())
        return std::nullopt;
    struct TRij {
        QString naam;
        int thema;
        TOverzichtCel cel;
    };
    std::vector<TRij> rijen;
    std::map<int, QString> themas;
    std::map<QString, QString> leerlingen; // by the name as sorted
    while (q.next()) {
        TRij r { q.value(0).toString(), q.value(1).toInt(), { q.value(3).toInt(), q.value(4).toInt() } };
        // Each pupil's group brings a name for the theme, and the first one that is not empty is
        // kept.
        QString& naam = themas[r.thema];
        if (naam.isEmpty())
            naam = q.value(2).toString();
        // The key sorts by the search form, and the raw name after the zero character keeps two
        // pupils apart whose forms are equal. A pupil returns for each theme; emplace ignores the
        // repeats.
        leerlingen.emplace(ZoekVorm(NaamOfGeen(r.naam)) + QChar(0) + r.naam, r.naam);
        rijen.push_back(std::move(r));
    }
    TOverzicht o;
    o.Keuze = keuze;
    for (const auto& [sleutel, naam] : leerlingen)
        o.Leerlingen.push_back(naam);
    for (const auto& [thema, naam] : themas)
        o.Themas.push_back({ thema, naam.isEmpty() ? QStringLiteral("Thema %1").arg(thema) : naam });
    // Makes the full grid first, so a pupil without items of some theme still has a cell there.
    o.Cellen.assign(o.Leerlingen.size(), std::vector<TOverzichtCel>(o.Themas.size()));
    o.PerLeerling.assign(o.Leerlingen.size(), {});
    o.PerThema.assign(o.Themas.size(), {});
    for (const TRij& r : rijen) {
        const size_t l
            = size_t(std::find(o.Leerlingen.begin(), o.Leerlingen.end(), r.naam) - o.Leerlingen.begin());
        // The place in the map is also the index in o.Themas, because that list was filled in map
        // order.
        const size_t t = size_t(std::distance(themas.begin(), themas.find(r.thema)));
        o.Cellen[l][t] = r.cel;
        Tel(o.PerLeerling[l], r.cel);
        Tel(o.PerThema[t], r.cel);
        Tel(o.Totaal, r.cel);
    }
    return o;
}

// A failed query gives an empty list, which a caller cannot tell from a cell without items.
std::vector<TOverzichtItem> OverzichtItems(
    const TUitslagOpslag& opslag, const TOverzichtKeuze& keuze, const QString& leerling, int thema)
{
    std::vector<TOverzichtItem> uit;
    if (!opslag.Open())
        return uit;
    QVariantList waarden;
    const QString waar = Voorwaarde(keuze, waarden);
    QSqlQuery q(QSqlDatabase::database(opslag.Verbinding(), false));
    q.prepare(QStringLiteral("SELECT s.id, s.begin, i.volgnummer, COALESCE(p.goed, 0), i.goed"
                             " FROM sessie s JOIN item i ON i.sessie_id = s.id"
                             " LEFT JOIN poging p ON p.item_id = i.id AND p.nummer = 1"
                             " WHERE %1 AND s.naam = ? AND i.thema = ? ORDER BY s.begin, s.id, i.volgnummer")
                  .arg(waar));
    for (const QVariant& w : waarden)
        q.addBindValue(w);
    // These two are bound last, because their question marks stand behind those of the condition.
    q.addBindValue(leerling.isNull() ? QStringLiteral("") : leerling);
    q.addBindValue(thema);
    if (!q.exec())
        return uit;
    while (q.next())
        uit.push_back({ q.value(0).toLongLong(), LeesUtc(q.value(1).toString()), q.value(2).toInt(),
            q.value(3).toBool(), q.value(4).toBool() });
    return uit;
}

// For 3 right out of 4 the text is "75 % (4)"; without items it stays empty, which also avoids
// dividing by 0.
QString CelTekst(const TOverzichtCel& cel)
{
    return cel.Items == 0 ? QString() : QStringLiteral("%1 % (%2)").arg(Procent(cel)).arg(cel.Items);
}

QString CelUitleg(const TOverzichtCel& cel)
{
    if (cel.Items == 0)
        return QStringLiteral("geen items");
    return QStringLiteral("%1 van %2 %3 goed bij de eerste poging")
        .arg(cel.EersteGoed)
        .arg(cel.Items)
        .arg(cel.Items == 1 ? QStringLiteral("item") : QStringLiteral("items"));
}

// Tests the rounded percentage, so the tint agrees with the number in the cell: 35 of 44 is about
// 79.5 %, shown as 80, and becomes green.
QColor CelKleur(const TOverzichtCel& cel)
{
    if (cel.Items == 0)
        return QColor(Qt::white);
    // Light tints, so that the black numbers stay easy to read: red below half, yellow up to
    // four fifths, green above.
    const int p = Procent(cel);
    if (p < 50)
        return QColor(0xF4, 0xC7, 0xC3);
    if (p < 80)
        return QColor(0xFC, 0xE8, 0xB2);
    return QColor(0xB7, 0xE1, 0xCD);
}

QString OverzichtTitel(const TOverzichtKeuze& k)
{
    return QStringLiteral("Klasoverzicht %1, %2, %3, %4 t/m %5")
        .arg(k.Klas.isEmpty() ? QStringLiteral("(geen klas)") : k.Klas, k.Onderwerp, ModusTekst(k.Modus),
            k.Van.toString(QStringLiteral("dd-MM-yyyy")), k.Tot.toString(QStringLiteral("dd-MM-yyyy")));
}

QByteArray OverzichtAlsCsv(const TOverzicht& o)
{
    // Gives two fields per cell: 3 of 4 becomes 75 and 4. Without items the percentage is empty
    // but the 0 is still written, so the columns stay in line. With 2 themes a row has 1 + 4 + 2 =
    // 7 fields.
    const auto velden = [](const TOverzichtCel& c) {
        return QStringList { c.Items > 0 ? QString::number(Procent(c)) : QString(),
            QString::number(c.Items) };
    };
    QStringList kop { QStringLiteral("Naam") };
    for (const TOverzichtThema& t : o.Themas)
        kop << CsvVeld(t.Naam + QStringLiteral(" % goed 1e poging"))
            << CsvVeld(t.Naam + QStringLiteral(" items"));
    kop << QStringLiteral("Totaal % goed 1e poging") << QStringLiteral("Totaal items");
    QString uit = kop.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (size_t l = 0; l < o.Leerlingen.size(); ++l) {
        QStringList rij { CsvVeld(NaamOfGeen(o.Leerlingen[l])) };
        for (const TOverzichtCel& c : o.Cellen[l])
            rij << velden(c);
        rij << velden(o.PerLeerling[l]);
        uit += rij.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    QStringList totaal { QStringLiteral("Totaal") };
    for (const TOverzichtCel& c : o.PerThema)
        totaal << velden(c);
    totaal << velden(o.Totaal);
    uit += totaal.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    // The byte order mark tells spreadsheet programs that the text is UTF-8; without it accented
    // names may come out garbled.
    return QByteArray("\xEF\xBB\xBF") + uit.toUtf8();
}

QString OverzichtAlsHtml(const TOverzicht& o)
{
    // The cell text consists of numbers and fixed signs and needs no escaping. Names do pass
    // through Html, so that a < or & in them stays text.
    const auto cel = [](const TOverzichtCel& c, bool vet) {
        const QString tekst = CelTekst(c);
        return QStringLiteral("<td align=\"right\" bgcolor=\"%1\">%2</td>")
            .arg(CelKleur(c).name(), vet ? QStringLiteral("<b>%1</b>").arg(tekst) : tekst);
    };
    QString html = QStringLiteral("<h2>%1</h2>").arg(Html(OverzichtTitel(o.Keuze)));
    html += QStringLiteral(
        "<p>Per thema: het deel van de items dat bij de eerste poging goed was, en tussen haakjes het "
        "aantal items.</p>");
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th align=\"left\">Naam</th>");
    for (const TOverzichtThema& t : o.Themas)
        html += QStringLiteral("<th>%1</th>").arg(Html(t.Naam));
    html += QStringLiteral("<th>Totaal</th></tr>");
    for (size_t l = 0; l < o.Leerlingen.size(); ++l) {
        html += QStringLiteral("<tr><td>%1</td>").arg(Html(NaamOfGeen(o.Leerlingen[l])));
        for (const TOverzichtCel& c : o.Cellen[l])
            html += cel(c, false);
        html += cel(o.PerLeerling[l], true) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("<tr><td><b>Totaal</b></td>");
    for (const TOverzichtCel& c : o.PerThema)
        html += cel(c, true);
    html += cel(o.Totaal, true) + QStringLiteral("</tr></table>");
    return html;
}

bool SchrijfOverzichtPdf(const QString& pad, const TOverzicht& o)
{
    QPdfWriter pdf(pad);
    // Set before printing, so that it holds from the first page. A4 on its side is 297 mm wide,
    // which leaves 267 mm for the table between the margins.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
        QPageLayout::Millimeter));
    pdf.setTitle(OverzichtTitel(o.Keuze));
    pdf.setCreator(QStringLiteral("Tessar Algebra"));
    QTextDocument doc;
    doc.setDefaultFont(BladLetter());
    doc.setHtml(OverzichtAlsHtml(o));
    doc.print(&pdf);
    return QFileInfo(pad).size() > 0;
}

} // namespace tessar
