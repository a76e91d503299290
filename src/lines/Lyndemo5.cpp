/*
 * Explains the angle of a line through the origin from its slope, first with a fixed example and
 * then with slopes the pupil types. The current step is held in DrukToets->Tag; the example joins
 * the common steps at 5, and the last step leads back to step 1 for another slope. DemoRCWaarde
 * drives the drawing and the calculation, while DemoRC holds the same slope as a fraction for the
 * text, with Noemer 0 when there is none. Apart from these steps, a clickable panel lays a tangent
 * picture over the plane until the lesson moves on.
 */
#include "lines/Lyndemo5.h"

#include "canvas/Kleuren.h"
#include "math/drawing/Typeset.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "screens/Gedeeld.h"
#include "screens/Startgegevens.h"

#include <QFileInfo>
#include <QMouseEvent>

#include <cmath>
#include <numbers>

namespace tessar {

namespace {

const QString kSchermHint = QStringLiteral("Druk ENTER voor vervolg|Druk ENTER voor vervolg");

// The "Tangens?" panel reacts to a click anywhere on it.
class KlikPanel : public Panel {
public:
    using Panel::Panel;
    // May be empty; the press then just gets the ordinary panel handling.
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (onClick)
            onClick();
        Panel::mousePressEvent(event);
    }
};

} // namespace

TLijnDemo5::TLijnDemo5(TOmgeving& omgeving)
    : TLijnDemoBasis(omgeving, QStringLiteral("Demonstratie: richtingscoëfficiënt en hellingshoek"))
{
    setObjectName(QStringLiteral("LijnDemo5"));

    MaakTekstBox(5, 4, 225, 400, Font { .pixelSize = 13 });
    MaakGrafiekBox(230, 5, 401, 401);

    TangensImage = new ImageBox(this);
    TangensImage->setObjectName(QStringLiteral("TangensImage"));
    place(TangensImage, 318, 93, 225, 225);
    TangensImage->stretch = true;
    TangensImage->hide();

    RcInputPanel = new Panel(this);
    RcInputPanel->setObjectName(QStringLiteral("RcInputPanel"));
    place(RcInputPanel, 5, 100, 216, 36);
    auto* rcLabel = new QLabel(QStringLiteral("RC :"), RcInputPanel);
    rcLabel->setObjectName(QStringLiteral("RCInputLabel"));
    place(rcLabel, 8, 5, 46, 26);
    setDesignFont(rcLabel, Font { .pixelSize = 20 });
    RCEdit = new Edit(RcInputPanel);
    RCEdit->setObjectName(QStringLiteral("RCEdit"));
    place(RCEdit, 58, 5, 110, 26);
    setDesignFont(RCEdit, Font { .pixelSize = 17 });
    setHint(RCEdit, QStringLiteral("Voor de RC zijn breuken toegestaan|Voor de RC zijn breuken toegestaan!"));
    MaakGetalVeld(*this, RCEdit, [this](QWidget* volgende) { return RCEditExit(volgende); });
    setEnterHandler(RCEdit, [this] {
        // Entering the field makes step 5 the next one, since the explanation of the typed slope
        // starts there.
        DrukToets->Tag = 5;
        setFormHint(QStringLiteral("|Voor de RC zijn breuken toegestaan!"));
    });
    RcInputPanel->hide();

    MaakDrukToets(5, 370, 216, 31);

    auto* tangens = new KlikPanel(this);
    TangensPanel = tangens;
    TangensPanel->setObjectName(QStringLiteral("TangensPanel"));
    place(TangensPanel, 5, 290, 216, 76);
    tangens->onClick = [this] { TangensPanelClick(); };
    auto label = [&](const char* naam, const QString& tekst, int y, const Font& f) {
        auto* l = new ClickLabel(TangensPanel);
        l->setObjectName(QString::fromLatin1(naam));
        l->setText(tekst);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        place(l, 4, y, 208, 22);
        setDesignFont(l, f);
        setTextColour(l, f.colour);
        // A click on a label goes on to the panel.
        return l;
    };
    Label1 = label(
        "Label1", QStringLiteral("Tangens?"), 3, Font { .pixelSize = 18, .bold = true, .colour = kBlauw });
    Label2 = label("Label2", QStringLiteral("Hoe zat dat ook al weer?"), 27, Font { .pixelSize = 15 });
    Label3 = label("Label3", QStringLiteral("Klik dan hier!"), 50,
        Font { .pixelSize = 17, .bold = true, .colour = kRood });

    BouwStatusBalk(20);
    PasSchermAan();
    DemoIndeling();
    // The picture and the tangent panel are placed after the layout has been adapted, because both
    // positions are derived from the final places of other widgets.
    PlaatsTangens();
    TangensPanel->move(TangensPanel->x(), DrukToets->y() - TangensPanel->height());
    TekstBox->setSource(&G.TekstBord);
    setFormHint(kSchermHint);
}

