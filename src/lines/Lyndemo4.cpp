/*
 * Runs a step-by-step lesson in which the pupil enters a point and a slope, sees the line drawn
 * and its formula worked out, and then varies one of the two with buttons. The step number lives
 * in DrukToets->Tag: fields set it on entry and exit, steps set their successor, and
 * DrukToetsClick carries on from it. Ax, Ay, rc and rcBreuk are shared by input, steps and
 * buttons, and rc and rcBreuk must change together. The choice buttons re-enter at step 10 on the
 * same plane, so earlier lines remain, while "Nieuw" starts again at step 1.
 */
#include "lines/Lyndemo4.h"

#include "math/drawing/Typeset.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "screens/Gedeeld.h"
#include "screens/Startgegevens.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tessar {

namespace {
const QString kPuntHint = QStringLiteral("Gehele waarde van -10 t/m 10|Vul hele waarde van -10 t/m 10 in.");
const QString kRcHint
    = QStringLiteral("Voor de RC zijn breuken toegestaan|Voor de RC zijn breuken toegestaan!");
const QString kSchermHint = QStringLiteral("Druk ENTER voor vervolg|Druk ENTER voor vervolg");
const QString kVervolgHint = QStringLiteral("Druk een ENTER voor vervolg|Druk ENTER voor vervolg");
const QString kPuntRij = QStringLiteral("A (          ,          )");

// Coordinates and fraction parts are computed in 64 bits and tested here before they are narrowed
// to the 32-bit fields.
bool PastIn32(long long v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}
} // namespace

