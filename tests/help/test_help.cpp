/*
 * Brings up the help screen through its buttons, F1 and showModal, and checks the page it draws,
 * the screen it hides meanwhile and what a screen reader gets from it. The Tag is the context
 * number that selects the page and, together with the chooser's own Tag for context 2, the calling
 * screen, so both have to be set before the help is shown. Many tests go through OpenHelp, read
 * the drawn texts back from Blad() and close with OKButton, after which a hidden caller should be
 * visible again.
 */
#include "app/Tessarmain.h"
#include "graphs/Grafiek1.h"
#include "help/HelpPaginas.h"
#include "help/Tessarhelp.h"
#include "lines/Lijnen1.h"
#include "lines/Lyndemo1.h"
#include "lines/Lyndemo5.h"
#include "platform/Document.h"
#include "products/Merkwa2.h"
#include "support/Driver.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

const QColor kHelpRood(255, 0, 0);
const QColor kHelpGroen(0, 255, 0);
const QColor kHelpBlauw(0, 0, 255);

// Opens the help screen with a context on top of a screen, as a help button does.
THelpScherm& OpenHelp(Driver& d, int tag, Screen* van = nullptr)
{
    // The Tag has to be set before showModal, which returns here while the help is still open; the
    // pending events are then handled before a test reads the page. A null van makes the menu the
    // caller. Tests that go on to a second page close the first with closeWith or OKButton.
    THelpScherm& help = d.prog().HelpScherm();
    help.Tag = tag;
    help.showModal(van ? van : &d.prog().TessarMain());
    Driver::processEvents();
    return help;
}

// What a page should show: the number of drawn lines, the first and last text, and the place of
// the last one in line heights, which may be a fraction such as 9.5.
struct Pagina {
    int tag;
    int regels;
    const char* eerste;
    const char* laatste;
    double laatsteRegel;
};

} // namespace

class HelpPaginas : public ::testing::TestWithParam<Pagina> { };

TEST_P(HelpPaginas, DrawsEveryLineOfThePage)
{
    const Pagina& p = GetParam();
    Driver d;
    THelpScherm& help = OpenHelp(d, p.tag);
    const QStringList teksten = Driver::texts(help.Blad());
    // ASSERT_EQ stops here when the count is wrong, because front() and back() below must not be
    // called on an empty list.
    ASSERT_EQ(teksten.size(), p.regels);
    EXPECT_EQ(teksten.front(), QString::fromUtf8(p.eerste));
    EXPECT_EQ(teksten.back(), QString::fromUtf8(p.laatste));
    const TextEntry& laatste = help.Blad().texts().back();
    EXPECT_EQ(laatste.rect.y(), Round(p.laatsteRegel * help.HelpRegelHoogte()));
    // Every page opens with its red, bold, double-sized title.
    const TextEntry& kop = help.Blad().texts().front();
    EXPECT_EQ(kop.colour, kHelpRood);
    EXPECT_TRUE(kop.bold);
    EXPECT_EQ(kop.pixelSize, Round(2 * help.OKButton->font().pixelSize()));
    EXPECT_FALSE(help.Panel1->isVisible());
    EXPECT_TRUE(help.VeltrumLogo->isVisible());
}