// Clears the slope and both boards before starting step 0 through DrukToetsClick, so that
// reopening the screen begins with the example again.
void TLijnDemo5::FormActivate()
{
    GrafiekBox->setSource(&G.GrafiekBord, QPoint(G.GrafiekLinks, G.GrafiekBoven));
    G.toeval.SeedVanKlok();
    TangensImage->hide();
    NieuwVlak(G);
    setFormHint(kSchermHint);
    G.TekstX = 2;
    G.TekstY = 10;
    DemoRCWaarde = 0;
    DemoRC = kGeenBreuk;
    WisTekstBord(G);
    Focus(DrukToets);
    DrukToets->Tag = 0;
    DrukToetsClick();
}

// The tangent picture covers the plane, so it is taken away before any step draws there.
void TLijnDemo5::DrukToetsClick()
{
    TangensImage->hide();
    TLijnDemoBasis::DrukToetsClick();
}

// 0 the example, 1 and 3 a pass with the pupil's own slope; 5 the line's data, 10-12 the angle.
const TLijnDemoBasis::Stap<TLijnDemo5> TLijnDemo5::kScript[] = {
    { 0, &TLijnDemo5::Stap0 },
    { 1, &TLijnDemo5::Stap1 },
    { 3, &TLijnDemo5::Stap3 },
    { 5, &TLijnDemo5::Stap5 },
    { 10, &TLijnDemo5::Stap10 },
    { 11, &TLijnDemo5::Stap11 },
    { 12, &TLijnDemo5::Stap12 },
};

bool TLijnDemo5::VoerStapUit(int nummer) { return VoerUit(kScript, nummer); }

void TLijnDemo5::NieuweRegel()
{
    G.TekstX = 10;
    G.TekstY += 2 * G.RegelHoogte;
}

void TLijnDemo5::Stap0()
{
    RcInputPanel->hide();
    // The board keeps this size for the rest of the screen (and after it).
    G.TekstBord.font.pixelSize = TekstBox->font().pixelSize() + 1;
    G.TekstBord.font.bold = true;
    int x = G.TekstX;
    SchrijfTekst(x, G.TekstY, QStringLiteral("    Eerst een voorbeeld:"), kZwart, G.TekstBord);
    G.TekstBord.font.bold = false;
    G.TekstY += 2 * G.RegelHoogte;
    G.TekstX = 5;
    // The example slope is 1 4/7, or 11/7, about 1.57. Value and fraction are filled here as
    // RCEditExit does for typed input, so step 5 needs no separate case for them.
    LeesBreuk("1 4/7", DemoRC);
    DemoRCWaarde = BreukWaarde(DemoRC);
    MeteenVerder(5);
}

// Starts a pass with the pupil's own slope and discards the previous one; the input panel follows
// in step 3, below the introduction.
void TLijnDemo5::Stap1()
{
    RcInputPanel->hide();
    NieuwVlak(G);
    WisTekstBord(G);
    DemoRCWaarde = 0;
    DemoRC = kGeenBreuk;
    SchrijfIntroductie(1.1);
    G.TekstX = 5;
    G.TekstY += 2 * G.RegelHoogte;
    Volgende(3);
}

void TLijnDemo5::Stap3()
{
    RcInputPanel->move(RcInputPanel->x(), TekstBox->y() + G.TekstY);
    RCEdit->setText(QStringLiteral("0"));
    RcInputPanel->show();
    RcInputPanel->raise();
    Volgende(5);
    Focus(RCEdit);
}

