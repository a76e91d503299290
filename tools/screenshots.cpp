// Writes what a pupil sees (the menu and one screen of each topic) as PNG files for the README,
// and, into a folder given on the command line, further pictures of the help screen, the products
// demonstration and the graphs screens for looking at them. With "--alle" after the folder it
// writes every screen in every state it can reach at three display sizes instead, for comparing
// two builds picture by picture. Run by scripts/screenshots.sh under a virtual X display.
#include "app/Tessarmain.h"
#include "graphs/Grafiek1.h"
#include "help/Tessarhelp.h"
#include "lines/LijnHulp.h"
#include "math/kernel/Getallen.h"
#include "products/Merkwa1.h"
#include "results/DocentcodeDialoog.h"
#include "results/Geschiedenis.h"
#include "results/Klasoverzicht.h"
#include "results/NaamDialoog.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"
#include "support/Demonstratie.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>

using namespace tessar;
using namespace tessar::test;

namespace {

// Steps the screen's animations without waiting for the clock: each round looks up the timers
// below `scherm` again, so one started or stopped by an earlier round is treated as it now stands.
void tik(Screen* scherm, int keer)
{
    for (int i = 0; i < keer; ++i)
        for (QTimer* t : scherm->findChildren<QTimer*>())
            if (t->isActive()) {
                // A QTimer acts only on an event that carries its own id. sendEvent delivers it at
                // once, so the timeout's slots connected directly have run before the next timer
                // gets its turn.
                QTimerEvent e(t->timerId());
                QCoreApplication::sendEvent(t, &e);
            }
    // Once after all rounds, so that what the timeouts left in the event queue is handled before a
    // picture is taken.
    Driver::processEvents();
}

void kiesThema(Driver& d, int thema)
{
    // A click toggles, so a box that is already on is left alone. The other boxes keep their
    // state, and a screen without this box passes silently.
    if (auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(thema)); box && !box->isChecked())
        d.click(box);
}

void openHelp(Driver& d, int tag)
{
    // The tag is set before the help is shown. The callers photograph the help and then click
    // OKButton themselves, so showModal has to return while the screen is still open.
    THelpScherm& help = d.prog().HelpScherm();
    help.Tag = tag;
    help.showModal(&d.prog().TessarMain());
    Driver::processEvents();
}

void enterZeros(Driver& d, int keer)
{
    // One "0" with Enter for each input. The field is looked up by name every time, so it may be a
    // different widget after an Enter.
    for (int i = 0; i < keer; ++i)
        d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("0"));
}

// Ticks the products demonstration's own timer.
void tikProd(Driver& d, int keer)
{
    // Calls the timer's handler directly, so a step does not depend on the timer running or on its
    // interval.
    for (int i = 0; i < keer; ++i)
        d.prog().ProdScherm1().ProdTimerTimer();
    Driver::processEvents();
}

// Checks exactly the theme boxes in `themas` on the active selection.
void kiesAlleen(Driver& d, std::initializer_list<int> themas)
{
    // Fifteen is the highest theme number in use here, that of the lines; topics with fewer boxes
    // run into the null check below.
    for (int t = 1; t <= 15; ++t) {
        auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(t));
        if (!box)
            continue;
        // Compares wanted with present state, because a click toggles. With `themas` { 3 }, box 1
        // on and box 3 off, both are clicked; a box 2 that is off stays untouched.
        const bool gewenst = std::find(themas.begin(), themas.end(), t) != themas.end();
        if (box->isChecked() != gewenst)
            d.click(box);
    }
}

// A missing widget counts as not visible, and so does one inside a hidden parent. The loops below
// use this to see whether a screen still asks for input or can go on.
bool zichtbaar(Driver& d, const char* naam)
{
    QWidget* w = d.find(QString::fromUtf8(naam));
    return w && w->isVisible();
}

