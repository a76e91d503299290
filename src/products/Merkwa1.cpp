/*
 * Runs a screen that switches between a chooser, with random identities drawn by a timer, and a
 * step-by-step area demonstration. A panel selects a row of kKeuzes; PanelClick stores its first
 * step and two letters and runs that step at once. Each step draws on the shared boards
 * G.TekstBord and G.GrafiekBord, and ContinueTag tells the next Doorgaan where to go on. A step
 * number that no script accepts ends the demonstration, and FormActivate then restores the
 * chooser. Whether ContinueButton is shown records the current mode, and ProdTimer has to be
 * stopped during a demonstration because its tick draws on the same plane.
 */
#include "products/Merkwa1.h"

#include "platform/Hints.h"
#include "products/Merkwa1Kleuren.h"
#include "products/Rechthoek.h"
#include "screens/Gedeeld.h"
#include "screens/Navigatie.h"
#include "screens/Startgegevens.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>

namespace tessar {

using namespace merkwa1;

namespace {

// These first steps must match the lower bounds in voerStapUit, which picks the script by number.
constexpr int kEersteStapA = 1;
constexpr int kEersteStapB = 15;
constexpr int kEersteStapC = 30;

// One row of the chooser: the two halves of the panel's text, the step to start at and the two
// terms. The terms are shown in the texts and also select the variant of a script, since letter()
// and letter2() compare them with 'b'.
struct Keuze {
    const char16_t* links;
    const char16_t* rechts;
    int eersteStap;
    char letter1;
    char letter2;
};

// Row i belongs to panel i + 1. Two rows share each script, for instance rows 1 and 4 both start
// at step 1, and only the letters tell the scripts which of the two is running.
const std::array<Keuze, 6> kKeuzes { {
    { u"(a + b) ²    ", u"= a² + 2ab + b²  ", kEersteStapA, 'b', 'b' },
    { u"(a - b) ²    ", u"= a² - 2ab + b²  ", kEersteStapB, 'b', 'b' },
    { u"(a-b)·(a+b)    ", u"= a²  -  b²  ", kEersteStapC, 'b', 'b' },
    { u"(a+3)·(a+5)", u"= a² + 8a + 15  ", kEersteStapA, '3', '5' },
    { u"(a-3)·(a+5)", u"= a² + 2a - 15  ", kEersteStapC, '3', '5' },
    { u"(a-3)·(a-5)", u"= a² - 8a + 15  ", kEersteStapB, '3', '5' },
} };

} // namespace

KeuzePanel::KeuzePanel(QWidget* parent)
    : Panel(parent)
{
    // StrongFocus accepts focus by Tab as well as by a click; keyPressEvent depends on it.
    setFocusPolicy(Qt::StrongFocus);
}

void KeuzePanel::keyPressEvent(QKeyEvent* event)
{
    const int k = event->key();
    // Without a handler the key goes to the base class, like other keys, so it is not swallowed.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && onClick) {
        event->accept();
        onClick();
        return;
    }
    Panel::keyPressEvent(event);
}