void TLijnDemo5::Stap5()
{
    // A visible panel means the slope was typed: the introduction is cleared and the panel moves
    // to the top as a record. In the example the panel is hidden, and the text continues below the
    // heading of step 0.
    if (RcInputPanel->isVisible()) {
        WisTekstBord(G);
        RcInputPanel->move(RcInputPanel->x(), 5);
        G.TekstY = RcInputPanel->y() + RcInputPanel->height() + G.RegelHoogte;
    }
    Schrijf(QStringLiteral("Lijn door "), kBlauw);
    Schrijf(QStringLiteral("(0,0) "), kRood);
    Schrijf(QStringLiteral(" met "), kBlauw);
    Schrijf(QStringLiteral("rc = "), kRood);
    if (DemoRC.Noemer != 0)
        G.TekstX = TekenBreuk(DemoRC, G.TekstBord, G.TekstX, G.TekstY, kRood);
    else
        Schrijf(Getal(DemoRCWaarde), kRood);
    Schrijf(QStringLiteral(" ."), kBlauw);
    G.TekstY += 2 * G.RegelHoogte;
    Volgende(10);
}

void TLijnDemo5::Stap10()
{
    Bitmap& bord = G.GrafiekBord;
    Vlak& v = G.vlak;
    NieuwVlak(G);
    v.TekenLijn(bord, v.KleurNr, DemoRCWaarde, 0);
    G.TekstX = 10;
    // A slope of 0 has no triangle or angle to show: the line lies on the x-axis and both rays of
    // the wedge would coincide.
    if (DemoRCWaarde != 0) {
        // Three to the right goes with 3 * rc upwards, or downwards for a negative slope. For 11/7
        // the rise is 33/7, about 4.7.
        v.TekenHellingDriehoek(bord, 1, 0, 0, 3, 3 * DemoRCWaarde);
        // The angle between the positive x-axis and the line, counter-clockwise from the lower
        // ray to the upper one: the smaller angle, above the axis for a rising line.
        const double lengte = std::sqrt(1 + DemoRCWaarde * DemoRCWaarde);
        const int asX = v.PixelX(bord, 1);
        const int asY = v.PixelY(bord, 0);
        // Dividing by lengte gives the point on the line at distance 1 from the origin. For slope
        // 3/4 lengte is 1.25 and the point is (0.8, 0.6), on the same circle as the axis point
        // (1,0).
        const int lijnX = v.PixelX(bord, 1 / lengte);
        const int lijnY = v.PixelY(bord, DemoRCWaarde / lengte);
        const QColor bewaard = bord.brush.colour;
        const BrushStyle stijl = bord.brush.style;
        bord.brush = Brush { kLimoen, BrushStyle::Solid };
        // The square around the circle of radius 1. Its top left corner is (-1,1) in plane
        // coordinates, because pixel rows count downwards.
        const int x1 = v.PixelX(bord, -1), y1 = v.PixelY(bord, 1), x2 = v.PixelX(bord, 1),
                  y2 = v.PixelY(bord, -1);
        if (DemoRCWaarde > 0)
            bord.pie(x1, y1, x2, y2, asX, asY, lijnX, lijnY);
        else
            bord.pie(x1, y1, x2, y2, lijnX, lijnY, asX, asY);
        // The board is shared with the other drawing, so its earlier brush is put back after the
        // wedge.
        bord.brush = Brush { bewaard, stijl };
    }
    Schrijf(QStringLiteral("Hoe groot is de hellingshoek?"), kBlauw);
    NieuweRegel();
    Volgende(11);
}

void TLijnDemo5::Stap11()
{
    Schrijf(QStringLiteral("Tangens(hoek) = rc, dus:"), kZwart);
    NieuweRegel();
    Schrijf(QStringLiteral("Tangens(hoek) = "), kZwart);
    // The fraction is shown in front of the decimal value just when the two look different. 11/7
    // is followed by its decimal form, while a slope of 2 is printed once and not as 2 = 2.
    if (DemoRC.Noemer != 0 && DemoRCWaarde != std::trunc(DemoRCWaarde)) {
        G.TekstX = TekenBreuk(DemoRC, G.TekstBord, G.TekstX, G.TekstY, kZwart);
        Schrijf(QStringLiteral(" = "), kZwart);
    }
    Schrijf(QStringLiteral(" ") + Getal(DemoRCWaarde), kZwart);
    NieuweRegel();
    Volgende(12);
}