// Texts are compared exactly, so the space after some of the titles counts. Contexts 14 and 99
// have no page of their own and both get the two-line notice.
INSTANTIATE_TEST_SUITE_P(AlleContexten, HelpPaginas,
    ::testing::Values(Pagina { 0, 14, "Hoofdmenu - informatie",
                          "Maak jouw keuze door op één van de 9 knoppen te drukken.", 17 },
        Pagina { 1, 4, "Rechte Lijnen", "door op één van de 9 knoppen te drukken.", 9.5 },
        Pagina { 2, 12, "Rechte lijnen", "wanneer je telkens op  'Doorgaan'  drukt.", 17 },
        Pagina { 3, 11, "Rechte lijnen", "wanneer je telkens op  'Doorgaan'  drukt.", 17 },
        Pagina { 4, 13, "Rechte lijnen ", "Met  'Nieuw'  kun je een nieuwe start-lijn kiezen.", 17 },
        Pagina { 5, 8, "Rechte lijnen", "en druk op  'START'.", 13.25 },
        Pagina { 6, 8, "Rechte lijnen ", "Tip: Neem een punt van het gebied en vul dit in.", 14 },
        Pagina { 7, 12, "Rechte lijnen ", "Fout? Niet getreurd: je krijgt een herkansing.", 16.5 },
        Pagina { 8, 8, "Merkwaardige Produkten", "en druk op  'START'.", 13.25 },
        Pagina { 9, 10, "Merkwaardige Produkten", "Fout? Niet getreurd: je krijgt een herkansing.", 16.5 },
        Pagina { 10, 4, "Verwante Grafieken", "en druk op  'START'.", 6.5 },
        Pagina { 11, 12, "Verwante Grafieken", "Kijk telkens goed hoe de nieuwe formule er uit ziet!", 15.5 },
        Pagina { 12, 8, "Verwante Grafieken", "en druk op  'START'.", 13.25 },
        Pagina { 13, 11, "Verwante Grafieken", "Fout? Niet getreurd: je krijgt een herkansing.", 16.5 },
        Pagina { 14, 2, "HELP!", "Geen Help-scherm aanwezig !", 2.5 },
        Pagina { 99, 2, "HELP!", "Geen Help-scherm aanwezig !", 2.5 }),
    [](const auto& info) { return "Tag" + std::to_string(info.param.tag); });

TEST(HelpScherm, LinesKeepTheirColourStyleAndSize)
{
    Driver d;
    THelpScherm& help = OpenHelp(d, 7);
    // The OK button's font is the unit for sizes on the page: the small remark has its pixel size,
    // the subtitle twice that.
    const int ok = help.OKButton->font().pixelSize();
    const auto& t = help.Blad().texts();
    ASSERT_EQ(t.size(), 12u);
    // "(Niet bij coördinaten.)": red, normal, at 27 %.
    EXPECT_EQ(t[6].text, QStringLiteral("(Niet bij coördinaten.)"));
    EXPECT_EQ(t[6].colour, kHelpRood);
    EXPECT_FALSE(t[6].bold);
    EXPECT_EQ(t[6].pixelSize, ok);
    EXPECT_EQ(t[6].rect.x(), 171);
    EXPECT_EQ(t[7].text, QStringLiteral("Bijvoorbeeld:   -1 3/4   of    -7/4    of   -1,75"));
    EXPECT_EQ(t[7].colour, kHelpGroen);
    EXPECT_EQ(t[7].rect.y(), Round(11 * help.HelpRegelHoogte()));
    EXPECT_EQ(t[1].text, QStringLiteral("Oefenen of Test"));
    EXPECT_FALSE(t[1].bold);
    EXPECT_EQ(t[1].pixelSize, Round(2 * ok));
    EXPECT_EQ(t[11].colour, kHelpBlauw);
    EXPECT_TRUE(t[11].bold);

    // The page without a context of its own has a title one and a half times as large.
    help.closeWith(1);
    OpenHelp(d, 14);
    EXPECT_EQ(help.Blad().texts().back().pixelSize, Round(1.5 * ok));
}

TEST(HelpScherm, XPositionsStayFixedOnAWideScreenWhileFontsGrow)
{
    Driver d(DisplayMetrics { 1280, 960, 960 });
    THelpScherm& help = OpenHelp(d, 7);
    EXPECT_EQ(help.OKButton->font().pixelSize(), 34);
    EXPECT_GT(help.HelpRegelHoogte(), 30);
    std::set<int> links;
    for (const TextEntry& t : help.Blad().texts())
        links.insert(t.rect.x());
    // The set keeps each left edge once. The 171 is the same x that the test above finds with the
    // default display, although the button font here is 34 pixels.
    EXPECT_EQ(links, (std::set<int> { 16, 63, 171 }));
    help.closeWith(1);
    OpenHelp(d, 0);
    links.clear();
    for (const TextEntry& t : help.Blad().texts())
        links.insert(t.rect.x());
    EXPECT_EQ(links, (std::set<int> { 16, 32 }));
    EXPECT_EQ(help.Blad().texts().back().rect.y(), 17 * help.HelpRegelHoogte());
}

