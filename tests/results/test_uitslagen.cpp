// Results kept for a teacher: recording through the test driver, a program killed in the
// middle of a session, unusable database files, the sheet as PDF and on a printer, the
// history with its CSV export and deletion.

#include "app/Tessarmain.h"
#include "graphs/Grafiek1.h"
#include "lines/LijnHulp.h"
#include "results/Csv.h"
#include "results/Geschiedenis.h"
#include "results/NaamDialoog.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"
#include "support/Driver.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include <unistd.h>

namespace tessar::test {
namespace {

// One input as the script typed it: the prompt that stood beside the field and the text sent. The
// first test compares both, in order, with the Vraag and Tekst the store gives back for the same
// attempt.
struct Invoer {
    QString vraag, tekst;
};

// What the script did with one item: its theme and the inputs of each attempt.
struct GedaanItem {
    int thema = 0;
    // The outer vector has one entry per attempt, the inner one holds that attempt's inputs in
    // typing order. An item answered right at once has one attempt, otherwise two.
    std::vector<std::vector<Invoer>> pogingen;
    // The verdict of the last attempt made, so an item that was wrong first and right second
    // counts as right.
    bool goed = false;
};

// Answers the open item's inputs of one attempt, right or with one wrong input first.
std::vector<Invoer> BeantwoordPoging(Driver& d, bool goed)
{
    std::vector<Invoer> gegeven;
    // Only the first input of a wrong attempt is wrong, because fout is cleared after one round.
    // One wrong input must therefore be enough to fail an attempt of several inputs.
    bool fout = !goed;
    // The attempt is over when the input field disappears. The limit of six keeps a field that
    // never goes away from looping forever; the item with the most inputs in these tests, theme
    // 15, takes four.
    for (int stap = 0; stap < 6 && VeldZichtbaar(d); ++stap) {
        const QString tekst = fout ? FoutAntwoord(d) : JuistAntwoord(d);
        // The prompt has to be read before Enter is sent, since the program may then already ask
        // for the next input.
        gegeven.push_back({ Prompt(d), tekst });
        d.typeEnter(QStringLiteral("InvoerVeld"), tekst);
        fout = false;
    }
    return gegeven;
}

// One item of a lines test: the verdict of the first attempt and, when wrong, of the second.
GedaanItem DoeItem(Driver& d, bool eerste, bool tweede)
{
    GedaanItem item;
    // The theme is read before answering, while this item is certainly the open one.
    item.thema = d.G().Thema;
    item.pogingen.push_back(BeantwoordPoging(d, eerste));
    item.goed = eerste;
    // Only a wrong first attempt is followed by a second, so tweede has no effect when eerste is
    // true. ContinueButton here reopens the same item; the click that moves on to the next item is
    // left to the caller.
    if (!eerste) {
        d.click("ContinueButton");
        item.pogingen.push_back(BeantwoordPoging(d, tweede));
        item.goed = tweede;
    }
    return item;
}

// A given answer, as opposed to the empty optional with which a test cancels the question. An
// empty naam is still an answer: the test then starts without a name.
std::optional<TLeerling> Naam(const QString& naam, const QString& klas) { return TLeerling { naam, klas }; }

// Runs pdftotext, which must be installed; the last argument "-" sends the text to standard output
// and -layout keeps the words of one line together. If the tool does not start or takes over 30
// seconds, the expectation fails and the caller gets whatever was printed, possibly nothing.
QString PdfTekst(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The widths of the pictures in a PDF, from pdfimages -list.
std::vector<int> PdfBeeldBreedtes(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf });
    EXPECT_TRUE(p.waitForFinished(30000));
    std::vector<int> breedtes;
    const QStringList regels = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The list opens with two header lines, so the rows start at index 2. After simplified() the
    // columns are page, number, type and width: "1 0 image 1200 800" yields 1200. Rows of another
    // type, such as the smask of a transparent picture, are passed over so that each picture
    // counts once.
    for (int i = 2; i < regels.size(); ++i) {
        const QStringList velden = regels[i].simplified().split(QLatin1Char(' '));
        if (velden.size() > 4 && velden[2] == QLatin1String("image"))
            breedtes.push_back(velden[3].toInt());
    }
    return breedtes;
}

// A small RFC 4180 reader with semicolons, to read back what the export wrote.
std::vector<QStringList> LeesCsv(const QString& tekst)
{
    // Starting with one empty row keeps back() valid from the first character on.
    std::vector<QStringList> rijen(1);
    QString veld;
    bool inQuotes = false;
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (inQuotes) {
            // Inside quotes a doubled quote stands for one quote, and the extra ++i skips its
            // partner. This case must come before the single quote, which closes the field: "zeg
            // ""hoi""" reads as zeg "hoi".
            if (c == QLatin1Char('"') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('"')) {
                veld += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                veld += c;
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == QLatin1Char(';')) {
            rijen.back() << veld;
            // Outside quotes only the pair CR LF ends a row, and the ++i takes the LF along. A
            // lone CR or LF falls through to the last branch and becomes part of the field.
            veld.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) {
            rijen.back() << veld;
            veld.clear();
            rijen.emplace_back();
            ++i;
        } else {
            veld += c;
        }
    }
    // Closes a last row that has no line end. With "a;" the field is empty but the row is not, so
    // the empty second field is still added.
    if (!veld.isEmpty() || !rijen.back().isEmpty())
        rijen.back() << veld;
    // After a final CR LF, or for an empty text, the last row has no fields and is dropped, so the
    // number of rows equals the number of records.
    if (rijen.back().isEmpty())
        rijen.pop_back();
    return rijen;
}

// A kept session made directly in the store (for the history's tests).
qint64 MaakSessie(TUitslagOpslag& opslag, const QString& naam, const QString& klas, const QString& onderwerp,
    int items, int goed, const QDateTime& begin)
{
    TSessieRij s;
    s.Naam = naam;
    s.Klas = klas;
    s.Onderwerp = onderwerp;
    s.Modus = TSessieModus::Test;
    s.Niveau = 2;
    s.NiveauNaam = QStringLiteral("Durver");
    s.Begin = begin;
    // Id 0 makes the store begin a new session; the id it returns is passed on so that the later
    // items join the same one.
    qint64 id = 0;
    for (int i = 1; i <= items; ++i) {
        TItemVerslag item;
        item.Volgnummer = i;
        item.Thema = i;
        item.ThemaNaam = QStringLiteral("Twee punten");
        item.Opgave = { { QStringLiteral("Gegeven:"), QRect(10, 5, 60, 16), Qt::darkGreen, true } };
        // The first goed items are right and the others wrong, at 4 points each: 3 items with goed
        // 2 give 8 of 12 points. Every item has one attempt, so the right ones all count as right
        // at the first attempt.
        item.Goed = i <= goed;
        item.Punten = item.Goed ? 4 : 0;
        item.MaxPunten = 4;
        item.Pogingen = { { 1, { { QStringLiteral("x-coörd.:"), QStringLiteral("3") } }, item.Goed, 1000 } };
        // Items are booked ten seconds apart and the session ends 100 seconds after its start, so
        // up to ten items fall within it.
        item.Geboekt = begin.addSecs(10 * i);
        const std::optional<qint64> r = opslag.BewaarItem(id, s, item);
        EXPECT_TRUE(r.has_value()) << opslag.Fout().toStdString();
        id = r.value_or(0);
    }
    opslag.BewaarEinde(id, begin.addSecs(100));
    return id;
}

// Gives each test its own directory, which is removed with its content when the test ends. The
// file that pad() names does not exist yet, so a test can let the program create it or put
// something there beforehand.
class Uitslagen : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad() const { return map.filePath(QStringLiteral("uitslagen.sqlite")); }
};

