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
#include <QScopedValueRollback>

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
    : TopicScherm(omgeving, QStringLiteral("Demonstratie: formule onbekend; y-as methode"))
{
    setObjectName(QStringLiteral("LijnDemo2"));

    TekstBox = new PaintBox(this);
    TekstBox->setObjectName(QStringLiteral("TekstBox"));
    place(TekstBox, 5, 5, 220, 349);
    setDesignFont(TekstBox, Font { .pixelSize = 17 });

    GrafiekBox = new PaintBox(this);
    GrafiekBox->setObjectName(QStringLiteral("GrafiekBox"));
    place(GrafiekBox, 230, 5, 401, 401);

    DrukToets = new TagKnop(QStringLiteral("&Doorgaan"), this);
    DrukToets->setObjectName(QStringLiteral("DrukToets"));
    place(DrukToets, 5, 362, 215, 31);
    setDesignFont(DrukToets, Font { .pixelSize = 17, .bold = true });
    DrukToets->setAutoDefault(true);
    connect(DrukToets, &QPushButton::clicked, this, [this] { DrukToetsClick(); });

    BouwInvoer();
    BouwStatusBalk(20);
    PasSchermAan();
    DemoIndeling(G, this, outerWidth(), TekstBox, GrafiekBox, DrukToets, StatusBalk);
    PlaatsInvoerVelden();

    // The text font: the box's font, smaller until the widest line fits.
    QFont f = TekstBox->font();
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
        const int haakje = int(tekst.indexOf(QLatin1Char('('))) + 1;
        const int komma = int(tekst.indexOf(QLatin1Char(','))) + 1;
        x->setGeometry(rij->x() + fm.horizontalAdvance(tekst.left(haakje)), rij->y(), blanco, h);
        y->setGeometry(rij->x() + fm.horizontalAdvance(tekst.left(komma)), rij->y(), blanco, h);
    }
}

int TLijnDemo2::HelpContext() const
{
    return Navigatie.Scherm(SchermId::LijnScherm1).Tag == modus::kKeuzeTweePunten ? 3 : 2;
}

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
    G.RegelHoogte = G.TekstBord.textHeight(QStringLiteral("yl"));
    WisTekstBord(G);
    InputBox1->hide();
    Focus(DrukToets);
    ResetWaarden();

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
        G.TekstY = 10 + int(Round(2.5 * rh));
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
    G.TekstBord.font.colour = kZwart;
    G.RegelHoogte = G.TekstBord.textHeight(QStringLiteral("y1"));
}

void TLijnDemo2::EindClick() { closeWith(1); }

void TLijnDemo2::HelpButtonClick()
{
    ToonHelp(HelpContext(), [this] {
        if (DrukToets->isVisible())
            Focus(DrukToets);
    });
}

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

// ---- The step engine ----

void TLijnDemo2::DrukToetsClick()
{
    VoerStappenUit(*DrukToets, meteenVerder_, [this](int stap) { VoerStapUit(stap); });
    TekstBox->refresh();
    GrafiekBox->refresh();
}

void TLijnDemo2::MeteenVerder(int stap)
{
    Volgende(stap);
    meteenVerder_ = true;
}

void TLijnDemo2::VoerStapUit(int stap)
{
    switch (stap) {
    case 0:
        Stap0();
        break;
    case 1:
        Stap1();
        break;
    case 2:
        Stap2();
        break;
    case 10:
        Stap10();
        break;
    case 11:
        Stap11();
        break;
    case 12:
        Stap12();
        break;
    case 13:
        Stap13();
        break;
    case 14:
        Stap14();
        break;
    case 15:
        Stap15();
        break;
    case 16:
        Stap16();
        break;
    case 21:
        Stap21();
        break;
    case 22:
        Stap22();
        break;
    case 23:
        Stap23();
        break;
    case 24:
        Stap24();
        break;
    case 30:
        Stap30();
        break;
    case 31:
        Stap31();
        break;
    case 32:
        Stap32();
        break;
    case 33:
        Stap33();
        break;
    case 34:
        Stap34();
        break;
    case 35:
        Stap35();
        break;
    case 36:
        Stap36();
        break;
    case 37:
        Stap37();
        break;
    case 38:
        Stap38();
        break;
    case 41:
        Stap41();
        break;
    case 42:
        Stap42();
        break;
    case 43:
        Stap43();
        break;
    case 44:
        Stap44();
        break;
    case 50:
        Stap50();
        break;
    case 51:
        Stap51();
        break;
    case 61:
        Stap61();
        break;
    case 62:
        Stap62();
        break;
    case 63:
        Stap63();
        break;
    case 70:
        Stap70();
        break;
    case 71:
        Stap71();
        break;
    case 72:
        Stap72();
        break;
    case 75:
        Stap75();
        break;
    case 76:
        Stap76();
        break;
    case 77:
        Stap77();
        break;
    default:
        // No such step: start a pass with own data.
        Volgende(HuidigeMethode() == Methode::TweePunten ? 70 : 1);
        break;
    }
}

