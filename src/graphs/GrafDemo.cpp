/*
 * Runs a demonstration in which the user shifts a graph and changes its p, seeing the formula
 * follow. BouwSchuifPanel builds the hidden panel and connects its controls, and ToonDemoOpgave
 * draws a new plane with the standard graph and shows that panel. An accepted shift or p goes
 * through the same steps: the graph is drawn as a green trail from the old values, Grafiek gets
 * the new value, and ToonDemoStand writes the formula and draws the graph again. Grafiek and
 * G.Thema are the shared state, so drawing the trail has to come before the change.
 */
#include "canvas/Kleuren.h"
#include "graphs/Grafiek1.h"
#include "math/kernel/Getallen.h"
#include "math/kernel/Invoer.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "screens/Gedeeld.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tessar {

namespace {

const QString kSchuifPanelHint = QStringLiteral("|Kies een schuifrichting, P, Schoon of Einde");
const QString kSchuifFout = QStringLiteral("Foutieve invoer! \r\nAlleen hele getallen tussen -9 en 9");
// This list has to agree with the test in PEditExit: whole and half values from -3 to 3, without
// 0.
const QString kPFout = QStringLiteral("Foutieve invoer! \r\np: -3, -2½, -2, -1½, -1, -½, ½, 1, 1½, 2, 2½, 3");
const QString kBuitenBeeld = QStringLiteral("Sorry, grafiek komt buiten beeld!");

// Board lines (in RegelHoogte) of the demonstration.
constexpr double kRegelPanel = 4;
constexpr double kRegelFormuleKop = 12.75;
constexpr double kRegelFormule = 14.25;
constexpr double kRegelUitKop = 16;
constexpr double kRegelUit = 17.5;
constexpr int kKolom = 10;
constexpr int kFormuleKolom = 40;
// Shifts keep a and b inside the window.
constexpr long long kGrens = 10;
// Largest amount, in either direction, that SchuifEditExit accepts; kSchuifFout names the same
// limit.
constexpr int kMaxAantal = 9;

// A cyan arrow pointing up, turned for the other directions.
QImage pijl(int maat, int graden)
{
    QImage img(maat, maat, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before painting.
    img.fill(Qt::transparent);
    QPainter p(&img);
    // With the origin in the middle, the rotation turns the arrow around its own centre; positive
    // angles turn clockwise, so 90 points right.
    p.translate(maat / 2.0, maat / 2.0);
    p.rotate(graden);
    // One pixel is kept free for the outline. For maat 22, h is 10: the tip lies 10 above the
    // centre, the head is 18 wide and the shaft 7.
    const double h = maat / 2.0 - 1;
    QPainterPath pad;
    pad.moveTo(0, -h);
    pad.lineTo(h * 0.9, 0);
    pad.lineTo(h * 0.35, 0);
    pad.lineTo(h * 0.35, h);
    pad.lineTo(-h * 0.35, h);
    pad.lineTo(-h * 0.35, 0);
    pad.lineTo(-h * 0.9, 0);
    pad.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kCyaan);
    p.drawPath(pad);
    return img;
}

QImage pGlyph(int maat)
{
    QImage img(maat, maat, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QFont f(kLettertype);
    f.setPixelSize(int(maat * 0.9));
    f.setBold(true);
    p.setFont(f);
    QPainterPath pad;
    const QFontMetrics fm(f);
    // As a path the letter gets the same black outline and cyan fill as the arrows. The baseline
    // lies at 0.8 of the ascent, which leaves room below for the tail of the p.
    pad.addText(
        (maat - fm.horizontalAdvance(QLatin1Char('p'))) / 2.0, fm.ascent() * 0.8, f, QStringLiteral("p"));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kCyaan);
    p.drawPath(pad);
    return img;
}

} // namespace