TEST_F(Uitslagen, EenTestWordtPerItemBewaardEnGeeftNaAfloopHetBlad)
{
    Driver d(pad());
    ASSERT_TRUE(d.uitslagen()->Opslag().Open());
    int gevraagd = 0;
    // Replaces the name dialog, which would otherwise wait for a user. The counter shows how often
    // the program asks, so that a question at the wrong moment is noticed as well as a missing
    // one.
    d.uitslagen()->Vragen.VraagNaam = [&](QWidget*, const TLeerling&, double) {
        ++gevraagd;
        return Naam(QStringLiteral("Anna de Vries"), QStringLiteral("2b"));
    };

    // Practice never asks the name.
    d.click("LijnOefenButton");
    EXPECT_EQ(gevraagd, 0);
    d.click("Eind");

    Begin(d, "LijnTestButton", {});
    EXPECT_EQ(gevraagd, 1);
    std::vector<GedaanItem> gedaan;
    // Each pair gives the verdict of the first and of the second attempt. At two points per item
    // these four come to 2, 1, 0 and 2: full points at once, half at the second attempt, none when
    // both are wrong.
    const std::vector<std::pair<bool, bool>> plan { { true, true }, { false, true }, { false, false },
        { true, true } };
    for (const auto& [eerste, tweede] : plan) {
        gedaan.push_back(DoeItem(d, eerste, tweede));
        // Recording shows nothing during the session.
        EXPECT_EQ(d.uitslagen()->Blad(), nullptr);
        EXPECT_EQ(d.active(), &LijnScherm(d));
        d.click("ContinueButton");
    }
    EXPECT_TRUE(d.messages().empty());

    // Written at each booking: the rows are there before the session ends.
    const std::vector<TSessieRij> lopend = d.uitslagen()->Opslag().Sessies();
    ASSERT_EQ(lopend.size(), 1u);
    EXPECT_EQ(lopend[0].Items, 4);
    // A running session has its items but no end time. The same state stays behind when the
    // program is killed, as the test with the child process checks.
    EXPECT_FALSE(lopend[0].Einde.isValid());

    d.click("Eind"); // back to the theme selection: the session ends and its sheet opens
    TUitslagBlad* blad = d.uitslagen()->Blad();
    ASSERT_NE(blad, nullptr);
    EXPECT_TRUE(blad->isVisible());
    EXPECT_EQ(blad->parentWidget(), &LijnScherm(d));
    EXPECT_EQ(QApplication::activeModalWidget(), blad);

    const TSessieUitslag& u = blad->Uitslag();
    EXPECT_EQ(u.Sessie.Naam, QStringLiteral("Anna de Vries"));
    EXPECT_EQ(u.Sessie.Klas, QStringLiteral("2b"));
    EXPECT_EQ(u.Sessie.Onderwerp, QStringLiteral("Rechte Lijnen"));
    EXPECT_EQ(u.Sessie.Modus, TSessieModus::Test);
    EXPECT_EQ(u.Sessie.Niveau, 1);
    EXPECT_EQ(u.Sessie.NiveauNaam, QStringLiteral("Starter"));
    EXPECT_TRUE(u.Sessie.Einde.isValid());
    EXPECT_EQ(u.Sessie.Items, 4);
    // Goed counts an item right at either attempt, Eerste only those right at the first. The
    // second item of the plan makes the difference between 3 and 2.
    EXPECT_EQ(u.Sessie.Goed, 3);
    EXPECT_EQ(u.Sessie.Eerste, 2);
    EXPECT_EQ(u.Sessie.Punten, 2 + 1 + 0 + 2);
    EXPECT_EQ(u.Sessie.Maximum, 4 * 2);
    ASSERT_EQ(u.Items.size(), gedaan.size());
    const int punten[] = { 2, 1, 0, 2 };
    for (size_t i = 0; i < gedaan.size(); ++i) {
        SCOPED_TRACE(i);
        const TItemVerslag& item = u.Items[i];
        EXPECT_EQ(item.Volgnummer, int(i) + 1);
        EXPECT_EQ(item.Thema, gedaan[i].thema);
        EXPECT_EQ(item.Goed, gedaan[i].goed);
        EXPECT_EQ(item.Punten, punten[i]);
        EXPECT_EQ(item.MaxPunten, 2);
        EXPECT_EQ(item.Opgave.front().Tekst, QStringLiteral("Gegeven:"));
        EXPECT_EQ(item.Figuur.width(), 300);
        ASSERT_EQ(item.Pogingen.size(), gedaan[i].pogingen.size());
        for (size_t p = 0; p < item.Pogingen.size(); ++p) {
            const TPogingVerslag& poging = item.Pogingen[p];
            EXPECT_EQ(poging.Nummer, int(p) + 1);
            // Only the last attempt of an item can be right, since a right answer ends it. For the
            // second item this expects false for attempt 1 and true for attempt 2; for the third
            // item false twice.
            EXPECT_EQ(poging.Goed, p + 1 == item.Pogingen.size() && item.Goed);
            ASSERT_EQ(poging.Invoer.size(), gedaan[i].pogingen[p].size());
            for (size_t k = 0; k < poging.Invoer.size(); ++k) {
                EXPECT_EQ(poging.Invoer[k].Vraag, gedaan[i].pogingen[p][k].vraag);
                EXPECT_EQ(poging.Invoer[k].Tekst, gedaan[i].pogingen[p][k].tekst);
            }
        }
    }
    const QString tekst = blad->Tekst->toPlainText();
    // Every item of the themes asked gets its right answer below it, from the item's values.
    for (const TItemVerslag& item : u.Items) {
        EXPECT_FALSE(item.Antwoord.isEmpty()) << item.Thema;
        EXPECT_TRUE(tekst.contains(QStringLiteral("Het juiste antwoord: ") + item.Antwoord))
            << tekst.toStdString();
    }
    // Points out of the maximum, the items by attempt, the mark 1 + 9 x 5 / 8 = 6,625.
    for (const QString& moet : { QStringLiteral("5 van 8 punten"), QStringLiteral("Cijfer: 6,6"),
             QStringLiteral("4 items: 2 goed bij de eerste poging, 1 goed bij de tweede poging, 1 fout"),
             QStringLiteral("Goed bij de eerste poging, 2 van 2 punten"),
             QStringLiteral("Goed bij de tweede poging, 1 van 2 punten"),
             QStringLiteral("Fout, 0 van 2 punten") })
        EXPECT_TRUE(tekst.contains(moet)) << moet.toStdString() << "\n" << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Anna de Vries")));

    // The name is changed from the sheet, for the kept session and for the rest of the run.
    d.uitslagen()->Vragen.VraagNaam = [&](QWidget*, const TLeerling& huidig, double) {
        EXPECT_EQ(huidig.Naam, QStringLiteral("Anna de Vries"));
        return Naam(QStringLiteral("Anna Jansen"), QStringLiteral("2c"));
    };
    d.click(blad->NaamButton);
    EXPECT_TRUE(blad->Tekst->toPlainText().contains(QStringLiteral("Anna Jansen")));
    EXPECT_EQ(d.uitslagen()->Opslag().Sessies().front().Naam, QStringLiteral("Anna Jansen"));
    // The new name must reach two places: the row of the kept session and the pupil held for later
    // sessions, which the next test proposes.
    EXPECT_EQ(d.uitslagen()->Leerling().Klas, QStringLiteral("2c"));
    blad->close();
    Driver::processEvents();
    d.click("Eind"); // back to the menu: the sheet was shown already
    EXPECT_EQ(d.uitslagen()->Blad(), nullptr);

    // A second test asks the name again, the last one proposed (Enter keeps it).
    d.uitslagen()->Vragen.VraagNaam = [&](QWidget*, const TLeerling& huidig, double) {
        ++gevraagd;
        EXPECT_EQ(huidig.Naam, QStringLiteral("Anna Jansen"));
        EXPECT_EQ(huidig.Klas, QStringLiteral("2c"));
        return std::optional(huidig);
    };
    Begin(d, "KwadTestButton", {});
    // Two questions for two tests: the practice session asked none and the change from the sheet
    // was not counted.
    EXPECT_EQ(gevraagd, 2);
    // The first click leaves the open item, the second leaves the screen for the menu.
    d.click("Eind");
    d.click("Eind");
    // A test without a finished item leaves nothing to show.
    EXPECT_EQ(d.uitslagen()->Blad(), nullptr);
}