// The order matters: the widgets are built at their design positions, then the layout is adapted
// to the screen, and after that the point fields are measured against the label's final font.
// Measuring earlier would place them beside the blanks.
TLijnDemo4::TLijnDemo4(TOmgeving& omgeving)
    : TLijnDemoBasis(omgeving, QStringLiteral("Demonstratie: formule onbekend; y-as methode"))
{
    setObjectName(QStringLiteral("LijnDemo4"));
    const Font gewoon { .pixelSize = 17 };
    const Font vet { .pixelSize = 17, .bold = true };

    MaakTekstBox(5, 5, 220, 349, gewoon);
    MaakGrafiekBox(230, 5, 401, 401);
    MaakDrukToets(5, 362, 215, 31);

    // The input panels start at the same spot and overlap; steps 2 and 5 move each one to its
    // place when it is needed.
    auto panel = [&](const char* naam, int h) {
        auto* pn = new Panel(this);
        pn->setObjectName(QString::fromLatin1(naam));
        place(pn, 5, 5, 215, h);
        return pn;
    };
    auto label = [&](QWidget* ouder, const QString& tekst, int x, int y, int w, const Font& f) {
        auto* l = new QLabel(tekst, ouder);
        place(l, x, y, w, 26);
        setDesignFont(l, f);
        // The disabled input panel stays readable above the worked answer.
        QPalette pal = l->palette();
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
        l->setPalette(pal);
        return l;
    };

    VastPuntPanel = panel("VastPuntPanel", 66);
    label(VastPuntPanel, QStringLiteral("lijnenbundel door"), 8, 4, 200, vet);
    label(VastPuntPanel, kPuntRij, 8, 34, 200, gewoon);
    AxEdit = PuntVeld(VastPuntPanel, "AxEdit", &Ax);
    AyEdit = PuntVeld(VastPuntPanel, "AyEdit", &Ay);

    VastRCPanel = panel("VastRCPanel", 66);
    label(VastRCPanel, QStringLiteral("lijnenbundel met"), 8, 4, 200, vet);
    label(VastRCPanel, QStringLiteral("RC"), 8, 34, 34, gewoon);
    RcEdit = RcVeld(VastRCPanel, "RcEdit");
    place(RcEdit, 46, 34, 100, 26);

    RcInputPanel = panel("RcInputPanel", 36);
    label(RcInputPanel, QStringLiteral("RC :"), 8, 5, 44, gewoon);
    RCInput = RcVeld(RcInputPanel, "RCInput");
    place(RCInput, 56, 5, 100, 26);

    PuntInputPanel = panel("PuntInputPanel", 36);
    label(PuntInputPanel, kPuntRij, 8, 5, 200, gewoon);
    AxInput = PuntVeld(PuntInputPanel, "AxInput", &Ax);
    AyInput = PuntVeld(PuntInputPanel, "AyInput", &Ay);

    auto keuze = [&](const char* naam) {
        auto* g = new QGroupBox(QStringLiteral("Maak een keuze"), this);
        g->setObjectName(QString::fromLatin1(naam));
        setDesignFont(g, Font { .pixelSize = 17, .bold = true, .colour = kRood });
        setTextColour(g, kRood);
        return g;
    };
    auto knop = [&](QGroupBox* g, const char* naam, const QString& tekst, int x, int y, int w) {
        auto* b = new QPushButton(tekst, g);
        b->setObjectName(QString::fromLatin1(naam));
        place(b, x, y, w, 28);
        setDesignFont(b, gewoon);
        setTextColour(b, kZwart);
        return b;
    };
    VastPuntGroupBox = keuze("VastPuntGroupBox");
    place(VastPuntGroupBox, 5, 250, 215, 100);
    KleinerRcButton = knop(VastPuntGroupBox, "KleinerRcButton", QStringLiteral("kleinere rc"), 6, 24, 99);
    GroterRcButton = knop(VastPuntGroupBox, "GroterRcButton", QStringLiteral("grotere rc"), 110, 24, 99);
    Schoon1Button = knop(VastPuntGroupBox, "Schoon1Button", QStringLiteral("Nieuw"), 6, 60, 203);

    VastRCGroupBox = keuze("VastRCGroupBox");
    place(VastRCGroupBox, 5, 220, 219, 130);
    // The right column is the wider one: "naar beneden" is the longest caption.
    RechtsButton = knop(VastRCGroupBox, "RechtsButton", QStringLiteral("naar rechts"), 5, 24, 97);
    LinksButton = knop(VastRCGroupBox, "LinksButton", QStringLiteral("naar links"), 104, 24, 110);
    BovenButton = knop(VastRCGroupBox, "BovenButton", QStringLiteral("naar boven"), 5, 58, 97);
    OnderButton = knop(VastRCGroupBox, "OnderButton", QStringLiteral("naar beneden"), 104, 58, 110);
    Schoon2Button = knop(VastRCGroupBox, "Schoon2Button", QStringLiteral("Nieuw"), 5, 92, 209);

    connect(GroterRcButton, &QPushButton::clicked, this, [this] { VeranderRc(true); });
    connect(KleinerRcButton, &QPushButton::clicked, this, [this] { VeranderRc(false); });
    connect(RechtsButton, &QPushButton::clicked, this, [this] { VerschuifPunt(1, 0); });
    connect(LinksButton, &QPushButton::clicked, this, [this] { VerschuifPunt(-1, 0); });
    connect(BovenButton, &QPushButton::clicked, this, [this] { VerschuifPunt(0, 1); });
    connect(OnderButton, &QPushButton::clicked, this, [this] { VerschuifPunt(0, -1); });
    connect(Schoon1Button, &QPushButton::clicked, this, [this] { SchoonButtonClick(); });
    connect(Schoon2Button, &QPushButton::clicked, this, [this] { SchoonButtonClick(); });

    BouwStatusBalk(20);
    PasSchermAan();
    DemoIndeling();

    // The point fields lie over the blanks of "A (          ,          )".
    for (auto [ax, ay] : { std::pair { AxEdit, AyEdit }, std::pair { AxInput, AyInput } }) {
        const QLabel* rij = nullptr;
        for (QLabel* l : ax->parentWidget()->findChildren<QLabel*>())
            if (l->text() == kPuntRij)
                rij = l;
        // The offsets are taken from the label text itself: the x field starts after "A (" and the
        // y field after the comma, each as wide as the ten blanks.
        const QFontMetrics fm(rij->font());
        const int blanco = fm.horizontalAdvance(QStringLiteral("          "));
        ax->setGeometry(
            rij->x() + fm.horizontalAdvance(QStringLiteral("A (")), rij->y(), blanco, rij->height());
        ay->setGeometry(rij->x() + fm.horizontalAdvance(QStringLiteral("A (          ,")), rij->y(), blanco,
            rij->height());
    }
    // The adapted size is kept because the steps enlarge the board's font for a while and need
    // this value to return to.
    tekstGrootte_ = TekstBox->font().pixelSize();
    TekstBox->setSource(&G.TekstBord);
    // Reading order: the input panels at the top of the text column, Doorgaan below them, then
    // the choice box that takes Doorgaan's place.
    setTabOrder(AyInput, DrukToets);
    setTabOrder(DrukToets, KleinerRcButton);
}