// Needs to run before the other methods here, which use the widgets it makes. The controls are
// children of SchuifPanel, so Qt deletes them with it.
void TGrafScherm::BouwSchuifPanel()
{
    SchuifPanel = new Panel(this);
    SchuifPanel->setObjectName(QStringLiteral("SchuifPanel"));
    place(SchuifPanel, 5, 100, 215, 118);
    setHint(SchuifPanel, kSchuifPanelHint);

    auto label = [&](const QString& naam, const QString& tekst, int x) {
        auto* l = new QLabel(tekst, SchuifPanel);
        l->setObjectName(naam);
        place(l, x, 4, 100, 18);
        setDesignFont(l, Font { .pixelSize = 15, .bold = true });
        return l;
    };
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("Verschuif"), 10);
    Label6 = label(QStringLiteral("Label6"), QStringLiteral("Verander"), 134);

    auto knop = [&](const QString& naam, const QString& hint, int x, int y) {
        auto* b = new QToolButton(SchuifPanel);
        b->setObjectName(naam);
        // Speed buttons: a click takes no focus.
        b->setFocusPolicy(Qt::NoFocus);
        place(b, x, y, 30, 28);
        setHint(b, hint);
        return b;
    };
    UpButton = knop(QStringLiteral("UpButton"), QStringLiteral("Schuif naar boven"), 44, 24);
    LeftButton = knop(QStringLiteral("LeftButton"), QStringLiteral("Schuif naar links"), 10, 54);
    DownButton = knop(QStringLiteral("DownButton"), QStringLiteral("Schuif naar beneden"), 44, 84);
    RightButton = knop(QStringLiteral("RightButton"), QStringLiteral("Schuif naar rechts"), 78, 54);
    PButton = knop(QStringLiteral("PButton"), QStringLiteral("Verander p"), 134, 28);
    connect(UpButton, &QToolButton::clicked, this, [this] { Verschuif(Richting::Boven); });
    connect(DownButton, &QToolButton::clicked, this, [this] { Verschuif(Richting::Beneden); });
    connect(RightButton, &QToolButton::clicked, this, [this] { Verschuif(Richting::Rechts); });
    connect(LeftButton, &QToolButton::clicked, this, [this] { Verschuif(Richting::Links); });
    connect(PButton, &QToolButton::clicked, this, [this] { PButtonClick(); });

    auto veld = [&](const QString& naam, const QString& hint, int x, int y, int w) {
        auto* e = new Edit(SchuifPanel);
        e->setObjectName(naam);
        place(e, x, y, w, 24);
        setDesignFont(e, Font { .pixelSize = 15 });
        e->setAlignment(Qt::AlignCenter);
        e->setText(QStringLiteral("1"));
        setHint(e, hint);
        return e;
    };
    SchuifEdit = veld(QStringLiteral("SchuifEdit"), QStringLiteral("Hoeveel verschuiven?"), 44, 56, 30);
    PEdit = veld(QStringLiteral("PEdit"), QStringLiteral("De waarde van p"), 168, 30, 40);
    // Enter is not typed into the field: it gives up the focus and an empty QChar is returned in
    // its place.
    SchuifEdit->onKeyPress = [this](QChar c) {
        if (c == QLatin1Char('\r')) {
            leaveFocus();
            return QChar();
        }
        return c;
    };
    PEdit->onKeyPress = [this](QChar c) {
        if (c == QLatin1Char('\r')) {
            leaveFocus();
            return QChar();
        }
        // A typed point becomes the Dutch decimal comma, so 2.5 appears as 2,5.
        return c == QLatin1Char('.') ? QChar(QLatin1Char(',')) : c;
    };
    // Both handlers return false to refuse the exit, after a message and after putting the focus
    // back in the field.
    setExitHandler(SchuifEdit, [this](QWidget* next) { return SchuifEditExit(next); });
    setExitHandler(PEdit, [this](QWidget* next) { return PEditExit(next); });

    Bevel5 = new QFrame(SchuifPanel);
    Bevel5->setObjectName(QStringLiteral("Bevel5"));
    Bevel5->setFrameShape(QFrame::VLine);
    Bevel5->setFrameShadow(QFrame::Sunken);
    place(Bevel5, 120, 6, 4, 106);

    SchoonButton = new QPushButton(QStringLiteral("&Schoon"), SchuifPanel);
    SchoonButton->setObjectName(QStringLiteral("SchoonButton"));
    place(SchoonButton, 134, 78, 74, 30);
    setDesignFont(SchoonButton, Font { .pixelSize = 15, .bold = true });
    connect(SchoonButton, &QPushButton::clicked, this, [this] { SchoonButtonClick(); });
    SchuifPanel->hide();
}