TEST_F(Uitslagen, EenNiveauWisselBinnenDeTestToontDeBladenPasAanHetEinde)
{
    Driver d(pad());
    Begin(d, "LijnTestButton", {});
    // Each session needs one finished item, because a test without any leaves no sheet to show.
    DoeItem(d, true, true);
    d.click("ContinueButton");
    // Another level starts a new session; the first one's sheet waits.
    d.click("NivoButton");
    KiesNiveau(d, 2);
    d.click("StartButton");
    EXPECT_EQ(d.uitslagen()->Blad(), nullptr);
    DoeItem(d, true, true);
    // Closing the screen during the session shows both sheets over the menu.
    LijnScherm(d).close();
    Driver::processEvents();
    EXPECT_EQ(d.active(), &d.prog().TessarMain());
    ASSERT_NE(d.uitslagen()->Blad(), nullptr);
    EXPECT_EQ(d.uitslagen()->Blad()->parentWidget(), &d.prog().TessarMain());
    // Blad() gives the sheet of the last session, here level 2. That the sheet of level 1 is also
    // open shows only from the number of children of the menu.
    EXPECT_EQ(d.uitslagen()->Blad()->Uitslag().Sessie.Niveau, 2);
    EXPECT_EQ(d.prog().TessarMain().findChildren<TUitslagBlad*>().size(), 2);
}

TEST_F(Uitslagen, ElkeTestVraagtDeNaamEnDeMenuKnopWisseltDeLeerling)
{
    Driver d(pad());
    TTessarMain& menu = d.prog().TessarMain();
    EXPECT_EQ(menu.LeerlingLabel->text(), QStringLiteral("Leerling: (geen naam)"));
    // Stays empty for the first question, which cancels it. The callback refers to this variable,
    // so assigning it later changes the answer without installing a new callback.
    std::optional<TLeerling> antwoord;
    std::vector<TLeerling> voorgesteld;
    d.uitslagen()->Vragen.VraagNaam = [&](QWidget*, const TLeerling& huidig, double) {
        voorgesteld.push_back(huidig);
        return antwoord;
    };
    // Cancelled: the test does not start and nothing changes.
    d.click("LijnTestButton");
    EXPECT_EQ(d.active(), static_cast<Screen*>(&menu));
    EXPECT_FALSE(d.G().SessieActief);

    antwoord = Naam(QStringLiteral("Anna"), QStringLiteral("2b"));
    Begin(d, "LijnTestButton", {});
    DoeItem(d, true, true);
    d.click("Eind");
    ASSERT_NE(d.uitslagen()->Blad(), nullptr);
    d.uitslagen()->Blad()->close();
    d.click("Eind");
    EXPECT_EQ(menu.LeerlingLabel->text(), QStringLiteral("Leerling: Anna (2b)"));

    // The next pupil at the computer: practice follows the new name.
    d.uitslagen()->Vragen.VraagLeerling = [&](QWidget*, const TLeerling& huidig, double) {
        EXPECT_EQ(huidig.Naam, QStringLiteral("Anna"));
        return Naam(QStringLiteral("Bram"), QString());
    };
    d.click(menu.LeerlingButton);
    EXPECT_EQ(menu.LeerlingLabel->text(), QStringLiteral("Leerling: Bram"));
    Begin(d, "LijnOefenButton", { 1 });
    DoeItem(d, true, true);
    d.click("Eind");
    d.click("Eind");
    // The newest session comes first, so front() is Bram's practice and not the test Anna finished
    // before it.
    EXPECT_EQ(d.uitslagen()->Opslag().Sessies().front().Naam, QStringLiteral("Bram"));
    EXPECT_EQ(d.uitslagen()->Opslag().Sessies().front().Modus, TSessieModus::Oefenen);

    // A test after it proposes Bram; a name left empty is kept as none.
    antwoord = Naam(QString(), QString());
    Begin(d, "GrafTestButton", {});
    // The three entries belong to the cancelled test, Anna's test and this one. The practice
    // session in between asked nothing.
    ASSERT_EQ(voorgesteld.size(), 3u);
    EXPECT_EQ(voorgesteld[0].Naam, QString());
    EXPECT_EQ(voorgesteld[1].Naam, QString()); // the cancelled question changed nothing
    EXPECT_EQ(voorgesteld[2].Naam, QStringLiteral("Bram"));
    EXPECT_EQ(d.active(), static_cast<Screen*>(&d.prog().GrafScherm()));
    d.click("Eind");
    d.click("Eind");
    EXPECT_EQ(menu.LeerlingLabel->text(), QStringLiteral("Leerling: (geen naam)"));
}

TEST(NaamDialoog, DeLaatsteNaamStaatGekozen)
{
    // The first round presses Enter at once and keeps the proposed name, the second types over it.
    for (const bool typen : { false, true }) {
        TNaamDialoog dialoog(
            QStringLiteral("Wie maakt de test?"), QStringLiteral("Anna"), QStringLiteral("2b"), 1.0);
        dialoog.show();
        // The application reports a focus widget only while one of its windows is active, so the
        // dialog is activated before the focus is checked.
        QApplication::setActiveWindow(&dialoog);
        Driver::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), dialoog.NaamVeld);
        // With the whole name selected the first key replaces it. Without the selection the second
        // round would end with both names run together instead of "Bram".
        EXPECT_EQ(dialoog.NaamVeld->selectedText(), QStringLiteral("Anna"));
        if (typen)
            QTest::keyClicks(dialoog.NaamVeld, QStringLiteral("Bram"));
        QTest::keyClick(dialoog.NaamVeld, Qt::Key_Return);
        EXPECT_EQ(dialoog.result(), QDialog::Accepted);
        EXPECT_EQ(dialoog.NaamVeld->text(), typen ? QStringLiteral("Bram") : QStringLiteral("Anna"));
    }
}