// Builds one coordinate field bound to waarde. AxEdit and AxInput both write to Ax, and AyEdit and
// AyInput to Ay, so the steps need not know which panel supplied the point.
Edit* TLijnDemo4::PuntVeld(QWidget* ouder, const char* naam, int32_t* waarde)
{
    auto* e = new Edit(ouder);
    e->setObjectName(QString::fromLatin1(naam));
    place(e, 40, 5, 50, 26);
    setDesignFont(e, Font { .pixelSize = 17 });
    setHint(e, kPuntHint);
    MaakCoordinaatVeld(
        *this, e, [this, e, waarde](QWidget* volgende) { return PuntExit(e, *waarde, volgende); });
    setEnterHandler(e, [this, e] {
        // On entry the field sets the step that Doorgaan should run once its value is in: 3 and 6
        // ask for y, 5 opens the second input, 9 draws. The comparison runs on focus, when the
        // constructor has already stored the field pointers.
        DrukToets->Tag = e == AxEdit ? 3 : e == AyEdit ? 5 : e == AxInput ? 6 : 9;
        setFormHint(QStringLiteral("|Vul gehele waarde van -10 t/m 10 in."));
    });
    return e;
}

// The slope counterpart of PuntVeld, without a position: the constructor places the two slope
// fields itself.
Edit* TLijnDemo4::RcVeld(QWidget* ouder, const char* naam)
{
    auto* e = new Edit(ouder);
    e->setObjectName(QString::fromLatin1(naam));
    setDesignFont(e, Font { .pixelSize = 17 });
    setHint(e, kRcHint);
    MaakGetalVeld(*this, e, [this, e](QWidget* volgende) { return RcExit(e, volgende); });
    setEnterHandler(e, [this, e] {
        DrukToets->Tag = e == RcEdit ? 5 : 9;
        setFormHint(QStringLiteral("|Voor de RC zijn breuken toegestaan!"));
    });
    return e;
}

// The hint changes just when focus leaves the first panel altogether. Moving from x to y inside
// VastPuntPanel keeps the field's own hint.
void TLijnDemo4::VerlaatPanel(Edit* veld, QWidget* volgende)
{
    QWidget* panel = veld->parentWidget();
    if ((panel == VastPuntPanel || panel == VastRCPanel) && volgende && !panel->isAncestorOf(volgende))
        setFormHint(kVervolgHint);
}

// Checks and stores a coordinate when focus is about to leave; false keeps the step from going on.
// The field itself as volgende means going on without another target, and is treated like
// Doorgaan.
bool TLijnDemo4::PuntExit(Edit* veld, int32_t& waarde, QWidget* volgende)
{
    // While stil_ is set a step is disabling or hiding the panel, and on the way to Eind the input
    // no longer matters; in both cases the text is not read.
    if (stil_ || volgende == Eind)
        return true;
    // Cleared before reading, so refused input leaves 0 and not the previous coordinate.
    waarde = 0;
    const std::optional<int32_t> v = LeesCoordinaat(veld->text());
    if (!v || *v > 10 || *v < -10) {
        // A readable number outside -10 to 10 gets the range message; text that is no coordinate
        // gets the general message with the explanation.
        Weiger(veld, v ? QStringLiteral("Waarde tussen -10 en 10!") : QStringLiteral("Foutieve invoer!"),
            v ? QString() : kUitlegCoordinaat);
        return false;
    }
    waarde = *v;
    VerlaatPanel(veld, volgende);
    const bool verder = volgende == DrukToets || volgende == veld;
    if (veld == AxEdit || veld == AxInput) {
        DrukToets->Tag = veld == AxEdit ? 3 : 6;
        if (verder) {
            // The y coordinate comes first; a click on Doorgaan that left x is no step yet.
            Focus(veld == AxEdit ? AyEdit : AyInput);
            return volgende == veld;
        }
        return true;
    }
    if (veld == AyEdit) {
        DrukToets->Tag = 5;
        NieuwVlak(G);
        G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, Ax, Ay);
    } else {
        DrukToets->Tag = 9;
        G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, Ax, Ay);
    }
    GrafiekBox->refresh();
    // The last field, as the slope field of the other bundle, goes on at once.
    if (verder && veld == AyInput)
        return NaarDrukToets();
    // The first panel does not go on by itself: focus moves to Doorgaan, and step 5 waits until
    // that is pressed.
    if (verder)
        Focus(DrukToets);
    return true;
}