void KeuzePanel::focusInEvent(QFocusEvent* event)
{
    Panel::focusInEvent(event);
    // The sunken frame marks the panel that Enter or Space would choose; focusOutEvent puts back
    // the raised frame given in bouw.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void KeuzePanel::focusOutEvent(QFocusEvent* event)
{
    Panel::focusOutEvent(event);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void KeuzePanel::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, because onClick leads to PanelClick, which hides the box around
    // this panel.
    Panel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

QString IdentiteitTekst(int f1, int f2)
{
    // Signs are part of the text, so a negative factor is written with its sign reversed: f1 = -3
    // and f2 = 5 give " (x - 3) · (x + 5) = x² + 2x - 15 ".
    QString t = f1 > 0 ? QStringLiteral(" (x + %1").arg(f1) : QStringLiteral(" (x - %1").arg(-f1);
    t += QStringLiteral(") · (x ");
    t += f2 > 0 ? QStringLiteral("+ %1").arg(f2) : QStringLiteral("- %1").arg(-f2);
    t += QStringLiteral(") = x²");
    // A sum of 1 or -1 is written without its digit: f1 = 4 and f2 = -3 give "+ x", not "+ 1x".
    const int s = f1 + f2;
    if (s > 1)
        t += QStringLiteral(" + %1x").arg(s);
    else if (s == 1)
        t += QStringLiteral(" + x");
    else if (s == -1)
        t += QStringLiteral(" - x");
    else
        t += QStringLiteral(" - %1x").arg(-s);
    const int p = f1 * f2;
    t += p > 0 ? QStringLiteral(" + %1 ").arg(p) : QStringLiteral(" - %1 ").arg(-p);
    return t;
}

TProdScherm1::TProdScherm1(TOmgeving& omgeving)
    : TopicScherm(omgeving, QStringLiteral("Merkwaardige Produkten Demonstratie"))
{
    setObjectName(QStringLiteral("ProdScherm1"));
    // The widgets must exist before anything below runs: the sticker is put in KiesDemoImage, and
    // schik moves the panels and the button.
    bouw();
    setOuterSize(kDesignWidth, kDesignHeight);
    PasSchermAan();
    // The sticker of the line-demonstration chooser.
    const QImage& sticker = Start.KiesDemoSticker().image();
    KiesDemoImage->setPicture(sticker);
    KiesDemoImage->resize(sticker.size());
    // The idle animation waits for FormActivate to start it.
    ProdTimer.stop();
    schik();
}

void TProdScherm1::bouw()
{
    BouwStatusBalk(20);
    // This screen has no help page of its own.
    HelpButton->hide();
    connect(&ProdTimer, &QTimer::timeout, this, [this] { ProdTimerTimer(); });
    ProdTimer.setInterval(2000);

    TekstBox = new PaintBox(this);
    TekstBox->setObjectName(QStringLiteral("TekstBox"));
    place(TekstBox, 4, 4, 250, 400);
    setDesignFont(TekstBox, Font { .pixelSize = 15 });
    // The box shows the shared board itself, so scripts draw on G.TekstBord and never on the
    // widget.
    TekstBox->setSource(&G.TekstBord);

    GrafiekBox = new PaintBox(this);
    GrafiekBox->setObjectName(QStringLiteral("GrafiekBox"));
    place(GrafiekBox, 255, 5, 376, 376);
    GrafiekBox->setSource(&G.GrafiekBord);

    TitelMemo = new QTextEdit(this);
    TitelMemo->setObjectName(QStringLiteral("TitelMemo"));
    place(TitelMemo, 5, 8, 221, 80);
    setDesignFont(TitelMemo, Font { .pixelSize = 18, .bold = true, .colour = Rood });
    TitelMemo->setFrameStyle(QFrame::NoFrame);
    TitelMemo->setReadOnly(true);
    TitelMemo->setFocusPolicy(Qt::NoFocus);
    TitelMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TitelMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette pal = TitelMemo->palette();
        // The colours are set for all three groups, so the title looks the same when the window is
        // inactive.
        for (auto groep : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            pal.setColor(groep, QPalette::Base, KnopKleur);
            pal.setColor(groep, QPalette::Text, Rood);
        }
        TitelMemo->setPalette(pal);
    }
    TitelMemo->setPlainText(QStringLiteral("Merkwaardige\nProdukten\nDemonstratie"));
    {
        QTextCursor c(TitelMemo->document());
        c.select(QTextCursor::Document);
        QTextBlockFormat f;
        f.setAlignment(Qt::AlignHCenter);
        c.mergeBlockFormat(f);
    }

    KeuzeBox = new QGroupBox(QStringLiteral("Kies een demonstratie"), this);
    KeuzeBox->setObjectName(QStringLiteral("KeuzeBox"));
    place(KeuzeBox, 5, 95, 221, 311);
    setDesignFont(KeuzeBox, Font { .pixelSize = 17, .bold = true, .colour = Groen });

    for (int i = 0; i < 6; ++i) {
        auto* panel = new KeuzePanel(KeuzeBox);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(3);
        panel->setCursor(Qt::PointingHandCursor);
        place(panel, 5, 24 + 47 * i, 211, 41);
        setDesignFont(panel, Font { .pixelSize = 15, .colour = Blauw });
        // Capturing by reference is fine here because the lambda is used only within this pass of
        // the loop. The onClick handlers outlive the loop and therefore copy i.
        const auto maakLabel = [&](const char* naam, const char16_t* tekst, int x, int w) {
            auto* l = new ClickLabel(panel);
            l->setObjectName(QStringLiteral("Panel%1%2").arg(i + 1).arg(QLatin1String(naam)));
            l->setText(QString::fromUtf16(tekst));
            l->setAttribute(Qt::WA_TranslucentBackground);
            place(l, x, 10, w, 21);
            setDesignFont(l, Font { .pixelSize = 15, .colour = Blauw });
            // The labels lie on top of the panel, so they carry the same handler as the panel
            // itself.
            l->onClick = [this, i] { PanelClick(i + 1); };
            return l;
        };
        panel->Links = maakLabel("Links", kKeuzes[size_t(i)].links, 10, 90);
        panel->Rechts = maakLabel("Rechts", kKeuzes[size_t(i)].rechts, 100, 108);
        panel->setAccessibleName(panel->Links->text() + panel->Rechts->text());
        panel->onClick = [this, i] { PanelClick(i + 1); };
        Panels[size_t(i)] = panel;
    }

    KiesDemoImage = new ImageBox(this);
    KiesDemoImage->setObjectName(QStringLiteral("KiesDemoImage"));
    KiesDemoImage->stretch = false;
    place(KiesDemoImage, 300, 150, 200, 100);

    ContinueButton = new QPushButton(QStringLiteral("&Doorgaan"), this);
    ContinueButton->setObjectName(QStringLiteral("ContinueButton"));
    place(ContinueButton, 216, 360, 200, 41);
    setDesignFont(ContinueButton, Font { .pixelSize = 20 });
    setHint(ContinueButton, QStringLiteral("|Druk op  'Doorgaan' "));
    connect(ContinueButton, &QPushButton::clicked, this, [this] { ContinueButtonClick(); });
    // A hidden button means that the chooser is the current mode, see KiezerZichtbaar.
    ContinueButton->hide();
    TekstBox->hide();

    setFormHint(QStringLiteral("|Kies de juiste demonstratie"));
}

void TProdScherm1::schik()
{
    PlaatsTekstEnVlak(TekstBox, GrafiekBox);
    ContinueButton->move(ContinueButton->x(), StatusBalk->y() - 2 * G.Marge - ContinueButton->height());
    KeuzeBox->resize(KeuzeBox->width(), StatusBalk->y() - 2 * G.Marge - KeuzeBox->y());
    KeuzePanel* eerste = Panels[0];
    KeuzePanel* laatste = Panels[5];
    const int h = eerste->height();
    // The last panel is pinned to the bottom of the box first, because the gap for the others is
    // computed from its position.
    laatste->move(laatste->x(), KeuzeBox->height() - h - G.Marge);
    // Six panels leave five gaps. With h = 41, the first panel at 24 and the last at 284, g = (284
    // - 24 - 205) / 5 = 11, which puts the second at 76 and the fifth at 232.
    const double g = (laatste->y() - eerste->y() - 5.0 * h) / 5.0;
    for (int k = 2; k <= 5; ++k)
        Panels[size_t(k - 1)]->move(
            Panels[size_t(k - 1)]->x(), int(Round((k - 1) * g + eerste->y() + (k - 1) * h)));
}

bool TProdScherm1::KiezerZichtbaar() const
{
    // isVisibleTo tells whether the button would show along with this screen, so the answer holds
    // even while the screen itself is hidden.
    return !ContinueButton->isVisibleTo(const_cast<TProdScherm1*>(this));
}

void TProdScherm1::FormActivate()
{
    // This runs on entering the screen and also at the end of a demonstration, so it has to undo
    // what PanelClick changed as well as set up the first view.
    TimerTag = 0;
    G.toeval.SeedVanKlok();
    move(0, 0);
    Navigatie.Menu().hide();
    // The board font takes this screen's size and keeps it for the screens shown later.
    G.TekstBord.font.pixelSize = font().pixelSize();
    // Both boards may still hold the figure and texts of the last demonstration.
    G.vlak.WisVlak(G.GrafiekBord, KnopKleur);
    G.vlak.WisVlak(G.TekstBord, KnopKleur);
    TekstBox->hide();
    GrafiekBox->show();
    TitelMemo->show();
    KeuzeBox->show();
    KiesDemoImage->show();
    setFormHint(QStringLiteral("|Kies de juiste demonstratie"));
    hints().setTarget(this, StatusBalk);
    ContinueButton->hide();
    ProdTimer.start();
    ververs();
}

void TProdScherm1::FormClose() { ProdTimer.stop(); }

void TProdScherm1::EindClick()
{
    if (ContinueButton->isVisibleTo(this)) {
        // During a demonstration Einde goes back to the chooser.
        FormActivate();
        return;
    }
    // Reached only from the chooser; during a demonstration the branch above has already returned.
    ProdTimer.stop();
    closeWith(1);
}

void TProdScherm1::hideEvent(QHideEvent* event)
{
    // A hidden screen must not keep drawing on boards that are shared.
    ProdTimer.stop();
    TopicScherm::hideEvent(event);
}

void TProdScherm1::changeEvent(QEvent* event)
{
    // The timer runs only while the chooser is shown on the active screen.
    if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow())
            ProdTimer.stop();
        else if (isVisible() && KiezerZichtbaar())
            ProdTimer.start();
    }
    TopicScherm::changeEvent(event);
}