TEST_F(Uitslagen, HetHalfVlakWordtGeboektAlsElkItem)
{
    Driver d(pad());
    Begin(d, "LijnOefenButton", { 15 });
    // Wrong first and right second, which gives one of the two points and leaves two attempts to
    // check.
    const GedaanItem item = DoeItem(d, false, true);
    ASSERT_EQ(item.thema, 15);
    const std::vector<TSessieRij> s = d.uitslagen()->Opslag().Sessies();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Modus, TSessieModus::Oefenen);
    EXPECT_EQ(s[0].Naam, QString()); // practice asked no name
    EXPECT_EQ(s[0].Items, 1);
    EXPECT_EQ(s[0].Punten, 1);
    const std::optional<TSessieUitslag> u = d.uitslagen()->Opslag().Uitslag(s[0].Id);
    ASSERT_TRUE(u);
    ASSERT_EQ(u->Items.size(), 1u);
    ASSERT_EQ(u->Items[0].Pogingen.size(), 2u);
    // Both attempts hold all four signs: a wrong sign does not cut the first attempt short, so the
    // sheet can write out every relation of either attempt.
    for (const TPogingVerslag& p : u->Items[0].Pogingen)
        EXPECT_EQ(p.Invoer.size(), 4u); // one sign per relation
    EXPECT_EQ(d.texts(d.tekstBord()).filter(QStringLiteral("Prima! Allemaal goed!")).size(), 1);

    // The sheet writes each relation with the sign chosen, as the pupil meant it.
    d.uitslagen()->ToonBlad(nullptr, s[0].Id);
    ASSERT_NE(d.uitslagen()->Blad(), nullptr);
    const QString blad = d.uitslagen()->Blad()->Tekst->toPlainText();
    const TVlakOpgave& o = LijnScherm(d).VlakOpgave();
    // The relations are numbered from 1, so index 0 is not used. A positive JuistTeken stands for
    // ">", which turns a relation such as "x ? -3" into "x > -3". The second attempt was right, so
    // each relation must occur with its right sign.
    for (size_t n = 1; n <= 4; ++n) {
        const QString teken = o.JuistTeken[n] > 0 ? QStringLiteral(">") : QStringLiteral("<");
        const QString relatie = QString(o.Relatie[n]).replace(QLatin1Char('?'), teken).simplified();
        EXPECT_TRUE(blad.contains(relatie)) << relatie.toStdString() << "\n" << blad.toStdString();
    }
    // No question mark may be left anywhere, which also covers the signs of the wrong first
    // attempt.
    EXPECT_FALSE(blad.contains(QLatin1Char('?'))) << blad.toStdString();
}

TEST_F(Uitslagen, ZonderOpslagGeenNaamEnGeenBlad)
{
    // Without a path the driver has no results part at all and uitslagen() is null; the session
    // must run through without reaching for it.
    Driver d;
    EXPECT_EQ(d.uitslagen(), nullptr);
    Begin(d, "LijnTestButton", {});
    DoeItem(d, true, true);
    d.click("Eind");
    d.click("Eind");
    EXPECT_EQ(d.active(), &d.prog().TessarMain());
    EXPECT_TRUE(d.messages().empty());
}

// The child of the next test: a test session whose finished items are announced on stdout,
// then an item left half done until the parent kills the process.
TEST_F(Uitslagen, DISABLED_KindSessie)
{
    // The parent passes the path of the database this way, because the fixture of the child
    // process makes a temporary directory of its own.
    const QString db = qEnvironmentVariable("TESSAR_KIND_DB");
    ASSERT_FALSE(db.isEmpty());
    Driver d(db);
    Begin(d, "LijnTestButton", {});
    for (int i = 1; i <= 3; ++i) {
        // The second item is wrong first and right second. All three items thus end up right,
        // while the second has two attempts for the parent to find.
        DoeItem(d, i != 2, true);
        d.click("ContinueButton");
        printf("GEBOEKT %d\n", i);
        // Output to a pipe is buffered, so without the flush the parent would keep waiting for the
        // line, and the kill would lose it.
        fflush(stdout);
    }
    // Begins a fourth item with a wrong input and leaves it unfinished. It must not turn up among
    // the kept items.
    d.typeEnter(QStringLiteral("InvoerVeld"), FoutAntwoord(d));
    printf("HALF\n");
    fflush(stdout);
    for (;;) {
        Driver::processEvents();
        QThread::msleep(20);
    }
}

// Starts this same test program again with one disabled test selected, so that a test can observe
// a separate process. The caller owns the process returned and should hold it in a unique_ptr;
// destroying a QProcess also ends a child that is still running.
QProcess* StartKind(const QString& filter, const QStringList& env)
{
    auto* p = new QProcess;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Each entry has the form NAME=value. The value is everything after the first equals sign, so
    // a path that contains one stays whole.
    for (const QString& kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    // A leak report at exit would change the exit code by which the parent judges the child. This
    // replaces any value the variable had in the inherited environment.
    e.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p->setProcessEnvironment(e);
    // Standard error stays apart, so messages written there cannot break up the marker lines the
    // parent looks for in the output.
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter });
    return p;
}

TEST_F(Uitslagen, NaEenHardeStopStaanAlleAfgeslotenItemsErIn)
{
    std::unique_ptr<QProcess> kind(StartKind(
        QStringLiteral("Uitslagen.DISABLED_KindSessie"), { QStringLiteral("TESSAR_KIND_DB=") + pad() }));
    ASSERT_TRUE(kind->waitForStarted());
    QByteArray uit;
    // Output arrives in pieces, so it is gathered until the marker is complete. The check on the
    // state ends the loop when the child stops early; the next assertion then prints what it
    // wrote.
    while (!uit.contains("HALF\n") && kind->state() == QProcess::Running)
        if (kind->waitForReadyRead(60000))
            uit += kind->readAllStandardOutput();
    ASSERT_TRUE(uit.contains("GEBOEKT 3")) << uit.toStdString() << kind->readAllStandardError().toStdString();
    kind->kill(); // SIGKILL: no clean-up of any kind
    kind->waitForFinished();
    EXPECT_EQ(kind->exitStatus(), QProcess::CrashExit);

    TUitslagOpslag opslag(pad());
    ASSERT_TRUE(opslag.Open());
    // The file left by the killed process must open as it is and not be taken for a damaged one.
    EXPECT_TRUE(opslag.OpzijGezet().isEmpty());
    const std::vector<TSessieRij> s = opslag.Sessies();
    ASSERT_EQ(s.size(), 1u);
    // Three and not four: the item that had only one wrong input was never booked.
    EXPECT_EQ(s[0].Items, 3);
    EXPECT_EQ(s[0].Goed, 3);
    EXPECT_FALSE(s[0].Einde.isValid());
    const std::optional<TSessieUitslag> u = opslag.Uitslag(s[0].Id);
    ASSERT_TRUE(u);
    ASSERT_EQ(u->Items.size(), 3u);
    EXPECT_EQ(u->Items[1].Pogingen.size(), 2u);
}

// One case of an unusual file at the path of the database. The naam becomes part of the name of
// the test, so it may hold only letters, digits and underscores.
struct Kapot {
    const char* naam;
    // Puts the file in place. A failed ASSERT inside it returns from this function only, and the
    // macro requires that it returns nothing.
    std::function<void(const QString&)> maak;
    bool opzij; // moved aside with a message; otherwise used as it is, silently
};

class KapotBestand : public Uitslagen, public ::testing::WithParamInterface<Kapot> { };