// Works like PuntExit for the slope, storing both the value for drawing and the fraction for exact
// text. Refused input leaves both at zero.
bool TLijnDemo4::RcExit(Edit* veld, QWidget* volgende)
{
    if (stil_ || volgende == Eind)
        return true;
    rc = 0;
    rcBreuk = kGeenBreuk;
    const std::optional<RcWaarde> v = LeesRc(veld->text());
    if (!v) {
        Weiger(veld, QStringLiteral("Foutieve invoer!"), kUitlegGetal);
        return false;
    }
    rc = v->waarde;
    rcBreuk = v->breuk;
    VerlaatPanel(veld, volgende);
    // RcEdit is the first input of its bundle and leads to the point in step 5; RCInput is the
    // last one and leads to the drawing in step 9.
    DrukToets->Tag = veld == RcEdit ? 5 : 9;
    if (volgende == DrukToets || volgende == veld) {
        Focus(DrukToets);
        if (veld == RCInput) {
            // Doorgaan at once; the click that left the field must not make a second step.
            DrukToetsClick();
            return false;
        }
    }
    return true;
}

void TLijnDemo4::FormActivate()
{
    setFormHint(kSchermHint);
    GrafiekBox->setSource(&G.GrafiekBord, QPoint(G.GrafiekLinks, G.GrafiekBoven));
    G.toeval.SeedVanKlok();
    G.vlak.KleurNr = 1;
    G.TekstX = 2;
    G.TekstY = 10;
    Ax = Ay = 0;
    rc = 0;
    rcBreuk = kGeenBreuk;
    NieuwVlak(G);
    WisTekstBord(G);
    for (QWidget* w : std::initializer_list<QWidget*> {
             VastPuntPanel, VastRCPanel, RcInputPanel, PuntInputPanel, VastPuntGroupBox, VastRCGroupBox })
        w->hide();
    // The bundle's fixed part is asked first: the point with a variable slope, or the slope with a
    // variable point. The later steps use these three pointers, so they must be set before step 0
    // runs.
    invoerPanel_ = VastPunt() ? VastPuntPanel : VastRCPanel;
    tweedePanel_ = VastPunt() ? RcInputPanel : PuntInputPanel;
    keuzeBox_ = VastPunt() ? VastPuntGroupBox : VastRCGroupBox;
    DrukToets->show();
    Focus(DrukToets);
    // Step 0 is started as if Doorgaan were pressed, so the introduction appears without any
    // action by the pupil.
    DrukToets->Tag = 0;
    DrukToetsClick();
}

// 0 the introduction, 1 a new pass; 2-9 the input of the point and the slope; 10-12 the line and
// its formula.
const TLijnDemoBasis::Stap<TLijnDemo4> TLijnDemo4::kScript[] = {
    { 0, &TLijnDemo4::Stap0 },
    { 1, &TLijnDemo4::Stap1 },
    { 2, &TLijnDemo4::Stap2 },
    { 3, &TLijnDemo4::Stap3 },
    { 5, &TLijnDemo4::Stap5 },
    { 6, &TLijnDemo4::Stap6 },
    { 9, &TLijnDemo4::Stap9 },
    { 10, &TLijnDemo4::Stap10 },
    { 11, &TLijnDemo4::Stap11 },
    { 12, &TLijnDemo4::Stap12 },
};

bool TLijnDemo4::VoerStapUit(int nummer) { return VoerUit(kScript, nummer); }

// Clears values and field texts together, so that an untouched field showing "0" agrees with the
// stored zero.
void TLijnDemo4::Reset()
{
    Ax = Ay = 0;
    rc = 0;
    rcBreuk = kGeenBreuk;
    for (Edit* e : { AxEdit, AyEdit, AxInput, AyInput, RcEdit, RCInput })
        e->setText(QStringLiteral("0"));
}