void TProdScherm1::PanelClick(int nr)
{
    // Guards the index into kKeuzes, which has rows for 1 to 6 only.
    if (nr < 1 || nr > 6)
        return;
    const Keuze& k = kKeuzes[size_t(nr - 1)];
    TekstBox->show();
    // A later tick would write an identity across the figure of the demonstration.
    ProdTimer.stop();
    TitelMemo->hide();
    KeuzeBox->hide();
    // The sticker asks to choose: it would cover the figure and tell the pupil to choose again.
    KiesDemoImage->hide();
    G.vlak.WisVlak(G.GrafiekBord, KnopKleur);
    G.vlak.WisVlak(G.TekstBord, KnopKleur);
    // From here on KiezerZichtbaar is false, so regaining the focus of the window does not restart
    // the timer.
    ContinueButton->show();
    // The step and both letters must be set before ContinueButtonClick, which runs the step
    // immediately. Panel 2, for example, stores 15 and so starts StapB.
    ContinueTag = k.eersteStap;
    DemoLetter1 = QLatin1Char(k.letter1);
    DemoLetter2 = QLatin1Char(k.letter2);
    ContinueButtonClick();
}

void TProdScherm1::ContinueButtonClick()
{
    setFormHint(hintOf(ContinueButton));
    // The step stores its own successor in ContinueTag. A script ends by storing a number outside
    // the ranges, such as 99, so the click after the last text comes back false here.
    if (!voerStapUit(ContinueTag)) {
        // The demonstration is over: back to the chooser.
        FormActivate();
        return;
    }
    ververs();
}