// The glyphs at the size the buttons have on the fitted screen.
void TGrafScherm::TekenPijlen()
{
    // Six pixels less than the shorter side, but at least 12: a button of 30 by 28 gets a glyph of
    // 22.
    const int maat = std::max(12, std::min(UpButton->width(), UpButton->height()) - 6);
    auto zet = [maat](QToolButton* b, const QImage& img) {
        b->setIcon(QIcon(QPixmap::fromImage(img)));
        b->setIconSize(QSize(maat, maat));
    };
    zet(UpButton, pijl(maat, 0));
    zet(RightButton, pijl(maat, 90));
    zet(DownButton, pijl(maat, 180));
    zet(LeftButton, pijl(maat, 270));
    zet(PButton, pGlyph(maat));
}

void TGrafScherm::ToonDemoOpgave()
{
    TekenNieuwVlak();
    Grafiek.StandaardGrafiek();
    TekenGrafiek(G, Grafiek, GrafLijn::Vol, kGrafiekBlauw);
    SchrijfSoort(G);
    InvoerPanel->hide();
    GebruikPanel->hide();
    // ZetPositie turns the board line into pixels; the panel then takes its height on the screen
    // from G.TekstY.
    G.ZetPositie(kKolom, kRegelPanel);
    SchuifPanel->move(SchuifPanel->x(), G.TekstY);
    SchuifPanel->show();
    SchuifPanel->raise();
    // The panel itself takes the focus, so neither input field starts out with it.
    SchuifPanel->setFocus(Qt::OtherFocusReason);
    ToonDemoStand();
}

void TGrafScherm::ZetPijlHints(const QString& aantal)
{
    // The amount is put in as typed: with 3 the first hint reads "Schuif 3 naar boven".
    const QString schuif = QStringLiteral("Schuif ") + aantal;
    setHint(UpButton, schuif + QStringLiteral(" naar boven"));
    setHint(DownButton, schuif + QStringLiteral(" naar beneden"));
    setHint(RightButton, schuif + QStringLiteral(" naar rechts"));
    setHint(LeftButton, schuif + QStringLiteral(" naar links"));
}

void TGrafScherm::ToonDemoStand()
{
    // The field follows the graph, so after a change it shows p in the notation of
    // KortsteDecimaal, whatever was typed.
    PEdit->setText(QString::fromStdString(KortsteDecimaal(Grafiek.GrafP)));
    ZetPijlHints(SchuifEdit->text());
    SchrijfSoort(G);
    // Thema is changed below to choose the form of the formula and must be put back before
    // FormPaint.
    const int32_t soort = G.Thema;
    // Each worked-out theme comes directly after its basic form, so one less gives the form to
    // write first.
    if (soort == kRechteLijnUit || soort == kParaboolUit)
        G.Thema -= 1;
    Bitmap& bord = G.TekstBord;
    bord.font.bold = false;
    bord.brush.style = BrushStyle::Clear;
    G.ZetPositie(kKolom, kRegelFormuleKop);
    G.Schrijf(QStringLiteral("De formule is :"), kBlauw);
    SchrijfFormule(G, G.Thema, Grafiek, kFormuleKolom, int32_t(Round(kRegelFormule * G.RegelHoogte)), kBlauw,
        Grafiek.GrafB, Grafiek.GrafA, Grafiek.GrafP);
    TekenGrafiek(G, Grafiek, GrafLijn::Vol, kGrafiekBlauw);
    // Only the straight line and the parabola get a second, worked-out formula; with other themes
    // this part is skipped.
    if (G.Thema == kRechteLijn || G.Thema == kParabool) {
        G.ZetPositie(kKolom, kRegelUitKop);
        G.Schrijf(QStringLiteral("Of uitgewerkt :   "), kZwart);
        G.Thema += 1;
        SchrijfFormule(G, G.Thema, Grafiek, kFormuleKolom, int32_t(Round(kRegelUit * G.RegelHoogte)), kZwart,
            Grafiek.GrafB, Grafiek.GrafA, Grafiek.GrafP);
    }
    G.Thema = soort;
    setFormHint(kSchuifPanelHint);
    FormPaint();
}