void TLijnDemo4::Stap0()
{
    NieuwVlak(G);
    WisTekstBord(G);
    Reset();
    G.TekstBord.font.pixelSize = tekstGrootte_;
    SchrijfIntroductie();
    G.TekstX = 2;
    G.TekstY += int(Round(1.5 * G.RegelHoogte));
    Volgende(2);
}

// A new pass skips the introduction, clears plane and text and continues directly with the input.
void TLijnDemo4::Stap1()
{
    keuzeBox_->hide();
    NieuwVlak(G);
    WisTekstBord(G);
    Reset();
    G.TekstX = 10;
    G.TekstY = 5;
    MeteenVerder(2);
}

void TLijnDemo4::Stap2()
{
    invoerPanel_->move(invoerPanel_->x(), TekstBox->y() + G.TekstY);
    // Step 5 of an earlier pass left this panel disabled.
    invoerPanel_->setEnabled(true);
    invoerPanel_->show();
    invoerPanel_->raise();
    if (VastPunt()) {
        Focus(AxEdit);
        // A point takes two fields, so step 3 comes between them; a slope is one field and goes on
        // to step 5.
        Volgende(3);
    } else {
        Focus(RcEdit);
        Volgende(5);
    }
}

// The x coordinate of the fixed point is in; now y.
void TLijnDemo4::Stap3()
{
    Focus(AyEdit);
    Volgende(5);
}

// Closes the first input and opens the second. The first panel stays visible at the top, disabled,
// as a record of the fixed part.
void TLijnDemo4::Stap5()
{
    {
        // Disabling the panel takes the focus out of it: that is no exit to check.
        QScopedValueRollback<bool> stil(stil_, true);
        // Focus is moved by hand before the panel is disabled, while stil_ keeps the exit check
        // from judging a field the pupil did not leave.
        if (invoerPanel_->isAncestorOf(QApplication::focusWidget()))
            DrukToets->setFocus();
        invoerPanel_->setEnabled(false);
    }
    WisTekstBord(G);
    invoerPanel_->move(invoerPanel_->x(), G.Marge);
    // The text position moves to just below the first panel, so that the second panel placed from
    // it does not cover the first.
    G.TekstY = invoerPanel_->y() + invoerPanel_->height() + 2;
    NieuwVlak(G);
    if (VastPunt())
        G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, Ax, Ay);
    G.TekstX = 10;
    tweedePanel_->move(invoerPanel_->x(), TekstBox->y() + G.TekstY);
    tweedePanel_->setEnabled(true);
    tweedePanel_->show();
    tweedePanel_->raise();
    if (VastPunt()) {
        Focus(RCInput);
        Volgende(9);
    } else {
        Focus(AxInput);
        Volgende(6);
    }
}

// The x coordinate of the moved point is in; now y.
void TLijnDemo4::Stap6()
{
    Focus(AyInput);
    Volgende(9);
}

// Both data are in: a fresh plane, then the line at once.
void TLijnDemo4::Stap9()
{
    NieuwVlak(G);
    MeteenVerder(10);
}

// A fraction is typeset and returns the new TekstX, so that following text joins on; a decimal
// slope goes through the ordinary text route.
void TLijnDemo4::SchrijfRcTekst(const QColor& kleur)
{
    if (rcBreuk.Noemer != 0)
        G.TekstX = TekenBreuk(rcBreuk, G.TekstBord, G.TekstX, G.TekstY, kleur);
    else
        Schrijf(Getal(rc), kleur);
}