TEST_P(KapotBestand, WordtOpzijGezetOfGebruikt)
{
    // The file has to be there before the driver is made, since the driver opens the store and
    // collects the messages about it.
    GetParam().maak(pad());
    Driver d(pad());
    ASSERT_TRUE(d.uitslagen()->Opslag().Open());
    const QString opzij = d.uitslagen()->Opslag().OpzijGezet();
    if (GetParam().opzij) {
        ASSERT_FALSE(opzij.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(opzij));
        // Exactly one message, and it must name the place where the old file went, written the way
        // the platform writes paths.
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_TRUE(d.messages()[0].uitleg.contains(QDir::toNativeSeparators(opzij)))
            << d.messages()[0].uitleg.toStdString();
    } else {
        EXPECT_TRUE(opzij.isEmpty());
        EXPECT_TRUE(d.messages().empty());
    }
    // The program goes on and keeps the new results.
    Begin(d, "LijnOefenButton", { 1 });
    DoeItem(d, true, true);
    // One session in total: whatever stood at the path before adds no results, and the new session
    // is kept in both kinds of cases.
    EXPECT_EQ(d.uitslagen()->Opslag().Sessies().size(), 1u);
}

// The cases are a file of meaningless bytes, an empty file, a directory that is not empty, and a
// file that stops within its header. The empty one alone is used as it is; the other three are
// moved aside.
INSTANTIATE_TEST_SUITE_P(Bestanden, KapotBestand,
    ::testing::Values(Kapot { "Onzin",
                          [](const QString& p) {
                              QFile f(p);
                              ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                              QByteArray onzin;
                              // Repeatable bytes instead of random ones, so the case is the same
                              // at each run. The first byte is 0, whereas an SQLite database
                              // begins with the letter S.
                              for (int i = 0; i < 8192; ++i)
                                  onzin += char((i * 7919) % 251);
                              f.write(onzin);
                          },
                          true },
        Kapot { "Leeg",
            [](const QString& p) {
                QFile f(p);
                // Opening for writing is enough to create a file of zero bytes, which SQLite takes
                // for a new, empty database.
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            },
            false },
        Kapot {
            "Map", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p + QStringLiteral("/iets"))); }, true },
        Kapot { "AfgebrokenKop",
            [](const QString& p) {
                QFile f(p);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                // The header of an SQLite file starts with these 15 characters and a zero byte.
                // Writing the string leaves that zero out, so the file ends one byte before the
                // mark is complete.
                f.write("SQLite format 3");
            },
            true }),
    [](const auto& info) { return std::string(info.param.naam); });

// The children of the read-only cases: as an ordinary user (root writes to any file).
void AlsGewoneGebruiker()
{
    if (geteuid() == 0) {
        // The group has to change before the user, because the process loses the right to change
        // its group once it is no longer root.
        ASSERT_EQ(setgid(65534), 0);
        ASSERT_EQ(setuid(65534), 0);
    }
}

TEST_F(Uitslagen, DISABLED_KindAlleenLezen)
{
    const QString db = qEnvironmentVariable("TESSAR_KIND_DB");
    // Must come before the driver is made, as root could still write to the file when the store
    // opens it.
    AlsGewoneGebruiker();
    Driver d(db);
    ASSERT_EQ(d.messages().size(), 1u);
    const QString bericht = d.messages()[0].tekst + QLatin1Char(' ') + d.messages()[0].uitleg;
    // Tells the parent that this test really got to the message. An exit code of 0 alone would not
    // show that, as a filter that matches nothing can also end with 0.
    printf("BERICHT %s\n", qPrintable(bericht));
    // A healthy file stays where it is, and its results stay in the history.
    EXPECT_FALSE(d.uitslagen()->Opslag().Open());
    EXPECT_TRUE(d.uitslagen()->Opslag().OpzijGezet().isEmpty());
    EXPECT_TRUE(d.messages()[0].tekst.contains(QStringLiteral("niet bewaard"))) << bericht.toStdString();
    EXPECT_TRUE(d.messages()[0].tekst.contains(QStringLiteral("mag niet worden beschreven")));
    EXPECT_TRUE(d.messages()[0].uitleg.contains(QStringLiteral("readonly"))); // the detail
    // The program goes on.
    Begin(d, "LijnOefenButton", { 1 });
    DoeItem(d, true, true);
    // The item counts in the running session although it could not be kept.
    EXPECT_EQ(d.G().AantalItems, 1);
}