TEST(HelpScherm, InformationPanelForNegativeTag)
{
    Driver d;
    // A click on a label of the menu's information panel.
    d.click("VersieLabel");
    THelpScherm& help = d.prog().HelpScherm();
    ASSERT_EQ(d.active(), &help);
    EXPECT_EQ(help.Tag, -1);
    EXPECT_TRUE(help.Panel1->isVisible());
    EXPECT_FALSE(help.VeltrumLogo->isVisible());
    EXPECT_TRUE(help.Blad().texts().empty());
    const QStringList memo = help.ProgramMemo->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(memo.size(), 6);
    EXPECT_TRUE(memo.contains(QStringLiteral("Veltrum4win  Versie: V1.1")));
    EXPECT_TRUE(memo.contains(QStringLiteral("augustus 2003")));
    EXPECT_TRUE(help.ProgramMemo->isReadOnly());
    EXPECT_FALSE(help.Memo1->toPlainText().isEmpty());
    // QRect::bottom is the last row inside, so 1 is added to get the edge; the memo should end two
    // scaled units above the bottom of the panel.
    EXPECT_EQ(help.Memo1->geometry().bottom() + 1, Round(help.Panel1->height() - 2 * d.G().Schaal));
    EXPECT_FALSE(d.prog().TessarMain().isVisible());
    d.click("OKButton");
    EXPECT_TRUE(d.prog().TessarMain().isVisible());
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpScherm, ProgramPictureTurnsWhiteIntoTheButtonFace)
{
    Driver d;
    THelpScherm& help = d.prog().HelpScherm();
    const QImage& beeld = help.ProgrammaPlaatje.image();
    ASSERT_FALSE(beeld.isNull());
    bool wit = false, zilver = false;
    // Every second pixel in both directions is taken as a sample: no white may turn up and the
    // button colour must occur at least once.
    for (int y = 0; y < beeld.height(); y += 2)
        for (int x = 0; x < beeld.width(); x += 2) {
            const QColor c = beeld.pixelColor(x, y);
            wit = wit || c == QColor(Qt::white);
            zilver = zilver || c == KnopKleur;
        }
    EXPECT_FALSE(wit);
    EXPECT_TRUE(zilver);
    // The menu shows the same picture.
    EXPECT_EQ(d.prog().TessarMain().LogoBitmap.image(), beeld);
    EXPECT_EQ(help.ProgramIcon->picture(), beeld);
}

TEST(HelpScherm, MenuHelpShowsPageZeroAndTheMenuAgain)
{
    Driver d;
    d.click("HelpButton");
    THelpScherm& help = d.prog().HelpScherm();
    ASSERT_EQ(d.active(), &help);
    EXPECT_EQ(help.Tag, 0);
    EXPECT_FALSE(d.prog().TessarMain().isVisible());
    EXPECT_EQ(Driver::texts(help.Blad()).size(), 14);
    d.click("OKButton");
    EXPECT_TRUE(d.prog().TessarMain().isVisible());
}

struct Aanroep {
    const char* naam;
    int tag;
    int keuze; // the chooser's last demonstration
    // A screen belongs to the program of one Driver, which is made inside the test, so a case
    // holds a function that fetches its screen rather than a pointer to it.
    Screen* (*scherm)(TProgramma&);
};

class HelpVerbergt : public ::testing::TestWithParam<Aanroep> { };

TEST_P(HelpVerbergt, HidesTheCallerAndShowsItAgain)
{
    const Aanroep& a = GetParam();
    Driver d;
    Screen* beller = a.scherm(d.prog());
    // Context 2 serves more than one demonstration, and the chooser's Tag tells which: 9 leads to
    // LijnDemo5, 1 to LijnDemo1. It must be in place before the help opens.
    d.prog().LijnScherm1().Tag = a.keuze;
    beller->showModal(&d.prog().TessarMain());
    Driver::processEvents();
    ASSERT_TRUE(beller->isVisible());
    THelpScherm& help = OpenHelp(d, a.tag, beller);
    EXPECT_EQ(help.AanroepScherm(), beller);
    EXPECT_FALSE(beller->isVisible());
    EXPECT_FALSE(d.prog().TessarMain().isVisible());
    d.click("OKButton");
    EXPECT_TRUE(beller->isVisible());
    EXPECT_FALSE(help.isVisible());
    EXPECT_FALSE(d.prog().TessarMain().isVisible());
}