// Draws the point and line and starts the worked answer. It does not renew the plane: step 9 does
// that for a new pass, while the choice buttons come here directly and keep their earlier lines.
void TLijnDemo4::Stap10()
{
    G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, Ax, Ay);
    // The line is passed as slope and height on the y-axis. With slope 1/2 through A (4,3) that
    // height is 3 - 2 = 1.
    G.vlak.TekenLijn(G.GrafiekBord, G.vlak.KleurNr, rc, Ay - rc * Ax);
    {
        QScopedValueRollback<bool> stil(stil_, true);
        if (tweedePanel_->isAncestorOf(QApplication::focusWidget()))
            DrukToets->setFocus();
        tweedePanel_->hide();
    }
    // Derived from the first panel and not from the old TekstY, so the text starts at the same
    // height after typed input and after a choice button.
    G.TekstY = int(Round(0.5 * G.RegelHoogte)) + invoerPanel_->y() + invoerPanel_->height();
    G.TekstX = 10;
    G.TekstBord.font.pixelSize = tekstGrootte_ + 2;
    // The text names the part that varies, since the panel above still shows the fixed part.
    if (VastPunt()) {
        Schrijf(QStringLiteral("      rc = "), kBlauw);
        SchrijfRcTekst(kBlauw);
    } else {
        Schrijf(QStringLiteral(" Door punt A ( ") + Heel(Ax) + QStringLiteral(" , ") + Heel(Ay)
                + QStringLiteral(" ) :"),
            kBlauw);
    }
    G.TekstBord.font.pixelSize = tekstGrootte_;
    G.TekstX = 10;
    G.TekstY += 2 * G.RegelHoogte;
    Focus(DrukToets);
    Volgende(11);
}

void TLijnDemo4::Stap11()
{
    Schrijf(QStringLiteral("De Schuifformule wordt :"), kZwart);
    G.TekstY += int(Round(1.6 * G.RegelHoogte));
    G.TekstX = 10;
    Schrijf(QStringLiteral("   y = "), kZwart);
    if (rc != 0) {
        SchrijfRcTekst(kZwart);
        Schrijf(QStringLiteral(" ( x "), kZwart);
        // A negative coordinate turns the minus of x - Ax into a plus: Ax = -2 shows " + 2". The
        // value is widened before abs because the lowest 32-bit number has no positive counterpart
        // in 32 bits.
        Schrijf(Ax < 0 ? QStringLiteral(" + ") + Heel(std::abs((long long)Ax)) + QStringLiteral(") ")
                       : QStringLiteral(" - ") + Heel(Ax) + QStringLiteral(") "),
            kZwart);
        Schrijf(
            Ay < 0 ? QStringLiteral(" - ") + Heel(std::abs((long long)Ay)) : QStringLiteral(" + ") + Heel(Ay),
            kZwart);
    } else {
        Schrijf(QStringLiteral(" ") + Heel(Ay), kZwart);
    }
    G.TekstY += int(Round(1.8 * G.RegelHoogte));
    G.TekstX = 5;
    // Prepares the numbers for step 12. For A (3,1) and slope 1/2 the product is 3/2 and snijBreuk
    // is 1 - 3/2 = -1/2. If the product has no usable fraction, its value is taken from the
    // doubles.
    if (rcBreuk.Noemer != 0) {
        bool overloop = false;
        productBreuk = GetalMaalBreuk(Ax, rcBreuk, overloop);
        snijBreuk = BreukMin(GetalAlsBreuk(Ay, overloop), productBreuk, overloop);
        product = productBreuk.Noemer != 0 ? BreukWaarde(productBreuk) : rc * Ax;
    } else {
        product = rc * Ax;
    }
    Focus(DrukToets);
    Volgende(12);
}

void TLijnDemo4::Stap12()
{
    G.TekstBord.font.bold = true;
    Schrijf(QStringLiteral("Uitwerken geeft dan:"), kZwart);
    G.TekstBord.font.bold = false;
    G.TekstX = 10;
    G.TekstY += int(Round(1.75 * G.RegelHoogte));
    G.TekstBord.font.pixelSize = tekstGrootte_ + 1;
    Schrijf(QStringLiteral(" y = "), kBlauw);
    // The sign is decided once and printed as text, so the number behind it is shown without its
    // own. An intercept of -1/2 appears as " x - " followed by 1/2, and an intercept of 0 as plus
    // 0.
    const bool plus = Ay - product >= 0;
    if (rc != 0 && rcBreuk.Noemer != 0) {
        SchrijfRcTekst(kBlauw);
        Schrijf(plus ? QStringLiteral(" x + ") : QStringLiteral(" x - "), kBlauw);
        G.TekstX = TekenBreuk(AbsBreuk(snijBreuk), G.TekstBord, G.TekstX, G.TekstY, kBlauw);
    } else if (rc != 0) {
        Schrijf(Getal(rc) + (plus ? QStringLiteral(" x + ") : QStringLiteral(" x - "))
                + Getal(std::fabs(Ay - product)),
            kBlauw);
    } else {
        Schrijf(QStringLiteral(" ") + Heel(Ay), kBlauw);
    }
    G.TekstBord.font.pixelSize = tekstGrootte_;
    Schrijf(QStringLiteral(" ."), kZwart);

    keuzeBox_->move(keuzeBox_->x(), TekstBox->height() - keuzeBox_->height());
    keuzeBox_->setEnabled(true);
    keuzeBox_->show();
    keuzeBox_->raise();
    // Focus goes to "Nieuw" before Doorgaan is hidden. This step sets no successor: the button
    // pressed next decides between step 1 and step 10.
    Focus(VastPunt() ? Schoon1Button : Schoon2Button);
    DrukToets->hide();
}