void TGrafScherm::Verschuif(Richting richting)
{
    // The arrows take no focus, so an amount typed just before has not been checked yet.
    int32_t n = 0;
    if (!LeesGeheel(SchuifEdit->text().toStdString(), n)) {
        showMessage(this, MessageKind::Error, kSchuifFout);
        SchuifEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool verticaal = richting == Richting::Boven || richting == Richting::Beneden;
    // GrafB holds the vertical shift and GrafA the horizontal one.
    const long long oud = verticaal ? Grafiek.GrafB : Grafiek.GrafA;
    // The amount is widened before the minus sign, so that even the lowest int32_t can be negated.
    // A negative amount reverses the arrow: -2 with the upward button moves the graph down.
    const long long stap = (richting == Richting::Boven || richting == Richting::Rechts) ? n : -(long long)n;
    const long long nieuw = oud + stap;
    // The test is on the new position, not on the step: from 8, a shift of 3 to the right gives 11
    // and is refused, to the left it gives 5. After a refusal nothing has been drawn or changed.
    if (nieuw < -kGrens || nieuw > kGrens) {
        showMessage(this, MessageKind::Error, kBuitenBeeld);
        return;
    }
    // Grafiek still has the old values here, so this draws the trail on the place the graph is
    // about to leave.
    TekenGrafiek(G, Grafiek, GrafLijn::Gestreept, kSpoorGroen);
    if (verticaal)
        Grafiek.GrafB = int32_t(nieuw);
    else
        Grafiek.GrafA = int32_t(nieuw);
    ToonDemoStand();
}

bool TGrafScherm::SchuifEditExit(QWidget* next)
{
    // On the way to Eind, Schoon or Help, or with the panel hidden, the amount is not checked, so
    // a wrong entry cannot hold the user in the field.
    if (!SchuifPanel->isVisible() || next == Eind || next == SchoonButton || next == HelpButton)
        return true;
    int32_t n = 0;
    const QString tekst = SchuifEdit->text();
    if (!LeesGeheel(tekst.toStdString(), n)) {
        showMessage(this, MessageKind::Error, kSchuifFout);
        SchuifEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    ZetPijlHints(tekst);
    if (n > kMaxAantal || n < -kMaxAantal) {
        showMessage(this, MessageKind::Error, kSchuifFout);
        SchuifEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void TGrafScherm::PButtonClick()
{
    // Nothing changes yet: the new p is read when the field is left, in PEditExit.
    setFormHint(QStringLiteral("Geef de waarde voor p in"));
    focusForClick(PEdit);
}

bool TGrafScherm::PEditExit(QWidget* next)
{
    if (!SchuifPanel->isVisible() || next == Eind || next == SchoonButton || next == HelpButton)
        return true;
    const std::optional<Invoer> invoer
        = LeesGetalInvoer(PEdit->text().toStdString(), InvoerVariant::Standaard);
    // Unreadable input and input without a fraction both become 0, a value the next test refuses
    // anyway.
    const double v = invoer && invoer->HeeftBreuk() ? invoer->waarde : 0;
    // Doubling must give a whole number: 2.5 gives 5 and passes, 0.75 gives 1.5 and fails. Halves
    // are exact in a double, so comparing with == is sound.
    const bool toegestaan = v != 0 && std::fabs(v) <= 3 && 2 * v == std::floor(2 * v);
    if (!toegestaan) {
        showMessage(this, MessageKind::Error, kPFout);
        PEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    TekenGrafiek(G, Grafiek, GrafLijn::Gestreept, kSpoorGroen);
    Grafiek.GrafP = v;
    // The pointer is certain to be filled here, since a missing input gave 0 and was refused. The
    // fraction is stored with the decimal value so that both describe the same p.
    Grafiek.GrafPBreuk = Normaliseer(invoer->breuk);
    ToonDemoStand();
    return true;
}

void TGrafScherm::SchoonButtonClick()
{
    // The exit check lets this button through with a wrong amount still in the field, so the field
    // gets a valid one before going on.
    SchuifEdit->setText(QStringLiteral("1"));
    ContinueButtonClick();
}

} // namespace tessar
