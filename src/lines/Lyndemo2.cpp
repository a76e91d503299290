/*
 * Walks the pupil through deriving a line's formula, one step per press of Doorgaan. FormActivate
 * prepares the shared text board and plane and picks the opening step from the screen's Tag; each
 * step writes its text, draws its part and names its successor through Volgende, so the script is
 * a chain rather than a loop. Steps 0 and 1 begin a pass with example data or with typed data,
 * both kept in the same members, which lets step 10 and the method steps serve either kind. The
 * exit checks of the fields fill those members, and BerekenSnijHoogte must have run before step 16
 * writes the final formula. FormClose hands the shared board back.
 */
#include "lines/Lyndemo2.h"

#include "lines/Lijnen1.h"
#include "math/drawing/Typeset.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "screens/Gedeeld.h"
#include "screens/Modi.h"
#include "screens/Navigatie.h"
#include "screens/Startgegevens.h"

#include <QApplication>

#include <cmath>

namespace tessar {

namespace {
const QString kCoordinaatHint
    = QStringLiteral("Gehele waarde van -10 t/m 10|Vul hele waarde van -10 t/m 10 in.");
const QString kRcHint
    = QStringLiteral("Voor de RC zijn breuken toegestaan|Voor de RC zijn breuken toegestaan!");
const QString kSchermHint = QStringLiteral("Druk ENTER voor vervolg|Druk ENTER voor vervolg");
// The widest line of the screen's texts, which fixes the text font.
const QString kBreedsteRegel = QStringLiteral("Bij loodrechte stand van 2 lijnen ....");
} // namespace

TLijnDemo2::TLijnDemo2(TOmgeving& omgeving)
    : TLijnDemoBasis(omgeving, QStringLiteral("Demonstratie: formule onbekend; y-as methode"))
{
    setObjectName(QStringLiteral("LijnDemo2"));

    MaakTekstBox(5, 5, 220, 349, Font { .pixelSize = 17 });
    MaakGrafiekBox(230, 5, 401, 401);
    MaakDrukToets(5, 362, 215, 31);

    BouwInvoer();
    BouwStatusBalk(20);
    PasSchermAan();
    DemoIndeling();
    // Needs BouwInvoer to have run, since it reads the labels and fields made there. It stands
    // after the layout calls because it measures the label's font and position as they are at that
    // moment.
    PlaatsInvoerVelden();

    // The text font: the box's font, smaller until the widest line fits.
    QFont f = TekstBox->font();
    // The search works on a one-pixel scratch bitmap, so G.TekstBord keeps its font until
    // FormActivate. Only the size is taken over from the result, and it never goes below 6 pixels,
    // even if the line is still too wide then.
    tekstFont_ = Font { .name = f.family(), .pixelSize = f.pixelSize(), .colour = kZwart };
    Bitmap meten(1, 1);
    meten.font = tekstFont_;
    while (meten.textWidth(kBreedsteRegel) + 2 > TekstBox->width() && meten.font.pixelSize > 6)
        --meten.font.pixelSize;
    tekstFont_.pixelSize = meten.font.pixelSize;

    TekstBox->setSource(&G.TekstBord);
    setFormHint(kSchermHint);
    // Reading order: the fields at the top of the text column, then Doorgaan below it.
    setTabOrder(RcEdit, DrukToets);
}

void TLijnDemo2::BouwInvoer()
{
    InputBox1 = new QGroupBox(this);
    InputBox1->setObjectName(QStringLiteral("InputBox1"));
    place(InputBox1, 5, 5, 215, 78);
    const Font veldFont { .pixelSize = 17 };

    auto label = [&](const char* naam, const QString& tekst, int x, int y, int w) {
        auto* l = new QLabel(tekst, InputBox1);
        l->setObjectName(QString::fromLatin1(naam));
        place(l, x, y, w, 26);
        setDesignFont(l, veldFont);
        return l;
    };
    auto veld = [&](const char* naam, const QString& hint) {
        auto* e = new Edit(InputBox1);
        e->setObjectName(QString::fromLatin1(naam));
        place(e, 0, 0, 50, 26);
        setDesignFont(e, veldFont);
        setHint(e, hint);
        return e;
    };
    ALabel = label("ALabel", QStringLiteral("A (          ,          )"), 8, 12, 200);
    BLabel = label("BLabel", QStringLiteral("B (          ,          )"), 8, 44, 200);
    // RCLabel shares its row with BLabel, just as RcEdit shares it with the two B fields.
    // FormActivate shows one set and hides the other.
    RCLabel = label("RCLabel", QStringLiteral("RC"), 8, 44, 34);
    LoodlijnLabel = label("LoodlijnLabel", QStringLiteral("loodlijn"), 134, 44, 78);
    setDesignFont(LoodlijnLabel, Font { .pixelSize = 17, .bold = true, .colour = kRood });
    setTextColour(LoodlijnLabel, kRood);
    AxEdit = veld("AxEdit", kCoordinaatHint);
    AyEdit = veld("AyEdit", kCoordinaatHint);
    BxEdit = veld("BxEdit", kCoordinaatHint);
    ByEdit = veld("ByEdit", kCoordinaatHint);
    RcEdit = veld("RcEdit", kRcHint);
    place(RcEdit, 44, 44, 86, 26);

    // Each handler keeps the address of the member it fills, so a checked value lands directly in
    // Ax, Ay, Bx or By. The edits must exist before this is called, because the pointer is
    // captured by value.
    const auto coordinaat = [this](Edit* e, int32_t* waarde) {
        MaakCoordinaatVeld(
            *this, e, [this, e, waarde](QWidget* volgende) { return CoordinaatExit(e, *waarde, volgende); });
        setEnterHandler(e, [this] { setFormHint(QStringLiteral("|Vul gehele waarde van -10 t/m 10 in.")); });
    };
    coordinaat(AxEdit, &Ax);
    coordinaat(AyEdit, &Ay);
    coordinaat(BxEdit, &Bx);
    coordinaat(ByEdit, &By);

    MaakGetalVeld(*this, RcEdit, [this](QWidget* volgende) { return RcEditExit(volgende); });
    setEnterHandler(RcEdit, [this] { setFormHint(QStringLiteral("|Voor de RC zijn breuken toegestaan!")); });
    InputBox1->hide();
}

void TLijnDemo2::PlaatsInvoerVelden()
{
    // The coordinate fields lie over the blanks of "A (          ,          )", each row measured
    // with its own letter.
    const QFontMetrics fm(ALabel->font());
    const int blanco = fm.horizontalAdvance(QStringLiteral("          "));
    const int h = AxEdit->height();
    for (auto [x, y, rij] :
        { std::tuple { AxEdit, AyEdit, ALabel }, std::tuple { BxEdit, ByEdit, BLabel } }) {
        const QString tekst = rij->text();
        // One past the character found, so that left() includes it. In "A (" the bracket has index
        // 2, which gives 3, and the field starts right after the width of those three characters.
        const int haakje = int(tekst.indexOf(QLatin1Char('('))) + 1;
        const int komma = int(tekst.indexOf(QLatin1Char(','))) + 1;
        x->setGeometry(rij->x() + fm.horizontalAdvance(tekst.left(haakje)), rij->y(), blanco, h);
        y->setGeometry(rij->x() + fm.horizontalAdvance(tekst.left(komma)), rij->y(), blanco, h);
    }
}

// Takes the help page of the demonstration last chosen on the selection screen, and the general
// LijnDemo page when nothing was chosen. The cast is unchecked: the screen registered as
// LijnScherm1 has to be a TLijnScherm1.
THelpContext TLijnDemo2::HelpContext() const
{
    const auto& kiezer = static_cast<const TLijnScherm1&>(Navigatie.Scherm(SchermId::LijnScherm1));
    const TDemoKeuze* keuze = kiezer.LaatsteKeuze();
    return keuze ? keuze->help : THelpContext::LijnDemo;
}

// The tests run from the highest threshold down, and that order matters because each one only
// checks a lower bound. Tag 60 fails the test for 100 and stops at Schuif; Tag 101 still counts as
// TweePunten.
TLijnDemo2::Methode TLijnDemo2::HuidigeMethode() const
{
    if (Tag >= modus::kTweePunten)
        return Methode::TweePunten;
    if (Tag >= modus::kSchuif)
        return Methode::Schuif;
    if (Tag >= modus::kLoodlijn)
        return Methode::Loodlijn;
    if (Tag >= modus::kInvul)
        return Methode::Invul;
    return Methode::YAs;
}

void TLijnDemo2::FormActivate()
{
    setFormHint(kSchermHint);
    GrafiekBox->setSource(&G.GrafiekBord, QPoint(G.GrafiekLinks, G.GrafiekBoven));
    NieuwVlak(G);
    // The lines of this screen are spaced by its own text font; closing gives the board back.
    G.TekstBord.font = tekstFont_;
    // Measured after the font is set, because Regel and the starting positions below count in this
    // height.
    G.RegelHoogte = G.TekstBord.textHeight(QStringLiteral("yl"));
    WisTekstBord(G);
    InputBox1->hide();
    Focus(DrukToets);
    ResetWaarden();

    // The upper bound keeps the word away from the shift method (60) and the two-points method
    // (100), which also lie above kLoodlijn.
    LoodlijnLabel->setVisible(Tag >= modus::kLoodlijn && Tag <= 50);
    const bool tweePunten = Tag >= modus::kTweePunten;
    BLabel->setVisible(tweePunten);
    BxEdit->setVisible(tweePunten);
    ByEdit->setVisible(tweePunten);
    RCLabel->setVisible(!tweePunten);
    RcEdit->setVisible(!tweePunten);

    const int rh = G.RegelHoogte;
    auto kop = [this](int y, const QString& tekst) {
        int x = 2;
        SchrijfTekst(x, y, tekst, kZwart, G.TekstBord);
    };
    switch (HuidigeMethode()) {
    case Methode::YAs:
    case Methode::Invul:
    case Methode::Schuif: {
        Groter(1);
        Vet(true);
        kop(10, QStringLiteral("    Eerst een voorbeeld"));
        const Methode m = HuidigeMethode();
        kop(10 + rh,
            m == Methode::YAs         ? QStringLiteral("    van de y-as methode:")
                : m == Methode::Invul ? QStringLiteral("    van de invul-methode:")
                                      : QStringLiteral("    van de schuifmethode:"));
        G.TekstX = 2;
        // The heading takes two lines, at 10 and 10 + rh, and the script's text starts half a line
        // lower. With rh = 20 these are 10, 30 and 60.
        G.TekstY = 10 + int(Round(2.5 * rh));
        // Step 0 fills in the example data itself, so these three methods start without the input
        // box.
        Volgende(0);
        NormaleLetter();
        break;
    }
    case Methode::Loodlijn:
        Groter(1);
        Vet(true);
        kop(10, QStringLiteral("   Eerst iets ontdekken:"));
        NormaleLetter();
        G.TekstX = 5;
        G.TekstY = 10 + int(Round(1.4 * rh));
        Volgende(30);
        break;
    case Methode::TweePunten:
        // This method has no heading of its own: its first step is performed at once, as if
        // Doorgaan had been pressed, and the refreshes below are skipped.
        Volgende(70);
        DrukToetsClick();
        return;
    }
    TekstBox->refresh();
    GrafiekBox->refresh();
}

void TLijnDemo2::FormClose()
{
    // The boards get back the font the other screens expect.
    G.TekstBord.font = Start.KnopFont;
    // The assignment above copies the whole font, colour included, so black has to be set after
    // it. The line height follows the font and is measured again last.
    G.TekstBord.font.colour = kZwart;
    G.RegelHoogte = G.TekstBord.textHeight(QStringLiteral("y1"));
}

void TLijnDemo2::HelpButtonClick()
{
    ToonHelp(HelpContext(), [this] {
        if (DrukToets->isVisible())
            Focus(DrukToets);
    });
}

// Clears what an earlier run left in the members. The slopes get kGeenBreuk because HellingIsBreuk
// looks only at Noemer: 0 there means that the decimal in Rc counts.
void TLijnDemo2::ResetWaarden()
{
    Ax = Ay = Bx = By = 0;
    Rc = 0;
    RcBreuk = kGeenBreuk;
    AxRc = TBreuk {};
    AxRcWaarde = 0;
    SnijHoogte = TBreuk {};
    LoodRc = 0;
    LoodRcBreuk = kGeenBreuk;
}

// ---- The script ----

// Each method's steps go from its own first number on: 0-2 and 10, 16 shared, 11-15 the y-axis,
// 21-24 fill-in, 30-51 point and perpendicular, 61-63 shift, 70-77 two points.
const TLijnDemoBasis::Stap<TLijnDemo2> TLijnDemo2::kScript[] = {
    { 0, &TLijnDemo2::Stap0 },
    { 1, &TLijnDemo2::Stap1 },
    { 2, &TLijnDemo2::Stap2 },
    { 10, &TLijnDemo2::Stap10 },
    { 11, &TLijnDemo2::Stap11 },
    { 12, &TLijnDemo2::Stap12 },
    { 13, &TLijnDemo2::Stap13 },
    { 14, &TLijnDemo2::Stap14 },
    { 15, &TLijnDemo2::Stap15 },
    { 16, &TLijnDemo2::Stap16 },
    { 21, &TLijnDemo2::Stap21 },
    { 22, &TLijnDemo2::Stap22 },
    { 23, &TLijnDemo2::Stap23 },
    { 24, &TLijnDemo2::Stap24 },
    { 30, &TLijnDemo2::Stap30 },
    { 31, &TLijnDemo2::Stap31 },
    { 32, &TLijnDemo2::Stap32 },
    { 33, &TLijnDemo2::Stap33 },
    { 34, &TLijnDemo2::Stap34 },
    { 35, &TLijnDemo2::Stap35 },
    { 36, &TLijnDemo2::Stap36 },
    { 37, &TLijnDemo2::Stap37 },
    { 38, &TLijnDemo2::Stap38 },
    { 41, &TLijnDemo2::Stap41 },
    { 42, &TLijnDemo2::Stap42 },
    { 43, &TLijnDemo2::Stap43 },
    { 44, &TLijnDemo2::Stap44 },
    { 50, &TLijnDemo2::Stap50 },
    { 51, &TLijnDemo2::Stap51 },
    { 61, &TLijnDemo2::Stap61 },
    { 62, &TLijnDemo2::Stap62 },
    { 63, &TLijnDemo2::Stap63 },
    { 70, &TLijnDemo2::Stap70 },
    { 71, &TLijnDemo2::Stap71 },
    { 72, &TLijnDemo2::Stap72 },
    { 75, &TLijnDemo2::Stap75 },
    { 76, &TLijnDemo2::Stap76 },
    { 77, &TLijnDemo2::Stap77 },
};

bool TLijnDemo2::VoerStapUit(int nummer) { return VoerUit(kScript, nummer); }

// Points the script at the start of a pass: 70 for two points, 1 for the methods that type a point
// and a slope.
void TLijnDemo2::GeenStap() { Volgende(HuidigeMethode() == Methode::TweePunten ? 70 : 1); }

// ---- Writing helpers ----

void TLijnDemo2::Regel(double k, int kolom)
{
    // k may be a fraction of a line, while kolom is a pixel position and not a character count.
    // Regel(1.5, 2) with a line height of 20 moves the text 30 pixels down and to x = 2.
    G.TekstY += int(Round(k * G.RegelHoogte));
    G.TekstX = kolom;
}

// Undoes both Groter and Vet. Font name and colour stay as they are.
void TLijnDemo2::NormaleLetter()
{
    G.TekstBord.font.pixelSize = tekstFont_.pixelSize;
    G.TekstBord.font.bold = false;
    G.TekstBord.font.italic = false;
}

// Works out b = Ay - rc * Ax. For A (2,3) and rc 4/7, AxRc is 8/7 and SnijHoogte 3 - 8/7 = 13/7. A
// product with Noemer 0 gets its value from the decimals instead. With a decimal slope AxRc and
// SnijHoogte are not touched, so callers must ask HellingIsBreuk before reading them.
void TLijnDemo2::BerekenSnijHoogte()
{
    if (HellingIsBreuk()) {
        AxRc = GetalMaalBreuk(Ax, RcBreuk);
        AxRcWaarde = AxRc.Noemer != 0 ? BreukWaarde(AxRc) : Rc * Ax;
        SnijHoogte = BreukMin(GetalAlsBreuk(Ay), AxRc);
    } else {
        AxRcWaarde = Rc * Ax;
    }
}

// Does nothing during the worked example, where the box is hidden and the text simply runs on. In
// a pass with typed data it wipes the introduction and starts the text under the box: top 2,
// height 78, afstand 0.35 and line height 20 give 2 + 78 + 7 = 87.
void TLijnDemo2::TekenInvoerBoven(double afstand)
{
    if (!InputBox1->isVisible())
        return;
    WisTekstBord(G);
    InputBox1->move(InputBox1->x(), 2);
    G.TekstY = InputBox1->y() + InputBox1->height() + int(Round(afstand * G.RegelHoogte));
}

// ---- Shared steps ----

void TLijnDemo2::Stap0()
{
    Schrijf(QStringLiteral("Lijn m door "), kBlauw);
    Schrijf(QStringLiteral("A (2,3) "), kRood);
    Schrijf(QStringLiteral(" met  "), kBlauw);
    Schrijf(QStringLiteral("rc = "), kRood);
    G.TekstX
        = TekenBreukTekst(QStringLiteral("4"), QStringLiteral("7"), G.TekstBord, G.TekstX, G.TekstY, kRood);
    Schrijf(QStringLiteral(" ."), kBlauw);
    Regel(1.5, 2);
    Ax = 2;
    Ay = 3;
    // Stores the example in the members that typed input would fill, both as a fraction and as a
    // decimal (about 0.571). That is why the script can go straight to step 10, past the steps
    // that ask for data.
    LeesBreuk("0 4/7", RcBreuk);
    Rc = BreukWaarde(RcBreuk);
    Volgende(10);
}

// Starts a pass with the pupil's own data. The values go back to zero here, which matches the "0"
// that step 2 puts in the fields, so a field left alone and its member agree.
void TLijnDemo2::Stap1()
{
    WisTekstBord(G);
    NormaleLetter();
    SchrijfIntroductie();
    Regel(1.5, 2);
    InputBox1->hide();
    NieuwVlak(G);
    Ax = Ay = 0;
    Rc = 0;
    RcBreuk = kGeenBreuk;
    Volgende(2);
}

void TLijnDemo2::Stap2()
{
    // The box is a child of the form and not of TekstBox, so the height of the text box is added
    // to the position on the board. It overlaps TekstBox, hence the raise().
    InputBox1->move(InputBox1->x(), TekstBox->y() + G.TekstY);
    AxEdit->setText(QStringLiteral("0"));
    AyEdit->setText(QStringLiteral("0"));
    RcEdit->setText(QStringLiteral("0"));
    InputBox1->show();
    InputBox1->raise();
    Focus(AxEdit);
    Volgende(10);
}

void TLijnDemo2::Stap10()
{
    // Makes room for the text first, since this may wipe the board and change TekstY. Then the
    // plane is emptied, so A and the line stand alone on it.
    TekenInvoerBoven(0.35);
    G.TekstX = 2;
    NieuwVlak(G);
    G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, Ax, Ay);
    switch (HuidigeMethode()) {
    case Methode::Loodlijn:
        // Kept apart because the typed slope belongs to the perpendicular here; drawing a line
        // through A with it would be wrong. The other methods draw at once, with intercept Ay - Rc
        // * Ax.
        Stap10Loodlijn();
        return;
    case Methode::YAs:
    case Methode::TweePunten:
        G.vlak.TekenLijn(G.GrafiekBord, G.vlak.KleurNr, Rc, Ay - Rc * Ax);
        Volgende(11);
        return;
    case Methode::Invul:
        G.vlak.TekenLijn(G.GrafiekBord, G.vlak.KleurNr, Rc, Ay - Rc * Ax);
        Volgende(21);
        return;
    case Methode::Schuif:
        G.vlak.TekenLijn(G.GrafiekBord, G.vlak.KleurNr, Rc, Ay - Rc * Ax);
        Volgende(61);
        return;
    }
}