void TLijnDemo4::SchoonButtonClick()
{
    DrukToets->show();
    G.TekstY = invoerPanel_->y();
    Volgende(1);
    DrukToetsClick();
}

// Clears the text but leaves the plane alone, then repeats steps 10 to 12 with the changed point
// or slope.
void TLijnDemo4::NieuwLijn()
{
    WisTekstBord(G);
    DrukToets->show();
    keuzeBox_->hide();
    Volgende(10);
    DrukToetsClick();
}

// The old line must be redrawn in its faded colour before Ax and Ay change, because it is computed
// from them. The limit of the input fields does not apply here, so the point may move past 10.
void TLijnDemo4::VerschuifPunt(int dx, int dy)
{
    // The old line stays in aqua; the new one comes in blue.
    G.vlak.TekenLijn(G.GrafiekBord, 6, rc, Ay - rc * Ax);
    G.vlak.KleurNr = 1;
    const long long x = (long long)Ax + dx;
    const long long y = (long long)Ay + dy;
    // Both coordinates are accepted or refused together. A refused move leaves the point as it
    // was, and the same line is drawn again.
    if (PastIn32(x) && PastIn32(y)) {
        Ax = int32_t(x);
        Ay = int32_t(y);
    }
    NieuwLijn();
}

// Groter means larger in value, not steeper: -1/2 goes to -3/10. As in VerschuifPunt, the old line
// is drawn before the slope changes.
void TLijnDemo4::VeranderRc(bool groter)
{
    G.vlak.TekenLijn(G.GrafiekBord, 6, rc, Ay - rc * Ax);
    G.vlak.KleurNr = 1;

    // Works on a copy, so a slope that cannot be turned into a fraction or does not fit leaves
    // rcBreuk and rc untouched.
    TBreuk b = rcBreuk;
    if (b.Noemer == 0) {
        bool overloop = false;
        b = BreukVanReeel(2, rc, overloop);
    }
    if (b.Noemer != 0) {
        // Exact in 64 bits; a slope whose step leaves the 32-bit fields stays as it is.
        long long t = ((long long)b.Geheel * b.Noemer + b.Teller) * (b.Teken < 0 ? -1 : 1);
        long long n = b.Noemer;
        // From size 2 on the step is 1 and the result is rounded to a whole number: 7/3 made
        // larger is 10/3, which becomes 3, and made smaller is 4/3, which becomes 1.
        if (std::fabs(BreukWaarde(b)) >= 2) {
            t = Round((long double)(groter ? t + n : t - n) / n);
            n = 1;
        } else {
            // One fifth is added or taken off over the denominator 5n. For 1 4/7 the fraction is
            // 11/7, and larger gives (55 + 7) / 35 = 62/35.
            t = groter ? 5 * t + n : 5 * t - n;
            n = 5 * n;
        }
        const long long teller = t < 0 ? -t : t;
        if (PastIn32(teller) && PastIn32(n)) {
            // The sign goes into its own field and the parts are positive again. rc is then
            // recalculated from this fraction, so the drawn line and the printed slope agree.
            rcBreuk = Normaliseer(TBreuk { t < 0 ? -1 : 1, 0, int32_t(teller), int32_t(n) });
            rc = BreukWaarde(rcBreuk);
        }
    }
    NieuwLijn();
}

} // namespace tessar