bool TProdScherm1::voerStapUit(int stap)
{
    // The numbers between the ranges, such as 13 and 14, belong to no script. Adding a step to a
    // script means widening its range here too.
    if (stap >= 1 && stap <= 12)
        return StapA(stap);
    if (stap >= 15 && stap <= 27)
        return StapB(stap);
    if (stap >= 30 && stap <= 43)
        return StapC(stap);
    return false;
}

void TProdScherm1::meteen(int stap)
{
    // Set before the step runs, because the step normally overwrites it with the number that
    // follows.
    ContinueTag = stap;
    voerStapUit(stap);
}

void TProdScherm1::ververs()
{
    // Only the plane is given an offset, taken anew from G at each call.
    GrafiekBox->setSource(&G.GrafiekBord, QPoint(G.GrafiekLinks, G.GrafiekBoven));
    if (TekstBox->isVisibleTo(this))
        TekstBox->setSource(&G.TekstBord);
}

void TProdScherm1::ProdTimerTimer()
{
    // 1: the sticker jumps to a random place over the plane.
    const QRect vak = GrafiekBox->geometry();
    // The range is the room left over, so the sticker stays inside the box: a height of 376 and a
    // sticker of 100 give offsets from 0 to 275.
    const int top = vak.y() + G.toeval.Random(vak.height() - KiesDemoImage->height());
    const int links = vak.x() + G.toeval.Random(vak.width() - KiesDemoImage->width());
    KiesDemoImage->move(links, top);
    KiesDemoImage->raise();
    // 2: a random identity without a zero factor.
    const int f1 = RandomNietNul(G.toeval, 101, 50);
    const int f2 = RandomNietNul(G.toeval, 101, 50);
    const QString tekst = IdentiteitTekst(f1, f2);
    // 3: every 25 ticks a clean plane.
    if (++TimerTag >= 25) {
        // At 2000 ms per tick this comes to about every 50 seconds. An identity is drawn right
        // after the wipe, so the plane is not shown empty.
        TimerTag = 0;
        G.vlak.WisVlak(G.GrafiekBord, KnopKleur);
    }
    // 4: the identity on a background of the next colour.
    Bitmap& bord = G.GrafiekBord;
    // The colour has to advance before Kleur and KleurNr are read, so that background and text
    // colour belong together.
    G.vlak.VolgendeKleur();
    const QColor kleur = G.vlak.Kleur();
    bord.brush.style = BrushStyle::Solid;
    bord.brush.colour = kleur;
    bord.font.colour = (G.vlak.KleurNr == 1 || G.vlak.KleurNr == 7) ? Wit : Zwart;
    // Where the screen is too narrow for the whole board, the formula stays in the part it shows.
    const int breedte = std::min(bord.width(), clientWidth() - GrafiekBox->x() - G.GrafiekLinks);
    // Keeps at least 5 pixels free on both sides: with breedte = 376 and a text of 200 wide, x
    // runs from 5 to 170 and the text ends at 370 at most.
    const int x = G.toeval.Random(breedte - bord.textWidth(tekst) - 10) + 5;
    const int y = G.toeval.Random(bord.height() - bord.textHeight(tekst) - 10) + 5;
    bord.textOut(x, y, tekst);
    bord.brush.style = BrushStyle::Solid;
    ververs();
}