TEST_F(Uitslagen, EenAlleenLeesbaarBestandBlijftStaanEnWordtGemeld)
{
    // With a writable directory the program could move the file aside, with a read-only one it
    // could not even do that. In both rounds the file must stay in place unchanged.
    for (const bool mapSchrijfbaar : { true, false }) {
        SCOPED_TRACE(mapSchrijfbaar);
        QTemporaryDir m;
        const QString db = m.filePath(QStringLiteral("u.sqlite"));
        {
            // The store lives in a block of its own, so it is gone before the permissions are
            // taken away.
            TUitslagOpslag maak(db);
            ASSERT_TRUE(maak.Open());
            MaakSessie(maak, QStringLiteral("Piet"), {}, QStringLiteral("Rechte Lijnen"), 1, 1,
                QDateTime::currentDateTime());
        }
        QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // The child may run as another user, and a temporary directory is open to its owner only.
        // The execute bits let that user reach the file; the write bits are what differs between
        // the two rounds.
        QFile::setPermissions(m.path(),
            QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::ExeOther
                | (mapSchrijfbaar
                        ? QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther
                        : QFileDevice::Permissions()));
        // The journal's companions (-wal, -shm) may appear; no file is moved or changed.
        const QStringList bestanden { QStringLiteral("u.sqlite") };
        const auto inhoud = [&] {
            QFile f(db);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray voor = inhoud();
        std::unique_ptr<QProcess> kind(StartKind(QStringLiteral("Uitslagen.DISABLED_KindAlleenLezen"),
            { QStringLiteral("TESSAR_KIND_DB=") + db }));
        ASSERT_TRUE(kind->waitForFinished(120000));
        const QByteArray uit = kind->readAllStandardOutput();
        EXPECT_EQ(kind->exitCode(), 0) << uit.toStdString() << kind->readAllStandardError().toStdString();
        EXPECT_TRUE(uit.contains("BERICHT")) << uit.toStdString();
        // The filter keeps the database itself and any name containing "onbruikbaar", and drops
        // the -wal and -shm files. A file moved aside under such a name would therefore make the
        // list differ.
        EXPECT_EQ(QDir(m.path())
                      .entryList({ QStringLiteral("*.sqlite*") }, QDir::Files)
                      .filter(QRegularExpression(QStringLiteral("^u\\.sqlite$|onbruikbaar"))),
            bestanden);
        EXPECT_EQ(inhoud(), voor);
        // The rights are given back so that the store can be opened normally and the temporary
        // directory can be removed at the end of the round.
        QFile::setPermissions(
            m.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TUitslagOpslag terug(db);
        EXPECT_EQ(terug.Sessies().size(), 1u);
    }
}

TEST_F(Uitslagen, EenVastgehoudenBestandHoudtHetAntwoordNietOp)
{
    // The driver comes first because the UPDATE in the other thread needs the table sessie to
    // exist.
    Driver d(pad());
    // A second program (its own connection, in its own thread) holds a write for a second.
    std::atomic<bool> vast { false };
    // The flag vast is set once the write lock is held, los after the commit and the removal of
    // the connection. They are atomic because both threads use them.
    std::atomic<bool> los { false };
    std::thread ander([&] {
        {
            // A Qt database connection may be used only in the thread that made it, hence the
            // separate name. The block destroys db and q before removeDatabase, which otherwise
            // finds the connection still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ander"));
            db.setDatabaseName(pad());
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
            // write. The UPDATE that follows matches no row, so the lock is held without changing
            // any results.
            ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE sessie SET punten = punten WHERE id = 0")));
            vast = true;
            QThread::msleep(1000);
            ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ander"));
        los = true;
    });
    while (!vast)
        QThread::msleep(5);
    Begin(d, "LijnOefenButton", { 1 });
    QElapsedTimer klok;
    klok.start();
    d.typeEnter(QStringLiteral("InvoerVeld"), JuistAntwoord(d));
    const qint64 gewacht = klok.elapsed();
    // The feedback came without waiting for the other program; the item waits in memory.
    EXPECT_LT(gewacht, 600);
    EXPECT_FALSE(los);
    EXPECT_EQ(d.uitslagen()->Wachtend(), 1);
    ander.join();
    // Written once the file is free, without a word to the pupil.
    for (int i = 0; i < 100 && d.uitslagen()->Wachtend() > 0; ++i) {
        Driver::processEvents();
        QThread::msleep(50);
    }
    EXPECT_EQ(d.uitslagen()->Wachtend(), 0);
    EXPECT_TRUE(d.messages().empty());
    const std::vector<TSessieRij> s = d.uitslagen()->Opslag().Sessies();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Items, 1);

    // Two stores on one file, writing in turn, leave an intact file.
    TUitslagOpslag tweede(pad());
    ASSERT_TRUE(tweede.Open());
    // In each round the second store begins a session of its own, while the driver adds one item
    // to the session it already has.
    for (int i = 0; i < 3; ++i) {
        MaakSessie(tweede, QStringLiteral("Tweede"), {}, QStringLiteral("Rechte Lijnen"), 1, 1,
            QDateTime::currentDateTime());
        d.click("ContinueButton");
        DoeItem(d, true, true);
    }
    // One session of the driver and three of the second store, seen alike through both stores.
    EXPECT_EQ(tweede.Sessies().size(), 4u);
    EXPECT_EQ(d.uitslagen()->Opslag().Sessies().size(), 4u);
    // A third connection, independent of both stores, looks at the file directly.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("controle"));
    db.setDatabaseName(pad());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
        // The driver's practice session has no name, which tells it apart from the sessions named
        // "Tweede". Its four items are the one that had to wait and the three from the loop.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT items FROM sessie WHERE naam = ''")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 4);
    }
    db.close();
    // The variable still refers to the connection after close(). Assigning an empty one lets go of
    // it, so that removeDatabase finds no user left.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("controle"));
}

TEST_F(Uitslagen, HetBladAlsPdfEnOpDePrinter)
{
    Driver d(pad());
    d.uitslagen()->Vragen.VraagNaam = [](QWidget*, const TLeerling&, double) {
        return Naam(QStringLiteral("Zoë Öztürk"), QStringLiteral("3a"));
    };
    Begin(d, "LijnTestButton", {});
    // Right, wrong twice, right: 2 + 0 + 2 = 4 of 6 points, and the mark is 1 + 9 x 4 / 6 = 7,0.
    // The second item supplies the "Poging 2" that the text must contain.
    for (const bool goed : { true, false, true }) {
        DoeItem(d, goed, false);
        d.click("ContinueButton");
    }
    d.click("Eind");
    TUitslagBlad* blad = d.uitslagen()->Blad();
    ASSERT_NE(blad, nullptr);

    const QString pdf = map.filePath(QStringLiteral("blad.pdf"));
    QString voorstel;
    // Stands in for the file dialog. The third argument is the proposed file name, kept to check
    // that it carries the pupil's name with its accents.
    d.uitslagen()->Vragen.KiesBestand = [&](QWidget*, const QString&, const QString& v, const QString&) {
        voorstel = v;
        return pdf;
    };
    d.click(blad->PdfButton);
    EXPECT_TRUE(QFileInfo(voorstel).fileName().startsWith(QStringLiteral("Uitslag Zoë Öztürk ")));

    const QString gedrukt = map.filePath(QStringLiteral("printer.pdf"));
    // Turns the printer chosen into a PDF file, so that what would go to paper can be read back
    // with the same checks as the exported sheet. Returning true stands for accepting the dialog.
    d.uitslagen()->Vragen.KiesPrinter = [&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(gedrukt);
        return true;
    };
    d.click(blad->PrintButton);

    for (const QString& bestand : { pdf, gedrukt }) {
        SCOPED_TRACE(bestand.toStdString());
        const QString tekst = PdfTekst(bestand);
        for (const QString& moet :
            { QStringLiteral("Zoë Öztürk"), QStringLiteral("3a"), QStringLiteral("Rechte Lijnen"),
                QStringLiteral("4 van 6 punten"), QStringLiteral("Cijfer: 7,0"), QStringLiteral("Item 3"),
                QStringLiteral("Gegeven:"), QStringLiteral("Poging 2") })
            EXPECT_TRUE(tekst.contains(moet)) << moet.toStdString() << "\n" << tekst.toStdString();
        // The figures are enlarged pixel for pixel towards the print resolution.
        const std::vector<int> breedtes = PdfBeeldBreedtes(bestand);
        ASSERT_EQ(breedtes.size(), 3u);
        // The figures are 300 pixels wide in the store, as the first test checks, so 900 means an
        // enlargement of at least three times.
        for (int b : breedtes)
            EXPECT_GE(b, 900);
    }
    EXPECT_TRUE(d.messages().empty());
}

TEST(UitslagTekst, RegelsVanHetBordEnTotalen)
{
    // Each text has its rectangle on the board, and lines are rebuilt from those places. The "3"
    // and "4" share x = 36 and lie above and below the middle of the line at y = 40, so they are
    // read as 3/4 between "y = " and " x + 2".
    const std::vector<TBordTekst> bord {
        { QStringLiteral("Gegeven:"), QRect(10, 5, 60, 16), Qt::darkGreen, true },
        { QStringLiteral("y = "), QRect(10, 40, 25, 16), Qt::blue, false },
        { QStringLiteral("3"), QRect(36, 32, 8, 14), Qt::blue, false }, // a stacked fraction
        { QStringLiteral("4"), QRect(36, 48, 8, 14), Qt::blue, false },
        { QStringLiteral(" x + 2"), QRect(45, 40, 40, 16), Qt::blue, false },
        { QStringLiteral("Gevraagd:"), QRect(10, 70, 70, 16), Qt::darkGreen, true },
    };
    EXPECT_EQ(OpgaveRegels(bord),
        QStringList(
            { QStringLiteral("Gegeven:"), QStringLiteral("y = 3/4 x + 2"), QStringLiteral("Gevraagd:") }));
    EXPECT_EQ(NaamOfGeen(QString()), QStringLiteral("(geen naam)"));
    // A typed "<" or ">" takes the place of the question mark in the prompt, also with spaces
    // around it. Any other text, such as "=", is put after the prompt, whose question mark then
    // stays. With an empty prompt only the text remains.
    const std::vector<std::pair<TInvoerVerslag, QString>> invoer {
        { { QStringLiteral("x ? -3"), QStringLiteral(">") }, QStringLiteral("x > -3") },
        { { QStringLiteral("2 x + y ? 3"), QStringLiteral(" < ") }, QStringLiteral("2 x + y < 3") },
        { { QStringLiteral("x-coörd.:"), QStringLiteral("-1 3/4") }, QStringLiteral("x-coörd.: -1 3/4") },
        { { QStringLiteral("x ? -3"), QStringLiteral("=") }, QStringLiteral("x ? -3 =") },
        { { QString(), QStringLiteral("7") }, QStringLiteral("7") },
    };
    for (const auto& [i, verwacht] : invoer)
        EXPECT_EQ(InvoerTekst(i), verwacht) << i.Vraag.toStdString() << " / " << i.Tekst.toStdString();
    TSessieRij s;
    // The dots, slashes and semicolon each become one underscore, so "../../" gives six and the
    // name cannot lead to another directory. The time 9:05 is written as 0905, without a colon.
    s.Naam = QStringLiteral("../../etc/passwd;rm");
    s.Begin = QDateTime(QDate(2026, 12, 21), QTime(9, 5));
    EXPECT_EQ(PdfNaam(s), QStringLiteral("Uitslag ______etc_passwd_rm 2026-12-21 0905.pdf"));
}

TEST_F(Uitslagen, DeGeschiedenisFiltertExporteertEnVerwijdert)
{
    const QDateTime nu = QDateTime::currentDateTime();
    // Holds what is hard for a CSV field: the separator, quotes, a line break and letters outside
    // ASCII.
    const QString lastig = QStringLiteral("Jan; \"de Boer\"\nvan Aé");
    {
        // The sessions are written by a store that is gone before the driver opens the file, with
        // starts two days ago, yesterday and now, so the order in the table is fixed.
        TUitslagOpslag opslag(pad());
        MaakSessie(opslag, QStringLiteral("Piet"), QStringLiteral("1a"), QStringLiteral("Kwadraat en Co"), 2,
            1, nu.addDays(-2));
        MaakSessie(
            opslag, lastig, QStringLiteral("2;b"), QStringLiteral("Rechte Lijnen"), 3, 2, nu.addDays(-1));
        MaakSessie(opslag, QStringLiteral("=SOM(A1)"), {}, QStringLiteral("Rechte Lijnen"), 1, 0, nu);
    }
    Driver d(pad());
    d.click("UitslagenButton");
    TGeschiedenis* g = d.uitslagen()->Geschiedenis();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Model.rowCount(), 3);
    // Newest first.
    EXPECT_EQ(g->Model.Rij(0).Naam, QStringLiteral("=SOM(A1)"));
    EXPECT_EQ(g->Model.Rij(2).Naam, QStringLiteral("Piet"));

    g->OnderwerpFilter->setCurrentText(QStringLiteral("Rechte Lijnen"));
    EXPECT_EQ(g->Model.rowCount(), 2);
    // Typed in lower case, the filter still finds "de Boer" within the longer name.
    g->NaamFilter->setText(QStringLiteral("boer"));
    ASSERT_EQ(g->Model.rowCount(), 1);
    // The table shows the name without its control characters, so the line break of the kept name
    // is gone here and in the export.
    EXPECT_EQ(g->Model.Rij(0).Naam, ZonderStuurtekens(lastig));
    g->NaamFilter->clear();
    g->OnderwerpFilter->setCurrentIndex(0);
    ASSERT_EQ(g->Model.rowCount(), 3);

    g->Tabel->selectAll();
    const QString csv = map.filePath(QStringLiteral("uitslagen.csv"));
    d.uitslagen()->Vragen.KiesBestand
        = [&](QWidget*, const QString&, const QString&, const QString&) { return csv; };
    d.click(g->CsvButton);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ruw = f.readAll();
    // The file starts with the three bytes of the UTF-8 byte order mark, by which a spreadsheet
    // recognises the encoding. They are cut off with mid(3), or they would become part of the
    // first heading.
    ASSERT_TRUE(ruw.startsWith("\xEF\xBB\xBF"));
    const std::vector<QStringList> rijen = LeesCsv(QString::fromUtf8(ruw.mid(3)));
    ASSERT_EQ(rijen.size(), 4u);
    EXPECT_EQ(rijen[0].first(), QStringLiteral("Naam"));
    // A semicolon or quote that was not quoted properly would split a field and give its row
    // another length than the heading.
    for (const QStringList& r : rijen)
        EXPECT_EQ(r.size(), rijen[0].size());
    EXPECT_EQ(rijen[1][0], QStringLiteral("'=SOM(A1)")); // never a formula
    EXPECT_EQ(rijen[2][0], ZonderStuurtekens(lastig));
    EXPECT_EQ(rijen[2][1], QStringLiteral("2;b"));
    EXPECT_EQ(rijen[2][4], QStringLiteral("Rechte Lijnen"));
    EXPECT_EQ(rijen[2][7], QStringLiteral("3"));
    EXPECT_EQ(rijen[2][8], QStringLiteral("2")); // right at the first attempt
    EXPECT_EQ(rijen[2][10], QStringLiteral("1")); // wrong
    // Two of three items right at 4 points each give 8 of 12, which is 66,7 percent and a mark of
    // 1 + 9 x 8 / 12 = 7,0.
    EXPECT_EQ(rijen[2][11], QStringLiteral("8"));
    EXPECT_EQ(rijen[2][12], QStringLiteral("12"));
    EXPECT_EQ(rijen[2][13], QStringLiteral("66,7"));
    EXPECT_EQ(rijen[2][14], QStringLiteral("7,0"));
    EXPECT_EQ(rijen[3][0], QStringLiteral("Piet"));

    // A session opens as its sheet.
    g->Tabel->selectRow(1);
    d.click(g->OpenButton);
    ASSERT_NE(d.uitslagen()->Blad(), nullptr);
    EXPECT_TRUE(d.uitslagen()->Blad()->Tekst->toPlainText().contains(QStringLiteral("8 van 12 punten")));
    d.uitslagen()->Blad()->close();

    // Deleting asks first; "no" keeps the session.
    QString gevraagd;
    // The callback refers to this variable, so setting it to true further on turns the same
    // question into a yes.
    bool antwoord = false;
    d.uitslagen()->Vragen.Bevestig = [&](QWidget*, const QString& vraag) {
        gevraagd = vraag;
        return antwoord;
    };
    g->Tabel->selectRow(2);
    d.click(g->VerwijderButton);
    EXPECT_TRUE(gevraagd.contains(QStringLiteral("Piet")));
    EXPECT_EQ(g->Model.rowCount(), 3);
    antwoord = true;
    g->Tabel->selectRow(2);
    d.click(g->VerwijderButton);
    EXPECT_EQ(g->Model.rowCount(), 2);
    // The row must be gone from the store too, not just from the table.
    EXPECT_EQ(d.uitslagen()->Opslag().Sessies().size(), 2u);
    EXPECT_TRUE(d.messages().empty());
}

