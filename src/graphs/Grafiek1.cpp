/*
 * Builds the related-graphs screen on top of the general session screen: its settings, the theme
 * box with a row per graph kind, the typeset formula pictures and the selection page of the
 * demonstration. The constructor creates the widgets first, then fits them to the screen, and only
 * then draws the pictures, since these take their sizes from the fitted widgets. Afterwards
 * control arrives through ToonKeuze, which shows the selection, and ToonOpgave, which shows an
 * item. Both branch on G.DemoModus, and all text and graph output goes to the boards shared
 * through G.
 */
#include "graphs/Grafiek1.h"

#include "canvas/Kleuren.h"
#include "math/drawing/Typeset.h"
#include "math/formula/Formule.h"
#include "platform/Hints.h"
#include "screens/Gedeeld.h"
#include "screens/Startgegevens.h"

namespace tessar {

namespace {

// Design geometry of the theme box: two columns, a row per kind.
constexpr int kKolomLinks = 12;
constexpr int kKolomRechts = 206;
constexpr int kKopBoven = 28;
constexpr int kRij0 = 62;
constexpr int kRijHoogte = 40;
constexpr int kFormuleBreedte = 186;

// Top of a kind's row, counted from 1: kind 1 starts at 62, kind 8 at 342. Kind 9 does not exist,
// but its 382 serves as the bottom edge of the last row.
int rijBoven(int soort) { return kRij0 + (soort - 1) * kRijHoogte; }

QFrame* bevel(QWidget* ouder, const QString& naam, QFrame::Shape vorm, QFrame::Shadow schaduw)
{
    auto* f = new QFrame(ouder);
    f->setObjectName(naam);
    f->setFrameShape(vorm);
    f->setFrameShadow(schaduw);
    f->setLineWidth(1);
    f->setMidLineWidth(0);
    // The frames overlap rows of the theme box, so they let mouse clicks through to what lies
    // beneath. The parent widget owns the frame and deletes it.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}

} // namespace

// Called for the base class's constructor argument, before any member of this screen exists, so it
// may use nothing but constants.
TSessieInstellingen TGrafScherm::GrafInstellingen()
{
    TSessieInstellingen s;
    s.OefenTag = kOefenTag;
    s.TestTag = kTestTag;
    s.DemoTag = kDemoTag;
    s.AantalThemas = kAantalSoorten;
    // The minimum for a test is also spelled out as "twee" in the hint and the rule text below;
    // change them together.
    s.MinimumOefen = 1;
    s.MinimumTest = 2;
    s.Geschiedenis = 1;
    s.NiveauItems = { QStringLiteral(" Durver"), QStringLiteral(" Prof !") };
    s.TestKeuzeCaption = QStringLiteral("Formule-Zoek-Test « Thema-Selectie »");
    s.TestKeuzeHint = QStringLiteral("|Kies minstens twee thema's voor de Test");
    s.TestRegel = QStringLiteral("minstens twee thema's");
    s.OefenTitel = QStringLiteral("Verwante Grafieken: Oefenen ");
    s.TestTitel = QStringLiteral("Verwante Grafieken: Formule-Zoek-Test ");
    s.DemoTitel = QStringLiteral("Verwante Grafieken: Demonstratie ");
    s.Onderwerp = QStringLiteral("Verwante Grafieken");
    s.Kantlijn = 5;
    s.GoedTekst = QStringLiteral("GOED !");
    // ToonUitwerking measures this same wording, plus some blanks, to find the column for its
    // first heading, so a different text here needs a matching change there.
    s.FoutTekst = QStringLiteral("Jammer !");
    s.TweedeTekst = QStringLiteral("Jammer!  Tweede poging!");
    s.HelpZonderSessie = THelpContext::GrafKeuze;
    s.HelpMetSessie = THelpContext::GrafOefenen;
    s.DemoHelpZonderSessie = THelpContext::GrafDemoKeuze;
    s.DemoHelpMetSessie = THelpContext::GrafDemo;
    s.VeldHint = QStringLiteral("|Breuken zijn toegestaan!");
    s.EindHeractiveert = false;
    return s;
}

TGrafScherm::TGrafScherm(TOmgeving& omgeving)
    : TSessieScherm(
        omgeving, QStringLiteral("Verwante Grafieken met de Formule-Zoek-Test"), GrafInstellingen())
{
    setObjectName(QStringLiteral("GrafScherm"));
    BouwStatusBalk();
    BouwSessie();

    // This screen's input panel: a wider right-aligned prompt, a narrower field, and the advice
    // in two centred lines.
    InvoerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The three sit side by side in design units: the prompt ends at 125, the field runs from 128
    // to 188 and the back button starts at 190.
    place(InvoerLabel, 4, 9, 121, 22);
    place(InvoerVeld, 128, 8, 60, 24);
    place(TerugButton, 190, 6, 27, 27);
    Label18->setText(QStringLiteral("Gebruik eventueel"));
    // Without wrapping the advice keeps to one line of 16 high; Label7 takes the second line at
    // 20, just below it.
    Label18->setWordWrap(false);
    Label18->setAlignment(Qt::AlignCenter);
    place(Label18, 4, 3, 172, 16);
    Label7 = new QLabel(QStringLiteral("Pen en Papier"), GebruikPanel);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setAlignment(Qt::AlignCenter);
    place(Label7, 4, 20, 172, 16);
    setDesignFont(Label7, Font { .pixelSize = 13, .colour = kKastanje });

    // Order matters from here on: the formula pictures need Label1 and the image boxes to exist
    // and to have their final size and font.
    BouwKeuzeBox();
    BouwSchuifPanel();
    PasSchermAan();
    PasLayoutAan();
    TekenFormulePlaatjes();
    TekenPijlen();
}

void TGrafScherm::BouwKeuzeBox()
{
    auto label = [this](const QString& naam, const QString& tekst, int x, int y, int w, const Font& f) {
        auto* l = new QLabel(tekst, KeuzeBox);
        l->setObjectName(naam);
        place(l, x, y, w, 22);
        setDesignFont(l, f);
        return l;
    };
    Label12 = label(QStringLiteral("Label12"), QStringLiteral("Grafiek - soort"), kKolomLinks + 4, kKopBoven,
        180, Font { .pixelSize = 15, .bold = true, .colour = kBlauw });
    Label13 = label(QStringLiteral("Label13"), QStringLiteral("Gevraagd:"), kKolomRechts + 4, kKopBoven, 180,
        Font { .pixelSize = 15, .bold = true, .colour = kRood });

    // Raised frames around the two line kinds and the two parabola kinds, rules between the
    // columns and under the heads.
    Bevel3 = bevel(KeuzeBox, QStringLiteral("Bevel3"), QFrame::Box, QFrame::Raised);
    // Each frame spans two rows and starts 4 above the first of them: this one runs from 58 to
    // 138, where the parabola frame begins.
    place(Bevel3, 6, rijBoven(1) - 4, 389, 2 * kRijHoogte);
    Bevel4 = bevel(KeuzeBox, QStringLiteral("Bevel4"), QFrame::Box, QFrame::Raised);
    place(Bevel4, 6, rijBoven(3) - 4, 389, 2 * kRijHoogte);
    Bevel1 = bevel(KeuzeBox, QStringLiteral("Bevel1"), QFrame::VLine, QFrame::Sunken);
    place(Bevel1, kKolomRechts - 10, kKopBoven, 4, rijBoven(9) - kKopBoven);
    Bevel2 = bevel(KeuzeBox, QStringLiteral("Bevel2"), QFrame::HLine, QFrame::Sunken);
    place(Bevel2, 6, kKopBoven + 24, 389, 4);

    // The order is that of the kind numbers, starting at 1, and there must be an entry for each of
    // the kAantalSoorten kinds, as the loop indexes the table without a check.
    static const char* const kKeuzes[] = { " Rechte Lijn", " Rechte Lijn", " Parabool", " Parabool",
        " Wortel", " Omgekeerd", " Absoluut", " Integer" };
    for (int soort = 1; soort <= kAantalSoorten; ++soort) {
        QCheckBox* box = MaakThemaBox(
            soort, QString::fromUtf8(kKeuzes[soort - 1]), kKolomLinks, rijBoven(soort) + 5, 170, 22);
        setDesignFont(box, Font { .pixelSize = 15, .colour = kBlauw });
    }

    const Font rood { .pixelSize = 15, .colour = kRood };
    // Labels serve the kinds whose formula fits in plain text. Kinds 5 to 7 need a root, a
    // fraction or bars and get a picture in the same column instead.
    auto formule = [&](const QString& naam, const QString& tekst, int soort) {
        return label(naam, tekst, kKolomRechts + 4, rijBoven(soort) + 5, kFormuleBreedte, rood);
    };
    Label1 = formule(QStringLiteral("Label1"), QStringLiteral("y = p (x - a) + b"), 1);
    Label2 = formule(QStringLiteral("Label2"), QStringLiteral("y = p x + q"), 2);
    Label3 = formule(QStringLiteral("Label3"), QStringLiteral("y = p (x - a) ² + b"), 3);
    Label4 = formule(QStringLiteral("Label4"), QStringLiteral("y = p x ² + q x + r"), 4);
    Label8 = formule(QStringLiteral("Label8"), QStringLiteral("y = p · Int (x - a) + b"), 8);

    auto plaatje = [&](const QString& naam, int soort) {
        auto* img = new ImageBox(KeuzeBox);
        img->setObjectName(naam);
        img->stretch = false;
        // Placed 2 to the left of the labels, because the formula is drawn 2 pixels inside the
        // picture; at design size both then start at 210.
        place(img, kKolomRechts + 2, rijBoven(soort) - 2, kFormuleBreedte, kRijHoogte - 4);
        return img;
    };
    Image2 = plaatje(QStringLiteral("Image2"), kWortel);
    Image3 = plaatje(QStringLiteral("Image3"), kHyperbool);
    Image4 = plaatje(QStringLiteral("Image4"), kAbsoluut);
    setHint(KeuzeBox, S.OefenKeuzeHint);
}

namespace {

// The formulas the pictures show, as readers hear them.
TFormule formuleVan(int soort)
{
    using namespace formule;
    const TFormule xa = Verschil(Naam("x"), Naam("a"));
    // Any kind other than the hyperbola and the root falls through to the absolute formula, so
    // this suits only the three kinds that have a picture.
    TFormule kern = soort == kHyperbool ? Deling(Naam("p"), xa)
        : soort == kWortel              ? Maal(Naam("p"), Wortel(xa))
                                        : Maal(Naam("p"), Absoluut(xa));
    return Gelijk(Naam("y"), Som(std::move(kern), Naam("b")));
}

} // namespace

// The formulas of the root, hyperbola and absolute kinds, typeset red on silver at the size the
// pictures have on the fitted screen.
void TGrafScherm::TekenFormulePlaatjes()
{
    // Read from a label that has already been fitted, so that the drawn formulas match the size of
    // the written ones next to them.
    const int px = Label1->font().pixelSize();
    auto teken = [&](ImageBox* img, int soort) {
        Bitmap b(img->width(), img->height());
        Vlak vlak = Start.vlak;
        vlak.WisVlak(b, KnopKleur);
        b.font = Font { .pixelSize = px, .colour = kRood };
        b.brush.style = BrushStyle::Clear;
        // At least one pixel, as a small scale would otherwise round the width of the root and
        // fraction lines to 0.
        b.pen.width = std::max(1, int(Round(G.Schaal)));
        // Centres one text line, with 2 pixels extra for the kinds without a fraction. In a
        // picture 36 high with text of 18, the hyperbola's y is 9 and the others' is 11.
        const int y = (b.height() - b.textHeight(QStringLiteral("y"))) / 2 + (soort == kHyperbool ? 0 : 2);
        int x = 2;
        switch (soort) {
        case kWortel:
            SchrijfTekst(x, y, QStringLiteral("y = p · "), kRood, b);
            TekenWortel(x, y, QStringLiteral("x - a"), kRood, b);
            SchrijfTekst(x, y, QStringLiteral("+ b"), kRood, b);
            break;
        case kHyperbool:
            SchrijfTekst(x, y, QStringLiteral("y = "), kRood, b);
            x = TekenBreukTekst(QStringLiteral("p"), QStringLiteral(" x - a "), b, x, y, kRood);
            SchrijfTekst(x, y, QStringLiteral(" + b"), kRood, b);
            break;
        default:
            SchrijfTekst(x, y, QStringLiteral("y = p · "), kRood, b);
            TekenAbsoluut(x, y, QStringLiteral("x - a"), kRood, b);
            SchrijfTekst(x, y, QStringLiteral("+ b"), kRood, b);
            break;
        }
        // Transparent where the board colour is, so the picture sits on the box's own face.
        QImage beeld = b.image().convertToFormat(QImage::Format_ARGB32);
        // Only pixels exactly equal to the board colour become transparent; any blended shade at
        // the edge of a letter stays opaque. The conversion above gives the image the alpha
        // channel this needs.
        for (int rij = 0; rij < beeld.height(); ++rij)
            for (int kolom = 0; kolom < beeld.width(); ++kolom)
                if (beeld.pixelColor(kolom, rij) == KnopKleur)
                    beeld.setPixelColor(kolom, rij, Qt::transparent);
        img->setPicture(beeld);
        // A picture holds no text for a screen reader, so the formula is also supplied in words.
        img->setAccessibleName(QString::fromStdString(FormuleWoorden(formuleVan(soort))));
    };
    teken(Image2, kWortel);
    teken(Image3, kHyperbool);
    teken(Image4, kAbsoluut);
}

void TGrafScherm::ToonKeuze()
{
    // Taken before the base class's ToonKeuze runs, so the test further down sees whether a
    // session was active on entry.
    const bool sessieLiep = G.SessieActief;
    SchuifPanel->hide();
    SchuifEdit->setText(QStringLiteral("1"));
    PEdit->setText(QStringLiteral("1"));
    TSessieScherm::ToonKeuze();
    const bool demo = G.DemoModus;
    // Set both ways on every call, so the level box and the score panel come back when the screen
    // leaves the demonstration.
    NivoBox->setVisible(!demo);
    ScorePanel->setVisible(!demo);
    if (!demo)
        return;

    // The demonstration's own selection texts, in the place and style of the others.
    G.OefenModus = false;
    setHint(KeuzeBox, S.DemoKeuzeHint);
    KeuzeBox->setTitle(S.DemoKeuzeCaption);
    // Ticks are cleared only when no session was running; coming back from one keeps the theme
    // that was chosen.
    if (!sessieLiep)
        AllesUit(KeuzeBox);
    // Starts from an empty board, so the text below replaces whatever stood there. Each G.Schrijf
    // carries on where the previous one stopped, which lets the colour change within a line.
    G.vlak.WisVlak(G.TekstBord, KnopKleur);
    G.TekstX = S.Kantlijn;
    G.TekstY = 20;
    const Font bordFont = G.TekstBord.font;
    G.TekstBord.font.pixelSize = PuntGrootte(bordFont.pixelSize, 1);
    G.TekstBord.font.bold = true;
    G.Schrijf(QStringLiteral("Kies "), kZwart);
    G.Schrijf(QStringLiteral("één thema"), kBlauw);
    NieuweRegel();
    G.Schrijf(QStringLiteral("voor de demonstratie."), kZwart);
    NieuweRegel();
    G.Schrijf(QStringLiteral("Druk daarna op "), kZwart);
    G.Schrijf(QStringLiteral("START"), kBlauw);
    NieuweRegel();
    G.Schrijf(QStringLiteral("om te beginnen."), kZwart);
    // Puts back the size and weight changed above, which would otherwise carry over into later
    // text on this shared board.
    G.TekstBord.font = bordFont;
    TelThemas();
    FormPaint();
}

void TGrafScherm::TekenNieuwVlak()
{
    // Wiping has to come first, as it would erase the rest. The axes are drawn last, over the
    // grid.
    G.vlak.WisVlak(G.GrafiekBord, KnopKleur);
    G.vlak.TekenSchaalGetallen(G.GrafiekBord);
    G.vlak.TekenRooster(G.GrafiekBord);
    G.vlak.TekenAssen(G.GrafiekBord);
}

void TGrafScherm::ToonOpgave()
{
    // Practice and test share one path; only the demonstration has its own. StartHervat makes the
    // same split.
    if (G.DemoModus)
        ToonDemoOpgave();
    else
        ToonOefenOpgave();
}

} // namespace tessar
