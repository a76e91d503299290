/*
 * Runs the practice and test screen for six themes on squares and special products. The
 * constructor hands the settings to the shared session class and then builds the theme chooser.
 * For an item, ToonOpgave lets the theme's function pose the question from the store Vragen and
 * asks for a number; LeesInvoer puts what was typed in Invoer, and BeoordeelInvoer either asks for
 * a second number or books the verdict. Vragen has to keep its numbers until then, since both the
 * verdict and the worked answer are taken from it.
 */
#include "products/Merkwa2.h"

#include "canvas/Kleuren.h"
#include "platform/Hints.h"
#include "products/ProdOpgaven.h"
#include "screens/Gedeeld.h"
#include "screens/Modi.h"

#include <QFrame>

namespace tessar {

namespace {

// A free function, because its result is needed for the base class constructor, before any member
// of the screen exists.
TSessieInstellingen ProdInstellingen()
{
    TSessieInstellingen s;
    s.OefenTag = modus::kOefenen;
    s.TestTag = modus::kTest;
    s.DemoTag = -1;
    // Has to agree with the rows of kThemas, the loop in BouwKeuzeBox and the range check in
    // ToonOpgave.
    s.AantalThemas = 6;
    s.MinimumOefen = 1;
    // The hint and the rule text below spell this number out as "drie", so they change together
    // with it.
    s.MinimumTest = 3;
    s.Geschiedenis = 2;
    s.NiveauItems = { QStringLiteral(" Durver"), QStringLiteral(" Prof !!") };
    s.TestKeuzeCaption = QStringLiteral("Kwadraat-Test « Thema-Selectie »");
    s.TestKeuzeHint = QStringLiteral("|Kies minstens drie thema's voor de Test");
    s.TestRegel = QStringLiteral("minstens drie thema's");
    s.OefenTitel = QStringLiteral("Kwadraten: Oefenen ");
    s.TestTitel = QStringLiteral("Kwadraten: Test ");
    s.Onderwerp = QStringLiteral("Kwadraat en Co");
    s.Kantlijn = 10;
    s.GoedTekst = QStringLiteral("GOED !");
    s.FoutTekst = QStringLiteral("Jammer !");
    s.TweedeTekst = QStringLiteral("Jammer! Tweede poging!");
    s.UitwerkingRegel = 1.7;
    s.HelpZonderSessie = 8;
    s.HelpMetSessie = 9;
    s.EindHeractiveert = false;
    return s;
}

// The texts hold characters such as ² and ·, so they are turned into QString with fromUtf8.
struct ThemaRij {
    const char* caption;
    const char* vorm;
    const char* gevraagd;
};

// The order is fixed: row i belongs to theme i + 1, the number that ToonOpgave switches on.
const ThemaRij kThemas[] = {
    { " Produkten uitwerken", "(a + ..)·(a + ..) = ?", "?" },
    { " Ontbinden in factoren", "a² + .. a + .. =  ?", "?" },
    { " Oppervlakte rechthoek", "(x + ..)·(x + ..) = ..", "x" },
    { " Parabool snijden met lijn", "y= (x + ..)²     en   y = .. x + ..", "x" },
    { " Cirkel snijden met lijn", "(x + ..) ² + (y + ..) ² = ..  en  y = .. x + ..", "x" },
    { " Hyperbool snijden met lijn", "(x + ..) · y = ..   en   y = x + ..", "x" },
};

// Design places inside KeuzeBox (401 x 401).
constexpr int kKopY = 26;
// Six rows fit the box: the last starts at 62 + 5 · 55 = 337, and its form label ends at 337 + 24
// + 20 = 381, under the 401 available.
constexpr int kEersteRij = 62;
constexpr int kRijHoogte = 55;
constexpr int kRechterKolom = 352;

} // namespace

// The order counts: the input widgets and KeuzeBox have to exist before they are placed or filled,
// and the two adjusting calls come after all placing.
TProdScherm2::TProdScherm2(TOmgeving& omgeving)
    : TSessieScherm(omgeving, QStringLiteral("Merkwaardige Produkten: Oefenen en Test"), ProdInstellingen())
{
    setObjectName(QStringLiteral("ProdScherm2"));
    BouwStatusBalk();
    BouwSessie();
    BouwKeuzeBox();
    // The prompts here ("De tweede .... =") are longer than those of the other practice
    // screens: the label takes more of the input panel, the field and the back button less.
    place(InvoerLabel, 4, 9, 130, 22);
    place(InvoerVeld, 135, 8, 54, 24);
    place(TerugButton, 192, 6, 27, 27);
    PasSchermAan();
    PasLayoutAan();
}

void TProdScherm2::BouwKeuzeBox()
{
    Label12 = new QLabel(QStringLiteral("Gegeven:"), KeuzeBox);
    Label12->setObjectName(QStringLiteral("Label12"));
    place(Label12, 12, kKopY, 150, 24);
    setDesignFont(Label12, Font { .pixelSize = 20, .bold = true, .colour = kBlauw });
    Label13 = new QLabel(QStringLiteral("Gevraagd:"), KeuzeBox);
    Label13->setObjectName(QStringLiteral("Label13"));
    place(Label13, 294, kKopY, 102, 24);
    setDesignFont(Label13, Font { .pixelSize = 20, .bold = true, .colour = kRood });
    Label13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* streep = new QFrame(KeuzeBox);
    streep->setObjectName(QStringLiteral("Bevel1"));
    streep->setFrameShape(QFrame::HLine);
    streep->setFrameShadow(QFrame::Sunken);
    place(streep, 6, kKopY + 27, 389, 4);
    auto* kolom = new QFrame(KeuzeBox);
    kolom->setObjectName(QStringLiteral("Bevel2"));
    kolom->setFrameShape(QFrame::VLine);
    kolom->setFrameShadow(QFrame::Sunken);
    place(kolom, kRechterKolom - 8, kKopY + 30, 4, 336);

    for (int i = 0; i < 6; ++i) {
        const int tag = i + 1;
        const int y = kEersteRij + i * kRijHoogte;
        QCheckBox* box = MaakThemaBox(tag, QString::fromUtf8(kThemas[i].caption), 10, y, 330, 24);
        setDesignFont(box, Font { .pixelSize = 17, .colour = kBlauw });

        // KeuzeBox is the parent and deletes the label under Qt's ownership rules; the vector
        // merely keeps a pointer to it.
        auto* vorm = new QLabel(QString::fromUtf8(kThemas[i].vorm), KeuzeBox);
        vorm->setObjectName(QStringLiteral("VormLabel%1").arg(tag));
        place(vorm, 30, y + 24, 312, 20);
        setDesignFont(vorm, Font { .pixelSize = 16, .colour = kRood });
        VormLabels.push_back(vorm);

        auto* gevraagd = new QLabel(QString::fromUtf8(kThemas[i].gevraagd), KeuzeBox);
        gevraagd->setObjectName(QStringLiteral("GevraagdLabel%1").arg(tag));
        place(gevraagd, kRechterKolom, y + 2, 40, 22);
        setDesignFont(gevraagd, Font { .pixelSize = 18, .colour = kRood });
        gevraagd->setAlignment(Qt::AlignCenter);
        GevraagdLabels.push_back(gevraagd);
    }
}

void TProdScherm2::FormActivate()
{
    // A visit starts with no pair marked; coming back from the help screen during a session
    // is no new visit.
    if (!G.SessieActief)
        Vragen.WisGebruikt();
    TSessieScherm::FormActivate();
}

void TProdScherm2::TekenNieuwVlak() { G.vlak.WisVlak(G.GrafiekBord, KnopKleur); }

// Poses the item of the current theme, new or repeated. A theme outside 1 to 6 leaves screen and
// counters untouched.
void TProdScherm2::ToonOpgave()
{
    if (G.Thema < 1 || G.Thema > 6)
        return;
    InvoerVeld->setVisible(true);
    InvoerPanel->hide();
    // Has to be read before the correction below. A Poging of -2 becomes 1, but -3 becomes 0 and
    // would then pass for a new item.
    const bool nieuw = G.Poging == 0;
    if (G.Poging < 0)
        G.Poging += 3;
    const int niveau = HuidigNiveau();
    TInvoerVraag vraag;
    switch (G.Thema) {
    case 1:
        vraag = OpgaveUitwerken(G, Vragen, nieuw);
        break;
    case 2:
        vraag = OpgaveOntbinden(G, Vragen, nieuw);
        break;
    case 3:
        vraag = OpgaveRechthoek(G, Vragen, nieuw, niveau);
        break;
    // The check at the top leaves only 4, 5 and 6 here. They share one function, which gets the
    // theme number to tell them apart.
    default:
        vraag = OpgaveSnijpunten(G, Vragen, nieuw, G.Thema, niveau);
        break;
    }
    setHint(InvoerVeld, vraag.hint);
    VraagInvoer(vraag.prompt);
}

// Returns an empty text on success and otherwise the message for the pupil.
QString TProdScherm2::LeesInvoer(QString& tekst)
{
    // Cleared first, so that a failed reading does not leave the previous number behind as an
    // answer.
    Invoer.Antwoord = 0;
    const std::optional<int32_t> getal = LeesGeheelVeld(tekst);
    if (!getal)
        return QStringLiteral("Foutieve invoer!");
    Invoer.Antwoord = *getal;
    return {};
}

QString TProdScherm2::InvoerUitleg() const { return kUitlegGeheel; }

void TProdScherm2::BeoordeelInvoer(const QString& veldTekst)
{
    // The prompt on the label is the only record of which number is being entered, so its text has
    // to match the constants exactly. The prompt that replaces it is a different one, which makes
    // the next entry the final one.
    if (IsEersteInvoer(InvoerLabel->text())) {
        const QString prompt = EchoEersteInvoer(G, Invoer, G.Thema, veldTekst);
        VraagInvoer(prompt, true);
        InvoerVeldEnter();
        return;
    }
    TerugButton->hide();
    // The echo comes before the verdict because it also moves the writing position to the next
    // row.
    EchoSlotInvoer(G, Invoer, G.Thema, veldTekst);
    BoekUitslag(IsGoed(Vragen, Invoer, G.Thema));
}

void TProdScherm2::ToonUitwerking() { SchrijfUitwerking(G, Vragen, G.Thema); }

} // namespace tessar