TEST(UitslagCsv, Velden)
{
    // A plain text stays as it is. A semicolon, a quote, a line break or a leading space brings
    // quotes around the field, with inner quotes doubled; a leading plus gets an apostrophe in
    // front, so that a spreadsheet reads text and no formula.
    EXPECT_EQ(CsvVeld(QStringLiteral("Jan")), QStringLiteral("Jan"));
    EXPECT_EQ(CsvVeld(QStringLiteral("a;b")), QStringLiteral("\"a;b\""));
    EXPECT_EQ(CsvVeld(QStringLiteral("zeg \"hoi\"")), QStringLiteral("\"zeg \"\"hoi\"\"\""));
    EXPECT_EQ(CsvVeld(QStringLiteral("regel\nregel")), QStringLiteral("\"regel\nregel\""));
    EXPECT_EQ(CsvVeld(QStringLiteral(" spatie")), QStringLiteral("\" spatie\""));
    EXPECT_EQ(CsvVeld(QStringLiteral("+31")), QStringLiteral("'+31"));
}

} // namespace
} // namespace tessar::test

namespace tessar::test {
namespace {

// The sheet tells a graphs item from the item itself: the question's formula with its
// structure, and the right answer below the item.
TEST_F(Uitslagen, HetBladSchrijftDeFormuleVanHetItemEnHetJuisteAntwoord)
{
    Driver d(pad());
    // Clicks the button itself, because the choice of kinds has to be changed before StartButton
    // begins the test.
    d.click("GrafTestButton");
    // The test checks every kind: all but the hyperbola and the absolute value off.
    for (int soort : { 1, 2, 3, 4, 5, 8 })
        d.click(d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(soort)));
    d.click("StartButton");
    std::set<int> soorten;
    // Goes on until both remaining kinds have come up, with twelve items as the limit.
    for (int item = 0; item < 12 && soorten.size() < 2; ++item) {
        soorten.insert(d.G().Thema);
        // Wrong twice: the item is finished and its right answer is what the sheet must give.
        for (int poging = 0; poging < 2; ++poging) {
            for (int k = 0; k < 3 && VeldZichtbaar(d); ++k)
                d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("99"));
            // After the first attempt this click opens the second one, after the second it goes on
            // to the next item.
            d.click("ContinueButton");
        }
    }
    ASSERT_EQ(soorten, (std::set<int> { 6, 7 }));
    d.click("Eind");
    TUitslagBlad* blad = d.uitslagen()->Blad();
    ASSERT_NE(blad, nullptr);
    const TSessieUitslag& u = blad->Uitslag();
    const QString tekst = blad->Tekst->toPlainText();
    for (const TItemVerslag& item : u.Items) {
        ASSERT_FALSE(item.Antwoord.isEmpty());
        EXPECT_TRUE(tekst.contains(QStringLiteral("Het juiste antwoord: ") + item.Antwoord))
            << tekst.toStdString();
        // Both kinds are answered by their parameters, so the answer text opens with the value of
        // a.
        EXPECT_TRUE(item.Antwoord.startsWith(QStringLiteral("a = "))) << item.Antwoord.toStdString();
    }
    EXPECT_TRUE(tekst.contains(QStringLiteral("Hyperbool:\ny = p/(x - a) + b"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("y = p · |x - a| + b"))) << tekst.toStdString();
    // This is how the hyperbola would read with its structure lost. Without the brackets it is a
    // different function, as only x would stand below the line.
    EXPECT_FALSE(tekst.contains(QStringLiteral("y = p/x - a + b")));
}

// A results file of the first version keeps its items readable: their question comes from the
// board's texts, and new items are kept beside them with their question and answer.
TEST_F(Uitslagen, EenOudBestandBlijftLeesbaar)
{
    {
        // Builds the older file by hand with plain SQL, so the test does not depend on what the
        // store now creates. The tables have no columns for a separate question or answer, and
        // user_version is set to 1.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("oud"));
        db.setDatabaseName(pad());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql :
            { "CREATE TABLE sessie (id INTEGER PRIMARY KEY, naam TEXT NOT NULL DEFAULT '', klas TEXT NOT NULL"
              " DEFAULT '', onderwerp TEXT NOT NULL, modus TEXT NOT NULL CHECK (modus IN ('oefenen', "
              "'test')),"
              " niveau INTEGER NOT NULL, niveau_naam TEXT NOT NULL DEFAULT '', begin TEXT NOT NULL, einde "
              "TEXT,"
              " items INTEGER NOT NULL DEFAULT 0, goed INTEGER NOT NULL DEFAULT 0, punten INTEGER NOT NULL"
              " DEFAULT 0)",
                "CREATE INDEX sessie_begin ON sessie (begin)",
                "CREATE TABLE item (id INTEGER PRIMARY KEY, sessie_id INTEGER NOT NULL REFERENCES sessie (id)"
                " ON DELETE CASCADE, volgnummer INTEGER NOT NULL, thema INTEGER NOT NULL, thema_naam TEXT NOT"
                " NULL DEFAULT '', opgave TEXT NOT NULL, figuur BLOB, goed INTEGER NOT NULL, punten INTEGER "
                "NOT"
                " NULL, duur_ms INTEGER NOT NULL, geboekt TEXT NOT NULL)",
                "CREATE INDEX item_sessie ON item (sessie_id, volgnummer)",
                "CREATE TABLE poging (item_id INTEGER NOT NULL REFERENCES item (id) ON DELETE CASCADE, nummer"
                " INTEGER NOT NULL, invoer TEXT NOT NULL, goed INTEGER NOT NULL, duur_ms INTEGER NOT NULL,"
                " PRIMARY KEY (item_id, nummer))",
                "INSERT INTO sessie VALUES (1, 'Piet', '3a', 'Verwante Grafieken', 'test', 1, 'Starter',"
                " '2025-03-01T09:00:00.000Z', '2025-03-01T09:10:00.000Z', 1, 0, 0)",
                "INSERT INTO item VALUES (1, 1, 1, 6, 'Hyperbool', '[{\"t\":\"Hyperbool:\",\"x\":10,\"y\":8,"
                "\"w\":80,\"h\":18,\"c\":\"#0000ff\",\"b\":false}]', NULL, 0, 0, 5000,"
                " '2025-03-01T09:05:00.000Z')",
                "PRAGMA user_version = 1" })
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << q.lastError().text().toStdString();
        db.close();
    }
    // Runs after the block, when db and q no longer hold the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("oud"));