void TProdScherm1::WisRegels(double van, double tot)
{
    Bitmap& bord = G.TekstBord;
    // The pen gets the background colour too, or the rectangle would leave a visible border.
    // Positions are in text lines: with a line height of 20, 0 to 14.9 wipes pixels 0 to 298.
    bord.pen.colour = KnopKleur;
    bord.brush.colour = KnopKleur;
    bord.brush.style = BrushStyle::Solid;
    bord.rectangle(0, int(Round(van * G.RegelHoogte)), bord.width(), int(Round(tot * G.RegelHoogte)));
}

void TProdScherm1::tekst(double x, double regel, const QString& s, const QColor& kleur)
{
    // Sets the start of a line; calls to verder then continue where the last text ended, which
    // lets one line change colour.
    G.ZetPositie(x, regel);
    G.Schrijf(s, kleur);
}

void TProdScherm1::verder(const QString& s, const QColor& kleur) { G.Schrijf(s, kleur); }

void TProdScherm1::label(const QString& s, const QColor& kleur, double x, double y)
{
    G.TekstOpVlak(G.GrafiekBord, s, kleur, x, y);
}

void TProdScherm1::rechthoek(const QColor& kleur, int soort, double x1, double y1, double x2, double y2)
{
    TekenRechthoek(G, G.GrafiekBord, kleur, soort, x1, y1, x2, y2);
}

void TProdScherm1::afmetingA() { TekenAfmetingA(G, G.GrafiekBord, Blauw); }

// The setting stays on the shared board until the next call, and it also affects the widths that
// TW measures.
void TProdScherm1::vet(bool aan) { G.TekstBord.font.bold = aan; }

int TProdScherm1::TW(const QString& s) const { return G.TekstBord.textWidth(s); }

int TProdScherm1::W() const { return G.TekstBord.width(); }

} // namespace tessar
