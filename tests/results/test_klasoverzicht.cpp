// The class overview: the grid of pupils x themes for a chosen class, topic, kind and period,
// its totals, a cell's items opened as on the sheet, and the grid as CSV and as PDF.

#include "results/Geschiedenis.h"
#include "results/Klasoverzicht.h"
#include "results/UitslagBlad.h"
#include "results/UitslagHulp.h"
#include "results/Uitslagen.h"
#include "support/Driver.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace tessar::test {
namespace {

// Writes a small, fixed set of sessions into a fresh results file and checks what the class
// overview makes of it. The fixture fills the file through the store and closes it; each test then
// starts a Driver on the same path, opens the history, picks class 2b and goes on to the overview.
// From there the tests change the choices, open a cell's items and export the grid. The expected
// percentages and counts follow from the sessions booked in SetUp, so a change there shifts the
// figures in all the tests.
struct Item {
    int thema;
    bool eerste; // right at the first attempt
    // Looked at only when eerste is false; both false stands for an item missed twice.
    bool tweede; // right at the second
};

// Books one finished session item by item, as a running program would, so that the overview reads
// rows made by the store itself.
void Sessie(TUitslagOpslag& opslag, const QString& naam, const QString& klas, const QDateTime& begin,
    const std::vector<Item>& items, TSessieModus modus = TSessieModus::Test,
    const QString& onderwerp = QStringLiteral("Rechte Lijnen"))
{
    TSessieRij s;
    s.Naam = naam;
    s.Klas = klas;
    s.Onderwerp = onderwerp;
    s.Modus = modus;
    s.Niveau = 1;
    s.Begin = begin;
    qint64 id = 0;
    int n = 0;
    for (const Item& i : items) {
        TItemVerslag v;
        v.Volgnummer = ++n;
        v.Thema = i.thema;
        // Themes count from 1: 1 gives "Thema A", 3 gives "Thema C".
        v.ThemaNaam = QStringLiteral("Thema %1").arg(QChar(u'A' + i.thema - 1));
        v.Opgave = { { QStringLiteral("Opgave %1").arg(n), QRect(10, 5, 60, 16), Qt::black, false } };
        v.Goed = i.eerste || i.tweede;
        // Two points for the first attempt, one for the second, none after two misses.
        v.Punten = i.eerste ? 2 : i.tweede ? 1 : 0;
        v.Pogingen = { { 1, { { QStringLiteral("x ="), QStringLiteral("1") } }, i.eerste, 500 } };
        // A second attempt exists only after a wrong first one.
        if (!i.eerste)
            v.Pogingen.push_back({ 2, { { QStringLiteral("x ="), QStringLiteral("2") } }, i.tweede, 500 });
        v.Geboekt = begin.addSecs(n);
        // The first call passes id 0 and gets the new session's id back; passing that on puts the
        // later items in the same session. A failed write becomes 0 and trips the check below.
        id = opslag.BewaarItem(id, s, v).value_or(0);
        ASSERT_NE(id, 0);
    }
    opslag.BewaarEinde(id, begin.addSecs(600));
}

class Klasoverzicht : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad() const { return map.filePath(QStringLiteral("u.sqlite")); }
    // Taken once per test, so that dates set in the overview and the expected start of a session
    // refer to the same moment.
    const QDateTime nu = QDateTime::currentDateTime();

    void SetUp() override
    {
        // Local to SetUp, so this store is gone before a test's Driver opens the file.
        TUitslagOpslag o(pad());
        Sessie(o, QStringLiteral("Zoë Ünal"), QStringLiteral("2b"), nu.addDays(-3),
            { { 1, true, false }, { 1, false, true }, { 2, false, false } });
        Sessie(o, QStringLiteral("Zoë Ünal"), QStringLiteral("2b"), nu.addDays(-1), { { 1, true, false } });
        Sessie(o, QStringLiteral("bram"), QStringLiteral("2b"), nu.addDays(-2),
            { { 1, false, true }, { 3, true, false }, { 3, true, false } });
        // Not in the overview of class 2b's tests of lines in the last month:
        Sessie(o, QStringLiteral("Ander"), QStringLiteral("3c"), nu, { { 1, true, false } });
        Sessie(o, QStringLiteral("Zoë Ünal"), QStringLiteral("2b"), nu, { { 1, false, false } },
            TSessieModus::Oefenen);
        Sessie(o, QStringLiteral("Zoë Ünal"), QStringLiteral("2b"), nu, { { 1, false, false } },
            TSessieModus::Test, QStringLiteral("Kwadraat en Co"));
        Sessie(o, QStringLiteral("Oud"), QStringLiteral("2b"), nu.addYears(-2), { { 1, false, false } });
    }