    TUitslagOpslag opslag(pad());
    ASSERT_TRUE(opslag.Open()) << opslag.Fout().toStdString();
    // An older layout must not be mistaken for an unusable file and moved aside.
    EXPECT_TRUE(opslag.OpzijGezet().isEmpty());
    const std::optional<TSessieUitslag> oud = opslag.Uitslag(1);
    ASSERT_TRUE(oud.has_value());
    ASSERT_EQ(oud->Items.size(), 1u);
    // The old row has neither question nor answer, so both come back empty and the lines of the
    // item are made from the texts on the board.
    EXPECT_TRUE(oud->Items[0].Vraag.isEmpty());
    EXPECT_TRUE(oud->Items[0].Antwoord.isEmpty());
    EXPECT_EQ(OpgaveRegels(oud->Items[0].Opgave), QStringList { QStringLiteral("Hyperbool:") });

    TSessieRij s = oud->Sessie;
    TItemVerslag item;
    item.Volgnummer = 2;
    item.Thema = 6;
    item.Opgave = oud->Items[0].Opgave;
    item.Vraag = { QStringLiteral("Hyperbool:"), QStringLiteral("y = p/(x - a) + b") };
    item.Antwoord = QStringLiteral("a = 1, b = 2, p = 3");
    item.Geboekt = s.Begin;
    // Passing the existing id 1 adds the item to the old session, where 0 would begin a new one.
    // The item is numbered 2 because the old file already holds number 1.
    ASSERT_TRUE(opslag.BewaarItem(1, s, item).has_value()) << opslag.Fout().toStdString();
    const std::optional<TSessieUitslag> nieuw = opslag.Uitslag(1);
    ASSERT_TRUE(nieuw.has_value());
    // The old item is still there, and the new one comes after it with its question and answer
    // intact.
    ASSERT_EQ(nieuw->Items.size(), 2u);
    EXPECT_EQ(nieuw->Items[1].Vraag, item.Vraag);
    EXPECT_EQ(nieuw->Items[1].Antwoord, item.Antwoord);
}

} // namespace
} // namespace tessar::test
