/*
 * Keeps a plane filling with random lines until the pupil presses one of nine buttons, then opens
 * the matching demonstration. Activation clears the plane and starts LijnTimer; a tick moves the
 * sticker, draws one line and typesets its formula. All drawing goes to the bitmap in G, which
 * GrafiekBox merely shows and which the demonstrations draw on as well. The timer therefore has to
 * stand still whenever this screen is left, and the ways out stop it before they do anything else.
 */
#include "lines/Lijnen1.h"

#include "lines/DemoHulp.h"
#include "lines/Lyndemo1.h"
#include "lines/Lyndemo2.h"
#include "lines/Lyndemo4.h"
#include "lines/Lyndemo5.h"
#include "math/drawing/Typeset.h"
#include "platform/Hints.h"
#include "screens/Modi.h"
#include "screens/Navigatie.h"
#include "screens/Startgegevens.h"

namespace tessar {

namespace {

constexpr int kTimerInterval = 2000;
// After this many lines the plane starts afresh.
constexpr int kLijnenPerVlak = 15;

// Buttons 2 to 6 open one and the same screen and 7 and 8 share another, so the caption and the
// tag tell those demonstrations apart. The entries must stay in button order, since ButtonClick
// reads entry nummer - 1.
struct Keuze {
    const char* caption;
    int tag;
};

// What each button opens: the caption and Tag given to the demonstration screen.
const std::array<Keuze, 9> kKeuzes { {
    { "Demonstratie: formule bekend; met tabel", 0 },
    { "Demonstratie: formule onbekend; y-as methode", modus::kYAs },
    { "Demonstratie: formule onbekend; invul-methode", modus::kInvul },
    { "Demonstratie: formule onbekend; schuifmethode", modus::kSchuif },
    { "Demonstratie: formule onbekend; twee punten bekend", modus::kTweePunten },
    { "Demonstratie: formule onbekend; punt en loodlijn", modus::kLoodlijn },
    { "Demonstratie: lijnenbundel door vast punt", modus::kVastPunt },
    { "Demonstratie: lijnenbundel met vaste richting", modus::kVasteRichting },
    { "Demonstratie: rc en hellingshoek", 0 },
} };

} // namespace

// Places the widgets at design coordinates first. Indeling comes last because it reads the sizes
// of the group boxes and the status bar, which must exist by then.
TLijnScherm1::TLijnScherm1(TOmgeving& omgeving)
    : TopicScherm(omgeving, QStringLiteral("Rechte Lijnen Demonstratie / Uitleg"))
{
    setObjectName(QStringLiteral("LijnScherm1"));
    setFormHint(QStringLiteral("Kies de juiste demonstratie|Kies de juiste demonstratie"));

    auto groep = [](QWidget* ouder, const char* naam, const QString& titel, const QColor& kleur, int x, int y,
                     int w, int h) {
        auto* g = new QGroupBox(titel, ouder);
        g->setObjectName(QString::fromLatin1(naam));
        place(g, x, y, w, h);
        setDesignFont(g, Font { .pixelSize = 15, .bold = true, .colour = kleur });
        setTextColour(g, kleur);
        return g;
    };
    // The number, 1 to 9, gives the button its object name, its place in Buttons and the choice it
    // passes to ButtonClick. The three must agree, so the number is handed over once.
    auto knop = [this](QWidget* ouder, int nummer, const QString& tekst, const QColor& kleur, int x, int y,
                    int w = 170) {
        auto* b = new QPushButton(tekst, ouder);
        b->setObjectName(QStringLiteral("Button%1").arg(nummer));
        place(b, x, y, w, 26);
        setDesignFont(b, Font { .pixelSize = 15, .colour = kleur });
        setTextColour(b, kleur);
        connect(b, &QPushButton::clicked, this, [this, nummer] { ButtonClick(nummer); });
        Buttons[size_t(nummer - 1)] = b;
        return b;
    };

    GroupBox1 = groep(this, "GroupBox1", QStringLiteral("Formule bekend"), kRood, 5, 5, 195, 62);
    knop(GroupBox1, 1, QStringLiteral(" y = ax + b met tabel"), kRood, 12, 26);

    GroupBox2 = groep(this, "GroupBox2", QStringLiteral("Formule onbekend"), kGroen, 5, 80, 195, 196);
    GroupBox3 = groep(GroupBox2, "GroupBox3", QStringLiteral("punt en rc bekend"), kZwart, 6, 22, 183, 108);
    knop(GroupBox3, 2, QStringLiteral("y-as methode"), kZwart, 6, 20);
    knop(GroupBox3, 3, QStringLiteral("invulmethode"), kZwart, 6, 48);
    knop(GroupBox3, 4, QStringLiteral("schuifformule"), kZwart, 6, 76);
    knop(GroupBox2, 5, QStringLiteral("2 punten bekend"), kGroen, 12, 136);
    knop(GroupBox2, 6, QStringLiteral("punt en loodlijn"), kGroen, 12, 164);

    // The design position is provisional: GroupBox2 runs down to 80 + 196 = 276, past the 268
    // given here. Indeling moves both boxes to where they fit.
    GroupBox5 = groep(this, "GroupBox5", QStringLiteral("Overig"), kPaars, 5, 268, 195, 138);
    GroupBox6 = groep(GroupBox5, "GroupBox6", QStringLiteral("bundels"), kZwart, 6, 20, 183, 80);
    knop(GroupBox6, 7, QStringLiteral("door vast punt"), kZwart, 6, 20);
    knop(GroupBox6, 8, QStringLiteral("met vaste richting"), kZwart, 6, 48);
    knop(GroupBox5, 9, QStringLiteral("hellingshoek"), kFuchsia, 12, 106);

    GrafiekBox = new PaintBox(this);
    GrafiekBox->setObjectName(QStringLiteral("GrafiekBox"));
    place(GrafiekBox, 210, 5, 417, 398);

    KiesDemoImage = new ImageBox(this);
    KiesDemoImage->setObjectName(QStringLiteral("KiesDemoImage"));
    place(KiesDemoImage, 300, 100, 120, 50);

    BouwStatusBalk();

    LijnTimer = new QTimer(this);
    LijnTimer->setObjectName(QStringLiteral("LijnTimer"));
    // Sets the pace without starting the timer; that is left to FormActivate.
    LijnTimer->setInterval(kTimerInterval);
    connect(LijnTimer, &QTimer::timeout, this, [this] { LijnTimerTimer(); });

    KiesDemoImage->setPicture(Start.KiesDemoSticker().image());
    PasSchermAan();
    LijnTimer->stop();
    Indeling();
}

// Fits the plane to the window, puts GroupBox5 just above the status bar and centres GroupBox2 in
// the gap that remains. GroupBox5 has to move first, because the gap is measured up to it.
void TLijnScherm1::Indeling()
{
    const int m = G.Marge;
    KiesDemoImage->resize(int(Round(120 * G.Schaal)), int(Round(50 * G.Schaal)));
    GrafiekBox->setGeometry(GrafiekBox->x(), GrafiekBox->y(), outerWidth() - GroupBox2->width() - 2 * m,
        clientHeight() - 2 * m - StatusBalk->height());
    GroupBox5->move(GroupBox5->x(), StatusBalk->y() - 2 * m - GroupBox5->height());
    const int boven1 = GroupBox1->y() + GroupBox1->height();
    // With GroupBox1 ending at 67, GroupBox5 starting at 300 and a height of 196, the gap left
    // over is 37, so GroupBox2 starts 18 lower, at 85.
    GroupBox2->move(GroupBox2->x(),
        boven1 + (GroupBox5->y() - GroupBox1->y() - GroupBox2->height() - GroupBox1->height()) / 2);
}

void TLijnScherm1::FormActivate()
{
    // A full counter makes the first tick start a fresh plane and count from 0. The plane drawn
    // here fills the two seconds until then.
    LijnTimerTag = kLijnenPerVlak;
    G.toeval.SeedVanKlok();
    NieuwVlak(G);
    GrafiekBox->setSource(&G.GrafiekBord, QPoint(G.GrafiekLinks, G.GrafiekBoven));
    GrafiekBox->show();
    // Without this the plane could cover the sticker, as the two overlap.
    KiesDemoImage->raise();
    LijnTimer->start();
}

void TLijnScherm1::FormClose() { LijnTimer->stop(); }

// Covers the cases where the screen disappears without FormClose or a button, so that no tick
// paints on the shared bitmap behind another screen.
void TLijnScherm1::hideEvent(QHideEvent* event)
{
    LijnTimer->stop();
    TopicScherm::hideEvent(event);
}

double TLijnScherm1::Toevalsgetal()
{
    // Uniform in [0, 1).
    constexpr int32_t kStappen = 1 << 30;
    // The divisor is a power of two that fits in an int32_t, so the division is exact in a double
    // and the result stays below 1.
    return double(G.toeval.Random(kStappen)) / kStappen;
}

void TLijnScherm1::LijnTimerTimer()
{
    // 1: the sticker jumps somewhere over the plane.
    const int hRuimte = std::max(1, GrafiekBox->height() - KiesDemoImage->height());
    // At least 1, so that Random still gets a usable range when the sticker is as large as the
    // plane or larger.
    const int wRuimte = std::max(1, GrafiekBox->width() - KiesDemoImage->width());
    const int top = GrafiekBox->y() + G.toeval.Random(hRuimte);
    const int links = GrafiekBox->x() + G.toeval.Random(wRuimte);
    KiesDemoImage->move(links, top);

    // 2: a fresh plane after every fifteen lines.
    if (++LijnTimerTag >= kLijnenPerVlak) {
        // The line of this same tick is the first on the new plane, so the counter values 0 to 14
        // stand for fifteen lines.
        LijnTimerTag = 0;
        NieuwVlak(G);
    }

    // 3, 4: a random slope t/n (t -25 .. 26, n 1 .. 21) and a whole intercept -10 .. 11.
    const int32_t t = int32_t(Round(Toevalsgetal() * 51)) - 25;
    // The 1 added here keeps the denominator from becoming zero.
    const int32_t n = int32_t(Round(Toevalsgetal() * 20)) + 1;
    // The sign goes in separately and the numerator stays non-negative: t = -6 with n = 4 is
    // passed as -1, 0, 6, 4 and gives the slope -1.5.
    const TBreuk helling = Normaliseer(TBreuk { t < 0 ? -1 : 1, 0, t < 0 ? -t : t, n });
    const double a = BreukWaarde(helling);
    const long long b = Round(Toevalsgetal() * 21 - 10);

    // 5: the line in the next colour.
    G.vlak.VolgendeKleur();
    G.vlak.TekenLijn(G.GrafiekBord, G.vlak.KleurNr, a, double(b));

    // 6, 7: its formula in a box of its colour.
    Bitmap& bord = G.GrafiekBord;
    const Legenda vak = TekenLegendaVak(G);
    // x is the running writing position: each part of the formula starts where the previous one
    // ended.
    int x = vak.x;
    SchrijfTekst(x, vak.y, QStringLiteral("y = "), vak.kleur, bord);
    x = TekenBreuk(helling, bord, x, vak.y, vak.kleur) + 2;
    // A negative intercept brings its own minus sign, so the plus is left out: 4 gives "x + 4" and
    // -3 gives "x -3".
    SchrijfTekst(x, vak.y, b >= 0 ? QStringLiteral("x + ") : QStringLiteral("x "), vak.kleur, bord);
    SchrijfTekst(x, vak.y, Heel(b), vak.kleur, bord);

    GrafiekBox->refresh();
}

// Takes a number from 1 to 9 without checking it; another value would read outside kKeuzes.
// Caption and Tag are set at each press, before the screen is shown, because several buttons share
// a screen.
void TLijnScherm1::ButtonClick(int nummer)
{
    LijnTimer->stop();
    Tag = nummer;
    const Keuze& keuze = kKeuzes[size_t(nummer - 1)];
    // Buttons 2 to 6 keep this value, as they have no case of their own.
    SchermId id = SchermId::LijnDemo2;
    switch (nummer) {
    case 1:
        id = SchermId::LijnDemo1;
        break;
    case 7:
    case 8:
        id = SchermId::LijnDemo4;
        break;
    case 9:
        id = SchermId::LijnDemo5;
        break;
    default:
        break;
    }
    Screen* scherm = &Navigatie.Scherm(id);
    scherm->setWindowTitle(QString::fromUtf8(keuze.caption));
    scherm->Tag = keuze.tag;
    // Coming back runs this screen's activation again: a fresh plane and the timer.
    ToonScherm(*scherm);
}

void TLijnScherm1::EindClick()
{
    LijnTimer->stop();
    closeWith(1);
}

void TLijnScherm1::HelpButtonClick()
{
    LijnTimer->stop();
    // Closing the help activates this screen again, which restarts the timer.
    ToonHelp(HelpContext());
}

} // namespace tessar