    // Brings the program to the overview of 2b. The class is chosen in the history first, because
    // the overview takes it over from there.
    TKlasoverzicht* open(Driver& d)
    {
        d.click("UitslagenButton");
        TGeschiedenis* g = d.uitslagen()->Geschiedenis();
        EXPECT_NE(g, nullptr);
        g->KlasFilter->setCurrentIndex(g->KlasFilter->findText(QStringLiteral("2b")));
        d.click(g->OverzichtButton);
        TKlasoverzicht* o = g->Overzicht();
        EXPECT_NE(o, nullptr);
        // One month back takes in the sessions of the last three days and leaves out the one of
        // two years ago.
        o->VanDatum->setDate(nu.date().addMonths(-1));
        return o;
    }
};

QStringList Rij(QTableWidget* t, int r)
{
    QStringList uit;
    // A cell without an item gives an empty string, so the columns stay in step with the expected
    // list.
    for (int k = 0; k < t->columnCount(); ++k)
        uit << (t->item(r, k) ? t->item(r, k)->text() : QString());
    return uit;
}

TEST_F(Klasoverzicht, HetRoosterMetTotalen)
{
    Driver d(pad());
    TKlasoverzicht* o = open(d);
    EXPECT_EQ(o->KlasKeuze->currentText(), QStringLiteral("2b"));
    QTableWidget* t = o->Rooster;
    // Two pupils and the totals row; the columns are the name, three themes and the total.
    ASSERT_EQ(t->rowCount(), 3);
    ASSERT_EQ(t->columnCount(), 5);
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), QStringLiteral("Thema A"));
    EXPECT_EQ(t->horizontalHeaderItem(4)->text(), QStringLiteral("Totaal"));
    // Pupils sorted blind to case and accents; per cell the share right at the first attempt
    // and the number of items.
    EXPECT_EQ(Rij(t, 0), (QStringList { "bram", "0 % (1)", "", "100 % (2)", "67 % (3)" }));
    // Both of Zoë's test sessions are added up: for Thema A 2 of 3, in total 2 of 4.
    EXPECT_EQ(Rij(t, 1), (QStringList { "Zoë Ünal", "67 % (3)", "0 % (1)", "", "50 % (4)" }));
    // Totals count items and do not average percentages: Thema A is 2 of 4, so 50 %, where the
    // mean of 0 and 67 would be about 34.
    EXPECT_EQ(Rij(t, 2), (QStringList { "Totaal", "50 % (4)", "0 % (1)", "100 % (2)", "57 % (7)" }));
    // The colour goes with the numbers, never alone; the tooltip says it in words.
    EXPECT_EQ(t->item(0, 3)->background().color(), CelKleur({ 2, 2 }));
    EXPECT_NE(t->item(0, 3)->background().color(), t->item(0, 1)->background().color());
    EXPECT_EQ(t->item(1, 1)->toolTip(), QStringLiteral("2 van 3 items goed bij de eerste poging"));

    // Another kind, another period, another class.
    o->SoortKeuze->setCurrentIndex(o->SoortKeuze->findText(QStringLiteral("Oefenen")));
    // Only themes that occur in the selection get a column, here Thema A alone.
    EXPECT_EQ(Rij(o->Rooster, 0), (QStringList { "Zoë Ünal", "0 % (1)", "0 % (1)" }));
    o->SoortKeuze->setCurrentIndex(o->SoortKeuze->findText(QStringLiteral("Test")));
    o->VanDatum->setDate(nu.date().addYears(-3));
    // The pupil of two years ago joins: three pupils and the totals.
    EXPECT_EQ(o->Rooster->rowCount(), 4);
    // The period now runs from three years to one year ago, which leaves only the old session.
    o->TotDatum->setDate(nu.date().addYears(-1));
    EXPECT_EQ(Rij(o->Rooster, 0), (QStringList { "Oud", "0 % (1)", "0 % (1)" }));
    // The one session of 3c is from today, outside the period still set.
    o->KlasKeuze->setCurrentIndex(o->KlasKeuze->findText(QStringLiteral("3c")));
    EXPECT_EQ(o->Rooster->rowCount(), 1);
    EXPECT_EQ(o->CelKop->text(), QStringLiteral("Geen items van deze klas bij deze keuze."));
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(Klasoverzicht, EenCelToontDeItemsEnOpentErEen)
{
    Driver d(pad());
    TKlasoverzicht* o = open(d);
    o->KiesCel(1, 1);
    EXPECT_EQ(
        o->CelKop->text(), QStringLiteral("Zoë Ünal, Thema A: 2 van 3 items goed bij de eerste poging"));
    ASSERT_EQ(o->Items->count(), 3);
    // Oldest session first. The number is the item's place in its own session, so "item 1" comes
    // up twice.
    EXPECT_TRUE(o->Items->item(0)->text().endsWith(QStringLiteral("item 1: goed bij de eerste poging")));
    EXPECT_TRUE(o->Items->item(1)->text().endsWith(QStringLiteral("item 2: goed bij de tweede poging")));
    EXPECT_TRUE(o->Items->item(2)->text().endsWith(QStringLiteral("item 1: goed bij de eerste poging")));
    o->Items->setCurrentRow(1);
    d.click(o->OpenButton);
    TUitslagBlad* blad = d.uitslagen()->Blad();
    ASSERT_NE(blad, nullptr);
    // Row 1 belongs to the session of three days ago, not to yesterday's; the sheet must open that
    // one, with the chosen item selected.
    EXPECT_EQ(blad->Uitslag().Sessie.Begin.toSecsSinceEpoch(), nu.addDays(-3).toSecsSinceEpoch());
    EXPECT_EQ(blad->Tekst->textCursor().selectedText(), QStringLiteral("Item 2"));
    blad->close();
    // A total lists nothing, it says what it counts.
    o->KiesCel(2, 4);
    EXPECT_EQ(o->Items->count(), 0);
    EXPECT_EQ(o->CelKop->text(), QStringLiteral("4 van 7 items goed bij de eerste poging"));
}