// Every screen in the states a pupil meets, at one display size; `naam` names each picture.
void alleSchermen(const DisplayMetrics& display, const std::function<void(Driver&, const QString&)>& bewaar)
{
    {
        // Each block, and in most loops each pass, makes a Driver of its own, so that a picture
        // does not depend on the screens visited before it.
        Driver d(display);
        bewaar(d, "menu");
        // Fifteen pictures, help-1 to help13. OKButton closes the help after each one, so that the
        // next tag opens it anew.
        for (int tag = -1; tag <= 13; ++tag) {
            openHelp(d, tag);
            bewaar(d, QStringLiteral("help%1").arg(tag));
            d.click("OKButton");
        }
        d.prog().TessarMain().ProgInfoPanelClick();
        bewaar(d, "help_info");
    }
    {
        Driver d(display);
        d.click(QStringLiteral("LijnDemoButton"));
        bewaar(d, "kiezer0");
        tik(d.active(), 6);
        bewaar(d, "kiezer6");
    }
    // Each demonstration gets its opening picture and 14 steps, so 15 files whatever its length.
    // The numbering is then the same from run to run, which comparing by file name needs.
    for (int knop = 1; knop <= 9; ++knop) {
        Driver d(display);
        KiesDemonstratie(d, knop);
        bewaar(d, QStringLiteral("lijndemo%1_0").arg(knop));
        for (int stap = 1; stap <= 14; ++stap) {
            // A demonstration that waits for the pupil is sent on; one that moves by itself gets
            // one round of its timers. Either way one step leads to one picture.
            if (zichtbaar(d, "DrukToets"))
                Doorgaan(d);
            else
                tik(d.active(), 1);
            bewaar(d, QStringLiteral("lijndemo%1_%2").arg(knop).arg(stap));
        }
    }
    // Practice and test of lines and products, one theme at a time: the item, a wrong first
    // answer and the worked answer after the second.
    struct Oefening {
        const char* knop;
        // The number of themes, which is also the upper bound of the loop over them; the value 15
        // marks the lines further down.
        int themas;
        const char* naam;
    };
    for (const Oefening& o : { Oefening { "LijnOefenButton", 15, "lijn" },
             Oefening { "KwadOefenButton", 6, "prod" }, Oefening { "GrafOefButton", 8, "graf" } }) {
        for (int t = 1; t <= o.themas; ++t) {
            Driver d(display);
            d.click(QString::fromUtf8(o.knop));
            // Taken before the boxes are changed, so it shows the selection as the screen opens
            // it. Once per topic is enough, as every theme starts from the same selection screen.
            if (t == 1)
                bewaar(d, QStringLiteral("%1_keuze").arg(QLatin1String(o.naam)));
            kiesAlleen(d, { t });
            d.click(QStringLiteral("StartButton"));
            bewaar(d, QStringLiteral("%1%2_opgave").arg(QLatin1String(o.naam)).arg(t));
            // At most six inputs, and fewer once the field disappears, so an item that stays open
            // cannot hold up the run. Theme 15 of the lines gets "<" as its answer, all other
            // themes "0".
            for (int i = 0; i < 6 && zichtbaar(d, "InvoerVeld"); ++i)
                d.typeEnter(QStringLiteral("InvoerVeld"),
                    t == 15 && o.themas == 15 ? QStringLiteral("<") : QStringLiteral("0"));
            d.takeMessages();
            bewaar(d, QStringLiteral("%1%2_beoordeeld").arg(QLatin1String(o.naam)).arg(t));
            if (zichtbaar(d, "ContinueButton"))
                d.click(QStringLiteral("ContinueButton"));
            // Saved whether or not there was a button to click, so each theme yields the same set
            // of file names.
            bewaar(d, QStringLiteral("%1%2_volgende").arg(QLatin1String(o.naam)).arg(t));
        }
    }
    for (const char* knop : { "LijnTestButton", "KwadTestButton", "GrafTestButton" }) {
        Driver d(display);
        d.click(QString::fromUtf8(knop));
        bewaar(d, QStringLiteral("%1_keuze").arg(QLatin1String(knop)));
        // Themes 1 to 6 go on and any higher box goes off, so all three tests start from a stated
        // selection instead of the one their screen proposes.
        kiesAlleen(d, { 1, 2, 3, 4, 5, 6 });
        d.click(QStringLiteral("StartButton"));
        bewaar(d, QStringLiteral("%1_opgave").arg(QLatin1String(knop)));
    }
    {
        Driver d(display);
        d.click(QStringLiteral("KwadDemoButton"));
        bewaar(d, "proddemo_kiezer0");
        tikProd(d, 8);
        bewaar(d, "proddemo_kiezer8");
        // All six panels run under one Driver, so each pass has to end at the chooser, where the
        // next panel can be clicked.
        for (int paneel = 1; paneel <= 6; ++paneel) {
            d.click(QStringLiteral("Panel%1").arg(paneel));
            bewaar(d, QStringLiteral("proddemo%1_0").arg(paneel));
            // The button's disappearance ends the loop before the twelfth step when a
            // demonstration is shorter, so the number of pictures differs per panel.
            for (int stap = 1; stap <= 12 && zichtbaar(d, "ContinueButton"); ++stap) {
                d.click("ContinueButton");
                bewaar(d, QStringLiteral("proddemo%1_%2").arg(paneel).arg(stap));
            }
            // A demonstration that ran to its end is back at the chooser already.
            if (zichtbaar(d, "ContinueButton"))
                d.click("Eind");
        }
    }
    for (int soort = 1; soort <= 8; ++soort) {
        Driver d(display);
        d.click(QStringLiteral("GrafDemoButton"));
        if (soort == 1)
            bewaar(d, "grafdemo_keuze");
        kiesAlleen(d, { soort });
        d.click(QStringLiteral("StartButton"));
        bewaar(d, QStringLiteral("grafdemo%1").arg(soort));
        // Not each kind offers shifting; without the edit field there is just the one picture.
        // Where it is there, the amount is typed once and followed by a shift to the right and one
        // up.
        if (zichtbaar(d, "SchuifEdit")) {
            d.type(QStringLiteral("SchuifEdit"), QStringLiteral("2"));
            d.click(QStringLiteral("RightButton"));
            d.click(QStringLiteral("UpButton"));
            bewaar(d, QStringLiteral("grafdemo%1_geschoven").arg(soort));
        }
    }
    {
        // The demonstrations in turn in one run: what each leaves on the boards meets the next.
        Driver d(display);
        d.click(QStringLiteral("KwadDemoButton"));
        d.click(QStringLiteral("Panel3"));
        for (int stap = 0; stap < 6; ++stap)
            d.click("ContinueButton");
        // The first Eind leaves the demonstration for its chooser, the second leaves the chooser
        // for the menu, where the next topic is picked. The same pair follows the lines
        // demonstration below.
        d.click("Eind");
        d.click("Eind");
        KiesDemonstratie(d, 9);
        Doorgaan(d, 3);
        bewaar(d, "reeks_lijndemo9");
        d.click("Eind");
        d.click("Eind");
        d.click(QStringLiteral("LijnOefenButton"));
        kiesAlleen(d, { 9 });
        d.click(QStringLiteral("StartButton"));
        bewaar(d, "reeks_lijn9");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before the first Driver, since Qt allows no widgets without an application
    // object.
    QApplication app(argc, argv);
    // Without an argument the pictures go to "docs" below the working directory. The argument is
    // decoded with the system's own 8-bit encoding, so a folder name may hold accented letters.
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(map);
    // The option counts only in second place, after the folder; given first, it would itself be
    // taken as the folder's name.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("--alle")) {
        // A steady text cursor: a blinking one would differ between two runs.
        QApplication::setCursorFlashTime(0);
        // The label goes in front of each name, as in "640_menu.png", so the three sizes share one
        // folder without overwriting each other.
        for (const auto& [display, maat] :
            { std::pair { k640, "640" }, std::pair { k800, "800" }, std::pair { k1024TaakBalk, "1024" } }) {
            // `maat` is copied in by name because it is a structured binding, which C++17 does not
            // let a lambda capture by reference. The names from alleSchermen have no extension; it
            // is added here.
            alleSchermen(display, [&, maat = maat](Driver& d, const QString& naam) {
                Driver::processEvents();
                d.active()->repaint();
                d.screenshot(map + QStringLiteral("/%1_%2.png").arg(QLatin1String(maat), naam));
            });
        }
        return 0;
    }
    // Unlike the one above, this one expects `naam` with its extension. Pending events go first so
    // that the screen is in its final state, and repaint draws at once instead of queueing the
    // drawing for later.
    auto bewaar = [&](Driver& d, const QString& naam) {
        Driver::processEvents();
        d.active()->repaint();
        d.screenshot(map + QLatin1Char('/') + naam);
        std::printf("%s/%s\n", qPrintable(map), qPrintable(naam));
    };

    {
        Driver d;
        bewaar(d, "menu.png");
        d.click(QStringLiteral("LijnOefenButton"));
        // Theme 10 is made sure of, while any other box the selection has on stays on as well.
        kiesThema(d, 10);
        d.click(QStringLiteral("StartButton"));
        bewaar(d, "rechte-lijnen.png");
    }
    {
        Driver d;
        d.click(QStringLiteral("KwadOefenButton"));
        kiesThema(d, 3);
        d.click(QStringLiteral("StartButton"));
        bewaar(d, "merkwaardige-producten.png");
    }
    {
        Driver d;
        d.click(QStringLiteral("GrafOefButton"));
        kiesThema(d, 6);
        d.click(QStringLiteral("StartButton"));
        bewaar(d, "verwante-grafieken.png");
    }
    {
        Driver d;
        d.click(QStringLiteral("LijnDemoButton"));
        tik(d.active(), 6);
        bewaar(d, "lijnen-demonstratie.png");
    }
    // The further pictures are for looking at the screens, not for the README: only into a folder
    // given on the command line.
    if (argc <= 1)
        return 0;
    {
        Driver d;
        // One Driver serves all three pages, so each has to be closed with OKButton before the
        // next tag is set.
        for (int tag : { 7, 0, 11 }) {
            openHelp(d, tag);
            bewaar(d, QStringLiteral("help_page%1.png").arg(tag));
            d.click("OKButton");
        }
        d.prog().TessarMain().ProgInfoPanelClick();
        bewaar(d, "help_info.png");
    }
    {
        // The teacher's code: the offer, the question, and the wait after five wrong codes, each
        // over the menu as the whole display shows it.
        QTemporaryDir tijdelijk;
        // The folder is declared before the Driver and so is destroyed after it: the program has
        // let go of its database by the time the folder is removed.
        Driver d(tijdelijk.filePath(QStringLiteral("u.sqlite")));
        TDocentcode& code = d.uitslagen()->Docentcode();
        // Shows the dialog with show, which returns at once, so that it can be filled and
        // photographed from here. The same text goes into every field, and the dialog is gone when
        // the function returns.
        auto dialoog = [&](TCodeVraag vraag, const QString& naam, const QString& getypt) {
            TDocentcodeDialoog dlg(code, vraag, d.uitslagen()->Schaal, &d.prog().TessarMain());
            dlg.show();
            dlg.activateWindow();
            Driver::processEvents();
            for (QLineEdit* veld : dlg.findChildren<QLineEdit*>())
                veld->setText(getypt);
            Driver::processEvents();
            // Window 0 is the whole display, so the picture holds the dialog together with the
            // menu behind it. The events handled just before let the typed text be painted first.
            QGuiApplication::primaryScreen()->grabWindow(0).save(map + QLatin1Char('/') + naam);
            std::printf("%s/%s\n", qPrintable(map), qPrintable(naam));
        };
        dialoog(
            TCodeVraag::Aanbieden, QStringLiteral("docentcode_instellen.png"), QStringLiteral("geheim-7"));
        d.click(QStringLiteral("UitslagenButton")); // the offer put off: the history with its button
        QGuiApplication::primaryScreen()->grabWindow(0).save(map + QStringLiteral("/geschiedenis.png"));
        std::printf("%s/geschiedenis.png\n", qPrintable(map));
        d.uitslagen()->Geschiedenis()->close();
        Driver::processEvents();
        // The order matters: the offer belongs to a program without a code, the question needs one
        // that is set, and the wait follows from the wrong tries after that.
        code.Stel(QStringLiteral("geheim-7"));
        dialoog(TCodeVraag::Vragen, QStringLiteral("docentcode_vragen.png"), QString());
        // As many tries as are free, each with a word other than the code set above, so the next
        // dialog opens with the wait in force. The limit comes from the class, so the loop follows
        // when it changes.
        for (int i = 0; i < TDocentcode::kVrijePogingen; ++i)
            code.Probeer(QStringLiteral("geraden"));
        dialoog(TCodeVraag::Vragen, QStringLiteral("docentcode_wacht.png"), QStringLiteral("abc"));
        dialoog(TCodeVraag::Wijzigen, QStringLiteral("docentcode_wijzigen.png"), QString());
    }
    {
        // A class's results: the history with its filters, and the class overview with one cell
        // opened.
        QTemporaryDir tijdelijk;
        {
            // Lives in a block of its own, so that the store is closed before the Driver opens the
            // same file.
            TUitslagOpslag opslag(tijdelijk.filePath(QStringLiteral("u.sqlite")));
            const QStringList namen { QStringLiteral("Zoë Ünal-de Wit"), QStringLiteral("Bram Jansen"),
                QStringLiteral("Fatima el Amrani"), QStringLiteral("Daan de Vries"),
                QStringLiteral("Noël Bakker"), QStringLiteral("Sanne Visser") };
            const QStringList themas { QStringLiteral("Punt op lijn"),
                QStringLiteral("Formule uit twee punten"), QStringLiteral("Snijpunt"), QStringLiteral("Hoek"),
                QStringLiteral("Halfvlak") };
            // Counted back from today: the first round of sessions lies 20 days ago and the second
            // 13, so the dates in the pictures move with the day of the run.
            const QDateTime begin = QDateTime::currentDateTime().addDays(-20);
            for (int l = 0; l < namen.size(); ++l)
                for (int keer = 0; keer < 2; ++keer) {
                    TSessieRij s;
                    s.Naam = namen[l];
                    s.Klas = QStringLiteral("2b");
                    s.Onderwerp = QStringLiteral("Rechte Lijnen");
                    s.Modus = TSessieModus::Test;
                    s.Niveau = 2;
                    s.NiveauNaam = QStringLiteral("Durver");
                    // Pupils start ten minutes apart and a session lasts ten minutes, so they
                    // follow one another without overlap: the third pupil (l = 2) starts 1200
                    // seconds after the first.
                    s.Begin = begin.addDays(7 * keer).addSecs(600 * l);
                    // Zero for the first item; after that each call gets the id the previous one
                    // returned, which keeps the six items in one session. A save that yields no id
                    // puts it back to 0.
                    qint64 id = 0;
                    for (int i = 0; i < 6; ++i) {
                        TItemVerslag v;
                        v.Volgnummer = i + 1;
                        // Stays within 1 to 5, so Thema - 1 is a valid index into `themas`. For
                        // the first pupil's first session the six items give 1, 2, 3, 4, 5, 1:
                        // every theme occurs and one comes twice.
                        v.Thema = 1 + (i + l + keer) % 5;
                        v.ThemaNaam = themas[v.Thema - 1];
                        v.Opgave
                            = { { QStringLiteral("Gegeven:"), QRect(10, 5, 60, 16), Qt::darkGreen, true } };
                        // A fixed pattern instead of chance, so each run stores the same results.
                        // For the first pupil's first session the sums modulo 5 are 0, 2, 4, 1, 3,
                        // 0: items 3 and 5 miss at the first attempt.
                        const bool eerste = (i * 7 + l * 3 + keer) % 5 < 3;
                        v.Goed = eerste || (i + l) % 2 == 0;
                        // Four points at the first attempt, two at the second, none otherwise. The
                        // first pupil's first session gets 4, 4, 2, 4, 2, 4, or 20 of 24; the
                        // second pupil's first item misses twice and gets 0.
                        v.Punten = eerste ? 4 : v.Goed ? 2 : 0;
                        v.MaxPunten = 4;
                        v.Pogingen
                            = { { 1, { { QStringLiteral("x ="), QStringLiteral("3") } }, eerste, 900 } };
                        // A second attempt exists only after a wrong first one, and its verdict is
                        // that of the item, so attempts and points agree.
                        if (!eerste)
                            v.Pogingen.push_back(
                                { 2, { { QStringLiteral("x ="), QStringLiteral("2") } }, v.Goed, 900 });
                        // Half a minute apart, the last at 180 seconds, so each item falls before
                        // the session's end at 600.
                        v.Geboekt = s.Begin.addSecs(30 * (i + 1));
                        id = opslag.BewaarItem(id, s, v).value_or(0);
                    }
                    opslag.BewaarEinde(id, s.Begin.addSecs(600));
                }
        }
        Driver d(tijdelijk.filePath(QStringLiteral("u.sqlite")));
        d.click(QStringLiteral("UitslagenButton"));
        TGeschiedenis* g = d.uitslagen()->Geschiedenis();
        // The text must equal the class stored above: findText returns -1 for an unknown one, and
        // the filter would then have nothing selected.
        g->KlasFilter->setCurrentIndex(g->KlasFilter->findText(QStringLiteral("2b")));
        Driver::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(map + QStringLiteral("/geschiedenis_klas.png"));
        std::printf("%s/geschiedenis_klas.png\n", qPrintable(map));
        d.click(g->OverzichtButton);
        TKlasoverzicht* o = g->Overzicht();
        // Row and column count from 0, so this is the sixth row and the third column.
        o->Rooster->setCurrentCell(5, 2);
        Driver::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(map + QStringLiteral("/klasoverzicht.png"));
        std::printf("%s/klasoverzicht.png\n", qPrintable(map));
        o->close();
        g->close();
        Driver::processEvents();
    }
    {
        // A test's sheet as it opens at Einde, the name dialog, and the menu with the pupil.
        QTemporaryDir tijdelijk;
        Driver d(tijdelijk.filePath(QStringLiteral("u.sqlite")));
        auto scherm = [&](const QString& naam) {
            Driver::processEvents();
            QGuiApplication::primaryScreen()->grabWindow(0).save(map + QLatin1Char('/') + naam);
            std::printf("%s/%s\n", qPrintable(map), qPrintable(naam));
        };
        // Answers the question for the pupil's name in place of a dialog, which would wait for
        // input here. It has to be in place before the test begins.
        d.uitslagen()->Vragen.VraagNaam = [](QWidget*, const TLeerling&, double) {
            return std::optional(TLeerling { QStringLiteral("Zoë Ünal-de Wit"), QStringLiteral("2b") });
        };
        Begin(d, "LijnTestButton", { 15 });
        // Items 0, 2 and 4 are answered with true, 1 and 3 with false. Where that leads to a
        // second attempt, item 1 gets true and item 3 false again, so the sheet shows a mix of
        // results.
        for (int i = 0; i < 5; ++i) {
            BeantwoordItem(d, i % 2 == 0);
            d.click(QStringLiteral("ContinueButton"));
            if (d.G().Poging == 2) {
                BeantwoordItem(d, i == 1);
                d.click(QStringLiteral("ContinueButton"));
            }
        }
        d.click(QStringLiteral("Eind"));
        scherm(QStringLiteral("uitslag_blad.png"));
        // The sheet has to be closed first; the second Eind then leaves the test's screen, and the
        // name dialog appears over the menu with the pupil's details filled in.
        d.uitslagen()->Blad()->close();
        d.click(QStringLiteral("Eind"));
        TNaamDialoog naam(QStringLiteral("Wie maakt de test?"), d.uitslagen()->Leerling().Naam,
            d.uitslagen()->Leerling().Klas, d.uitslagen()->Schaal, &d.prog().TessarMain());
        naam.show();
        naam.activateWindow();
        scherm(QStringLiteral("naam_dialoog.png"));
        naam.close();
        bewaar(d, "menu_leerling.png");
    }
    {
        Driver d;
        TProdScherm1& s = OpenProdDemo(d);
        for (int i = 0; i < 8; ++i)
            s.ProdTimerTimer();
        bewaar(d, "prod_chooser.png");
        struct Demo {
            const char* paneel;
            // The number of clicks that brings the demonstration to its last page. One that runs
            // past its end returns to the chooser by itself, so a count that is too high would
            // spoil both the picture and the Eind after it.
            int stappen;
            const char* naam;
        };
        for (const Demo& demo : { Demo { "Panel6", 12, "prod_demoB_number_last.png" },
                 Demo { "Panel2", 11, "prod_demoB_letter_last.png" },
                 Demo { "Panel5", 11, "prod_demoC_number_last.png" },
                 Demo { "Panel4", 11, "prod_demoA_number_last.png" } }) {
            d.click(demo.paneel);
            for (int i = 0; i < demo.stappen; ++i)
                d.click("ContinueButton");
            bewaar(d, demo.naam);
            d.click("Eind");
        }
    }
    {
        Driver d;
        d.click(QStringLiteral("GrafOefButton"));
        d.click(QStringLiteral("CheckBox6"));
        bewaar(d, "graphs_selection.png");
        d.click(QStringLiteral("StartButton"));
        // Typing the drawn item's own GrafA makes the first input a right one. It can be read only
        // after StartButton, when there is an item.
        d.typeEnter(
            QStringLiteral("InvoerVeld"), QString::number(d.prog().GrafScherm().Opgave.Grafiek.GrafA));
        bewaar(d, "graphs_practice_kind6.png");
    }
    {
        // A test of every kind: the first item that is not a straight line is answered wrongly
        // until the line comes, and the line gets a slope that is off by one twice.
        Driver d;
        d.click(QStringLiteral("GrafTestButton"));
        for (int s = 2; s <= 7; ++s)
            d.click(QStringLiteral("CheckBox%1").arg(s));
        d.click(QStringLiteral("StartButton"));
        // If the test opens with the line, this part is skipped. Otherwise one item is worked
        // through, three zeros per attempt, with a second round only when the program grants it.
        if (d.G().Thema != kRechteLijn) {
            enterZeros(d, 3);
            d.click(QStringLiteral("ContinueButton"));
            if (d.G().Poging == 2) {
                enterZeros(d, 3);
                d.click(QStringLiteral("ContinueButton"));
            }
        }
        // The picture is made when the line is the first or second item; otherwise the run goes on
        // without it.
        if (d.G().Thema == kRechteLijn) {
            // A copy, so that both attempts work from the same values.
            const TGrafiek g = d.prog().GrafScherm().Opgave.Grafiek;
            for (int poging = 0; poging < 2; ++poging) {
                d.typeEnter(QStringLiteral("InvoerVeld"), QString::number(g.GrafA + 1));
                d.typeEnter(QStringLiteral("InvoerVeld"), QString::number(g.GrafB));
                d.typeEnter(QStringLiteral("InvoerVeld"),
                    QString::fromStdString(KortsteDecimaal(g.GrafP)).replace(',', '.'));
                // Continue follows the first attempt only: after the second, the judged line has
                // to stay on the screen for the picture.
                if (poging == 0)
                    d.click(QStringLiteral("ContinueButton"));
            }
            bewaar(d, "graphs_judged_kind1.png");
        }
    }
    {
        // A named mistake in graphs practice: the hint under the first wrong attempt, then the
        // worked answer that names it after the second.
        Driver d;
        d.click(QStringLiteral("GrafOefButton"));
        d.click(QStringLiteral("CheckBox3"));
        d.click(QStringLiteral("StartButton"));
        // The drawn item's a with the wrong sign (its p so where a is 0).
        const TGrafiek g = d.prog().GrafScherm().Opgave.Grafiek;
        // Turning the sign of 0 would be no mistake, so p takes it over then: a = 2 and p = 3 are
        // typed as -2 and 3, a = 0 and p = 3 as 0 and -3.
        const QString a = QString::number(g.GrafA == 0 ? 0 : -g.GrafA);
        const QString p = QString::fromStdString(KortsteDecimaal(g.GrafA == 0 ? -g.GrafP : g.GrafP));
        for (int poging = 0; poging < 2; ++poging) {
            for (const QString& tekst : { a, QString::number(g.GrafB), p })
                d.typeEnter(QStringLiteral("InvoerVeld"), tekst);
            // Taken before Continue, which would clear the way for the next attempt and with it
            // the hint.
            bewaar(d, poging == 0 ? "graphs_hint.png" : "graphs_hint_worked.png");
            if (poging == 0)
                d.click(QStringLiteral("ContinueButton"));
        }
    }
    {
        Driver d;
        d.click(QStringLiteral("GrafDemoButton"));
        d.click(QStringLiteral("CheckBox3"));
        d.click(QStringLiteral("StartButton"));
        // The amount has to be in the field before the button is clicked, so the two always go
        // together here.
        auto schuif = [&](const char* knop, const char* n) {
            d.type(QStringLiteral("SchuifEdit"), QString::fromUtf8(n));
            d.click(QString::fromUtf8(knop));
        };
        schuif("RightButton", "3");
        schuif("UpButton", "2");
        // Changes p between the shifts, so the picture shows a graph altered in both ways. The
        // amounts come to 3 - 5, two to the left, and 2 - 4, two down.
        d.typeEnter(QStringLiteral("PEdit"), QStringLiteral("-1/2"));
        schuif("LeftButton", "5");
        schuif("DownButton", "4");
        bewaar(d, "graphs_demo_shifts.png");
    }
    return 0;
}