void TLijnDemo2::Stap16()
{
    // Reads AxRcWaarde and SnijHoogte, so a pass with a slope other than 0 has to go through
    // BerekenSnijHoogte first.
    Vet(true);
    Schrijf(HuidigeMethode() == Methode::Schuif ? QStringLiteral("Uitwerken geeft dan:")
                                                : QStringLiteral("De formule wordt dus:"),
        kZwart);
    Vet(false);
    Regel(1.75, 10);
    Groter(1);
    Schrijf(QStringLiteral(" y = "), kBlauw);
    // A horizontal line has no x term and its constant is simply Ay.
    if (Rc == 0) {
        Schrijf(QStringLiteral(" ") + Heel(Ay), kBlauw);
    } else if (HellingIsBreuk()) {
        SchrijfBreuk(G, RcBreuk, kBlauw);
        Schrijf(Ay - AxRcWaarde >= 0 ? QStringLiteral(" x + ") : QStringLiteral(" x - "), kBlauw);
        SchrijfBreuk(G, AbsBreuk(SnijHoogte), kBlauw);
    } else {
        // The sign is written as part of the text and the number without it, so a minus never
        // appears twice. Rc 0.5 with A (2,-3) gives b = -3 - 1 = -4, written as " x - " and then
        // 4.
        const double b = Ay - AxRcWaarde;
        Schrijf(Getal(Rc), kBlauw);
        Schrijf(b >= 0 ? QStringLiteral(" x + ") : QStringLiteral(" x - "), kBlauw);
        Schrijf(Getal(std::fabs(b)), kBlauw);
    }
    NormaleLetter();
    Schrijf(QStringLiteral(" ."), kZwart);
    if (HuidigeMethode() == Methode::TweePunten) {
        // This is the screen's own Tag, not the step number. 101 differs from the starting value
        // 100 but still selects the two-points method.
        Tag = 101;
        Volgende(70);
    } else {
        Volgende(1);
    }
}