TEST_F(Klasoverzicht, AlsCsvEnAlsPdf)
{
    Driver d(pad());
    TKlasoverzicht* o = open(d);
    const QString csv = map.filePath(QStringLiteral("o.csv"));
    const QString pdf = map.filePath(QStringLiteral("o.pdf"));
    QString voorstel;
    // Answers the question for a file name without a dialog: the filter tells which export asks,
    // and the proposed name is kept for the check below.
    d.uitslagen()->Vragen.KiesBestand = [&](QWidget*, const QString&, const QString& v, const QString& f) {
        voorstel = v;
        return f.contains(QStringLiteral("pdf")) ? pdf : csv;
    };
    d.click(o->CsvButton);
    EXPECT_TRUE(voorstel.endsWith(QStringLiteral("Klasoverzicht 2b Rechte Lijnen.csv")));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Skips three bytes, the length of a UTF-8 byte order mark, which would otherwise stick to
    // "Naam".
    const QStringList regels
        = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 4);
    EXPECT_EQ(regels[0],
        QStringLiteral("Naam;Thema A % goed 1e poging;Thema A items;Thema B % goed 1e poging;Thema B items;"
                       "Thema C % goed 1e poging;Thema C items;Totaal % goed 1e poging;Totaal items"));
    // No items in Thema B gives an empty percentage with count 0, unlike Thema A, where 0 is a
    // real score over one item.
    EXPECT_EQ(regels[1], QStringLiteral("bram;0;1;;0;100;2;67;3"));
    EXPECT_EQ(regels[3], QStringLiteral("Totaal;50;4;0;1;100;2;57;7"));

    d.click(o->PdfButton);
    QProcess tekst;
    // Needs pdftotext on the machine, otherwise the wait fails. "-" sends the text to standard
    // output and -layout keeps the cells of a row on one line.
    tekst.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    ASSERT_TRUE(tekst.waitForFinished(30000));
    const QString inhoud = QString::fromUtf8(tekst.readAllStandardOutput());
    EXPECT_TRUE(inhoud.contains(QStringLiteral("Klasoverzicht 2b, Rechte Lijnen, Test")))
        << inhoud.toStdString();
    EXPECT_TRUE(inhoud.contains(QStringLiteral("Zoë Ünal"))) << inhoud.toStdString();
    EXPECT_TRUE(inhoud.contains(QStringLiteral("67 % (3)")));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("57 % (7)")));
    EXPECT_TRUE(d.messages().empty());
}

} // namespace
} // namespace tessar::test