// Each lambda fetches another screen, so the return type is written out as Screen* to let them all
// convert to the one function pointer type in Aanroep.
INSTANTIATE_TEST_SUITE_P(Bellers, HelpVerbergt,
    ::testing::Values(
        Aanroep { "HellingDemo", 2, 9, [](TProgramma& p) -> Screen* { return &p.LijnDemo5(); } },
        Aanroep { "TabelDemo", 2, 1, [](TProgramma& p) -> Screen* { return &p.LijnDemo1(); } },
        Aanroep { "ProdOefenen", 8, 0, [](TProgramma& p) -> Screen* { return &p.ProdScherm2(); } },
        Aanroep { "GrafTest", 13, 0, [](TProgramma& p) -> Screen* { return &p.GrafScherm(); } }),
    [](const auto& info) { return std::string(info.param.naam); });

// A context outside the table names no calling screen: the screen that opened the help stays
// in sight, and nothing else appears when the help closes.
TEST(HelpScherm, ContextWithoutPageHidesNoScreen)
{
    for (const int tag : { 14, 15, 1000 }) {
        // The plus sign turns each lambda into a plain function pointer; without it the three
        // would have different types and could not stand in one list.
        for (Screen* (*beller)(TProgramma&) : { +[](TProgramma& p) -> Screen* { return &p.GrafScherm(); },
                 +[](TProgramma& p) -> Screen* { return &p.LijnScherm1(); },
                 +[](TProgramma& p) -> Screen* { return &p.LijnDemo1(); } }) {
            // A Driver per combination, nine in all, keeps a screen opened by one case from being
            // visible in the next.
            Driver d;
            Screen& scherm = *beller(d.prog());
            scherm.showModal(&d.prog().TessarMain());
            Driver::processEvents();
            THelpScherm& help = OpenHelp(d, tag, &scherm);
            EXPECT_EQ(help.AanroepScherm(), nullptr);
            EXPECT_EQ(Driver::texts(help.Blad()),
                (QStringList { QStringLiteral("HELP!"), QStringLiteral("Geen Help-scherm aanwezig !") }));
            EXPECT_TRUE(scherm.isVisible()) << tag << " from " << scherm.objectName().toStdString();
            EXPECT_EQ(d.active(), &help);
            d.click("OKButton");
            EXPECT_TRUE(scherm.isVisible());
            EXPECT_EQ(d.active(), &scherm);
            EXPECT_FALSE(d.prog().TessarMain().isVisible());
        }
    }
}

TEST(HelpScherm, StaleChooserNumberNeverBringsUpAScreenThatWasNotOpen)
{
    // The chooser remembers demonstration 1, but the help comes from the slope screen.
    Driver d;
    Screen& helling = d.prog().LijnDemo5();
    d.prog().LijnScherm1().Tag = 1;
    helling.showModal(&d.prog().TessarMain());
    Driver::processEvents();
    // The table names the table demonstration, which is not open: nothing is hidden.
    OpenHelp(d, 2, &helling);
    // Help shows again on closing what it hid on opening. Had it taken LijnDemo1 for the caller,
    // closing would bring up a screen the user never opened.
    EXPECT_TRUE(helling.isVisible());
    EXPECT_FALSE(d.prog().LijnDemo1().isVisible());
    d.click("OKButton");
    EXPECT_TRUE(helling.isVisible());
    EXPECT_FALSE(d.prog().LijnDemo1().isVisible());
}

TEST(HelpScherm, PageTableHasAPageForEveryContext)
{
    // Contexts 0 to 13 have a page of their own; the numbers tried below and above that range give
    // the notice instead.
    for (int tag = 0; tag <= 13; ++tag)
        EXPECT_NE(HelpPagina(THelpContext(tag)).front().tekst, QStringLiteral("HELP!")) << tag;
    EXPECT_EQ(HelpPagina(THelpContext(-5)).front().tekst, QStringLiteral("HELP!"));
    EXPECT_EQ(HelpPagina(THelpContext(1000)).size(), 2u);
}