void TLijnDemo5::Stap12()
{
    Schrijf(QStringLiteral("De rekenmachine zegt:"), kZwart);
    NieuweRegel();
    G.TekstBord.font.pixelSize += 1;
    // atan gives radians between -pi/2 and pi/2, so the angle stays between -90 and 90 degrees.
    // The slope 11/7 gives about 57.5, and slope -1 gives -45: a falling line has a negative
    // angle.
    DemoHoek = std::atan(DemoRCWaarde) * 180 / std::numbers::pi;
    Schrijf(QStringLiteral("Hoek = ") + Getal(DemoHoek) + QStringLiteral(" °"), kBlauw);
    G.TekstBord.font.pixelSize -= 1;
    // Its own line, unless that line would lie under the tangent panel (small screens): then
    // after the angle.
    const int regel = G.TekstY + int(Round(1.6 * G.RegelHoogte));
    // The text position is counted from the top of the board, so the top of TekstBox is added
    // before comparing with the panel. The height of one character is included, so that the bottom
    // of the line stays clear too.
    if (TekstBox->y() + regel + G.TekstBord.textHeight(QStringLiteral("(")) <= TangensPanel->y()) {
        G.TekstX = 10;
        G.TekstY = regel;
    } else {
        G.TekstX += G.TekstBord.textWidth(QStringLiteral("  "));
    }
    Schrijf(QStringLiteral("(via INV Tan)"), kZwart);
    // Goes round to the pupil's own slope, both after the example and after each later pass.
    Volgende(1);
}

// Decides whether focus may leave the slope field. The old slope is cleared before the text is
// read, so refused input leaves 0 with no fraction.
bool TLijnDemo5::RCEditExit(QWidget* volgende)
{
    // No check while stil_ is set or when the pupil goes to Eind; unfinished text must not hold
    // them there.
    if (stil_ || volgende == Eind)
        return true;
    DemoRCWaarde = 0;
    DemoRC = kGeenBreuk;
    const std::optional<RcWaarde> rc = LeesRc(RCEdit->text());
    if (!rc) {
        Weiger(RCEdit, QStringLiteral("Foutieve invoer!"), kUitlegGetal);
        return false;
    }
    DemoRC = rc->breuk;
    DemoRCWaarde = rc->waarde;
    // The next step is set before NaarDrukToets, which carries on with the explanation. If focus
    // goes elsewhere, step 5 waits for Doorgaan.
    Volgende(5);
    // The explanation goes on at once.
    if (volgende == RCEdit || volgende == DrukToets)
        return NaarDrukToets();
    return true;
}

void TLijnDemo5::PlaatsTangens()
{
    // Centred over the plane as it is drawn: the board lies at (GrafiekLinks, GrafiekBoven)
    // inside the wider plane box.
    const Bitmap& bord = G.GrafiekBord;
    // Half the difference in size goes on each side: a board 401 wide with a picture 225 wide
    // leaves 176, so the picture starts 88 from the board's left edge.
    const int links
        = GrafiekBox->x() + G.GrafiekLinks + int(Round((bord.width() - TangensImage->width()) * 0.5));
    const int boven
        = GrafiekBox->y() + G.GrafiekBoven + int(Round((bord.height() - TangensImage->height()) * 0.5));
    TangensImage->move(links, boven);
}

// Loads the picture on the first click that succeeds and afterwards just shows it. The position is
// worked out on each showing, and raise puts the picture above the plane.
void TLijnDemo5::TangensPanelClick()
{
    if (TangensImageTag == 0) {
        // Without a picture file the built-in drawing is used. A file that exists but cannot be
        // read is reported instead of being replaced silently.
        if (!QFileInfo::exists(kTangensBestand)) {
            TangensImage->setPicture(artwork::tangentPicture());
        } else {
            const QImage plaatje = readPicture(kTangensBestand);
            if (plaatje.isNull()) {
                // Not marked as loaded: the next click tries the file again.
                showMessage(this, MessageKind::Error,
                    QStringLiteral("Het plaatje \"%1\" kan niet gelezen worden.").arg(kTangensBestand));
                return;
            }
            TangensImage->setPicture(plaatje);
        }
        // Marks the picture as loaded, so later clicks skip the file and the drawing.
        TangensImageTag = 1;
    }
    PlaatsTangens();
    TangensImage->show();
    TangensImage->raise();
}

} // namespace tessar