// ---- The fields ----

Edit* TLijnDemo2::VolgendVeld(Edit* veld) const
{
    // Enter runs through the fields as Ax, Ay and then either Bx, By or Rc, depending on the
    // method. Any other field leads back to Ax.
    if (veld == AxEdit)
        return AyEdit;
    if (veld == AyEdit)
        return Tag >= modus::kTweePunten ? BxEdit : RcEdit;
    if (veld == BxEdit)
        return ByEdit;
    return AxEdit;
}

// Returns whether the field may be left. volgende is the widget that gets the focus, the field
// itself on Enter, and may be null. The end and help buttons are let through unchecked, so
// unfinished input never holds the pupil back.
bool TLijnDemo2::CoordinaatExit(Edit* veld, int32_t& waarde, QWidget* volgende)
{
    if (stil_ || volgende == Eind || volgende == HelpButton)
        return true;
    // Zeroed before reading, so a refused text leaves 0 and not the previous value.
    waarde = 0;
    const std::optional<int32_t> v = LeesCoordinaat(veld->text());
    if (!v) {
        Weiger(veld, QStringLiteral("Foutieve invoer!"), kUitlegCoordinaat);
        return false;
    }
    // The bounds themselves are accepted: 10 and -10 pass, 11 is refused with a message of its
    // own.
    if (*v > 10 || *v < -10) {
        Weiger(veld, QStringLiteral("Waarde tussen -10 en 10!"));
        return false;
    }
    waarde = *v;
    if (volgende && !InputBox1->isAncestorOf(volgende))
        setFormHint(QStringLiteral("Druk een ENTER voor vervolg|Druk ENTER voor vervolg"));
    // Enter in the last field goes on with the demonstration, as leaving it towards Doorgaan.
    if (volgende == DrukToets || (volgende == veld && veld == ByEdit))
        return NaarDrukToets();
    // ByEdit has already returned above, so only Ax, Ay and Bx get here.
    if (volgende == veld)
        Focus(VolgendVeld(veld));
    return true;
}

// Follows the pattern of CoordinaatExit, but without a range check. A refused text leaves slope 0
// and no fraction.
bool TLijnDemo2::RcEditExit(QWidget* volgende)
{
    if (stil_ || volgende == Eind || volgende == HelpButton)
        return true;
    Rc = 0;
    RcBreuk = kGeenBreuk;
    const std::optional<RcWaarde> rc = LeesRc(RcEdit->text());
    if (!rc) {
        Weiger(RcEdit, QStringLiteral("Foutieve invoer!"), kUitlegGetal);
        return false;
    }
    // Both forms are kept: the fraction for writing exactly, the decimal for drawing and for the
    // test on 0.
    RcBreuk = rc->breuk;
    Rc = rc->waarde;
    if (!rc->IsBreuk())
        Volgende(10);
    if (volgende && !InputBox1->isAncestorOf(volgende))
        setFormHint(QStringLiteral("Druk een ENTER voor vervolg|Druk ENTER voor vervolg"));
    // Enter in the last field goes on with the demonstration, as leaving it towards Doorgaan.
    if (volgende == DrukToets || volgende == RcEdit)
        return NaarDrukToets();
    return true;
}

} // namespace tessar