// Readers get the page as paragraphs where the page shows them, and hear it when the help opens.
TEST(HelpScherm, ThePageIsADocumentOfParagraphsReadOnOpening)
{
    Driver d;
    THelpScherm& help = OpenHelp(d, 0);
    ASSERT_TRUE(help.HelpTekst->isVisible());
    QStringList alineas;
    for (const Paragraph& p : help.HelpTekst->paragraphs()) {
        alineas << p.text;
        EXPECT_TRUE(help.HelpTekst->rect().contains(p.rect)) << p.text.toStdString();
    }
    // Page 0 has fourteen drawn lines, which join into ten paragraphs; a long item such as number
    // 4 is one text again, with no line break in it.
    ASSERT_EQ(alineas.size(), 10) << alineas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(alineas[0], QStringLiteral("Hoofdmenu - informatie"));
    EXPECT_EQ(alineas[4],
        QStringLiteral("- Verwante grafieken: schuiven en transformeren van parabolen, hyperbolen, "
                       "wortel-grafieken, absolute-waarde-grafieken, etc."));
    EXPECT_EQ(alineas[9], QStringLiteral("Maak jouw keuze door op één van de 9 knoppen te drukken."));
    EXPECT_EQ(help.HelpTekst->accessibleName(), alineas[0]);
    // The focused button carries the whole page as its description, so a reader that announces the
    // focus with its description speaks the page when the help opens.
    EXPECT_EQ(help.OKButton->accessibleDescription(), alineas.join(QLatin1Char('\n')));
    EXPECT_TRUE(help.OKButton->hasFocus());
    // The labels are for readers: the page looks as it did.
    const TextEntry& kop = help.Blad().texts().front();
    // grab() also paints the widgets lying over the page, so a label that painted something over
    // the title could change this pixel.
    EXPECT_EQ(help.grab().toImage().pixelColor(kop.rect.center()),
        help.Blad().image().pixelColor(kop.rect.center()));
    d.click("OKButton");

    // Another page replaces the paragraphs; the information page reads its own lines.
    OpenHelp(d, 2);
    // The twelve lines of page 2 make seven paragraphs; adding them to the ten of page 0 instead
    // of replacing those would give seventeen.
    EXPECT_EQ(help.HelpTekst->paragraphs().size(), 7u);
    EXPECT_TRUE(help.OKButton->accessibleDescription().startsWith(QStringLiteral("Rechte lijnen\n")));
    d.click("OKButton");
    OpenHelp(d, -1);
    EXPECT_FALSE(help.HelpTekst->isVisible());
    EXPECT_TRUE(help.OKButton->accessibleDescription().contains(QStringLiteral("Postbus 1000")));
}

// Lines that belong together are one paragraph; a new colour, a gap or an item starts another.
TEST(HelpScherm, ParagraphsFollowColourGapAndItems)
{
    const std::vector<THelpRegel> regels {
        { 0.25, 2.5, kHelpRood, true, 2, QStringLiteral("Kop") },
        { 2.5, 2.5, kHelpBlauw, false, 1, QStringLiteral("een") },
        { 3.5, 5, kHelpBlauw, false, 1, QStringLiteral("twee") },
        { 5.5, 2.5, kHelpBlauw, false, 1, QStringLiteral("na een gat") },
        { 6.5, 2.5, kHelpBlauw, false, 1, QStringLiteral("- punt") },
        { 7.5, 5, kHelpBlauw, true, 1, QStringLiteral("vet") },
        { 8.5, 5, kHelpBlauw, true, 1, QStringLiteral("vet verder") },
    };
    // The step from 2.5 to 3.5 is one line, so 1 and 2 join although the second has 5 instead of
    // 2.5 as its next number. From 3.5 to 5.5 is a gap, the dash at 6.5 opens an item, and the
    // bold of vet ends that item at 7.5.
    const std::vector<std::vector<int>> verwacht { { 0 }, { 1, 2 }, { 3 }, { 4 }, { 5, 6 } };
    EXPECT_EQ(HelpAlineas(regels), verwacht);
}

// F1 opens the help of the screen it is pressed on, as its help button does.
TEST(HelpScherm, F1OpensTheHelpOfTheScreen)
{
    Driver d;
    d.key(Qt::Key_F1);
    ASSERT_EQ(d.active(), &d.prog().HelpScherm());
    EXPECT_EQ(d.prog().HelpScherm().Tag, 0);
    d.click("OKButton");
    d.click("LijnOefenButton");
    // The screen is noted before F1 is pressed, since afterwards the help is the active one.
    Screen* oefenen = d.active();
    d.key(Qt::Key_F1);
    ASSERT_EQ(d.active(), &d.prog().HelpScherm());
    EXPECT_EQ(d.prog().HelpScherm().AanroepScherm(), oefenen);
    d.click("OKButton");
    EXPECT_EQ(d.active(), oefenen);
}