// ---- Writing helpers ----

void TLijnDemo2::Regel(double k, int kolom)
{
    G.TekstY += int(Round(k * G.RegelHoogte));
    G.TekstX = kolom;
}

void TLijnDemo2::NormaleLetter()
{
    G.TekstBord.font.pixelSize = tekstFont_.pixelSize;
    G.TekstBord.font.bold = false;
    G.TekstBord.font.italic = false;
}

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
    LeesBreuk("0 4/7", RcBreuk);
    Rc = BreukWaarde(RcBreuk);
    Volgende(10);
}

void TLijnDemo2::Stap1()
{
    WisTekstBord(G);
    G.TekstX = G.TekstY = 10;
    NormaleLetter();
    Vet(true);
    Schrijf(QStringLiteral("Je mag zelf de gegevens"), kRood);
    Regel(1, 10);
    Schrijf(QStringLiteral("kiezen. "), kRood);
    Schrijf(QStringLiteral("Daarna komt het"), kZwart);
    Regel(1, 10);
    Schrijf(QStringLiteral("antwoord stap voor stap"), kZwart);
    Regel(1, 10);
    Schrijf(QStringLiteral("op het scherm."), kZwart);
    Vet(false);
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
    TekenInvoerBoven(0.35);
    G.TekstX = 2;
    NieuwVlak(G);
    G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, Ax, Ay);
    switch (HuidigeMethode()) {
    case Methode::Loodlijn:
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
    Vet(true);
    Schrijf(HuidigeMethode() == Methode::Schuif ? QStringLiteral("Uitwerken geeft dan:")
                                                : QStringLiteral("De formule wordt dus:"),
        kZwart);
    Vet(false);
    Regel(1.75, 10);
    Groter(1);
    Schrijf(QStringLiteral(" y = "), kBlauw);
    if (Rc == 0) {
        Schrijf(QStringLiteral(" ") + Heel(Ay), kBlauw);
    } else if (HellingIsBreuk()) {
        SchrijfBreuk(G, RcBreuk, kBlauw);
        Schrijf(Ay - AxRcWaarde >= 0 ? QStringLiteral(" x + ") : QStringLiteral(" x - "), kBlauw);
        SchrijfBreuk(G, AbsBreuk(SnijHoogte), kBlauw);
    } else {
        const double b = Ay - AxRcWaarde;
        Schrijf(Getal(Rc), kBlauw);
        Schrijf(b >= 0 ? QStringLiteral(" x + ") : QStringLiteral(" x - "), kBlauw);
        Schrijf(Getal(std::fabs(b)), kBlauw);
    }
    NormaleLetter();
    Schrijf(QStringLiteral(" ."), kZwart);
    if (HuidigeMethode() == Methode::TweePunten) {
        Tag = 101;
        Volgende(70);
    } else {
        Volgende(1);
    }
}

// ---- The fields ----

void TLijnDemo2::Focus(QWidget* w)
{
    QScopedValueRollback<bool> stil(stil_, true);
    w->setFocus(Qt::OtherFocusReason);
}

void TLijnDemo2::Weiger(Edit* veld, const QString& tekst, const QString& uitleg)
{
    showMessage(this, MessageKind::Error, tekst, uitleg);
    Focus(veld);
}

bool TLijnDemo2::NaarDrukToets()
{
    // Leaving a field towards Doorgaan performs the step here; the click that moved the focus
    // must then not perform a second one, so it is swallowed.
    Focus(DrukToets);
    DrukToetsClick();
    return false;
}

Edit* TLijnDemo2::VolgendVeld(Edit* veld) const
{
    if (veld == AxEdit)
        return AyEdit;
    if (veld == AyEdit)
        return Tag >= modus::kTweePunten ? BxEdit : RcEdit;
    if (veld == BxEdit)
        return ByEdit;
    return AxEdit;
}

bool TLijnDemo2::CoordinaatExit(Edit* veld, int32_t& waarde, QWidget* volgende)
{
    if (stil_ || volgende == Eind || volgende == HelpButton)
        return true;
    waarde = 0;
    const std::optional<int32_t> v = LeesCoordinaat(veld->text());
    if (!v) {
        Weiger(veld, QStringLiteral("Foutieve invoer!"), kUitlegCoordinaat);
        return false;
    }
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
    if (volgende == veld)
        Focus(VolgendVeld(veld));
    return true;
}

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
