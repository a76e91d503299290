/*
 * Sets up the practice and test screen for straight lines and sends each step of the session to
 * the code for the current theme. LijnInstellingen hands the session base class its texts and
 * limits, and bouwThemaBoxen fills the selection. From then on G.Thema decides: themes 1 to 14
 * share their reading, judging and worked answers, while theme 15 has its own reading and judging
 * because it asks four signs instead of one answer. The item generators share BeginOpgave and the
 * small writing helpers, which work on the writing position kept in G.
 */
#include "lines/Lijnen2.h"

#include "canvas/Kleuren.h"
#include "math/drawing/Typeset.h"
#include "platform/Hints.h"
#include "screens/Gedeeld.h"
#include "screens/Modi.h"
#include "screens/Startgegevens.h"

namespace tessar {

namespace {

// The position in the table fixes the theme number, entry t - 1 for theme t. Reordering the rows
// would put captions beside the wrong generator, since ToonOpgave selects by number range.
struct ThemaRegel {
    const char* caption;
    const char* gevraagd;
};

// The fifteen theme boxes: caption and what the theme asks.
const ThemaRegel kThemas[TLijnScherm2::kAantalThemas] = {
    { " Twee punten + y", "x ?" },
    { " Twee punten + x", "y ?" },
    { " Punt + richtingscoëfficiënt + x", "y ?" },
    { " Punt + richtingscoëfficiënt + y", "x ?" },
    { " Twee punten", "formule ?" },
    { " Punt + richtingscoëfficiënt", "formule ?" },
    { " Punt + evenwijdige lijn", "formule ?" },
    { " Punt + loodlijn", "formule ?" },
    { " Formule + vergelijking", "snijpunt ?" },
    { " Formule + formule", "snijpunt ?" },
    { " Vergelijking + vergelijking", "snijpunt ?" },
    { " Formule + vergelijking", "hoek ?" },
    { " Formule + formule", "hoek ?" },
    { " Vergelijking + vergelijking", "hoek ?" },
    { " Vlakdeel", "< of > ?" },
};

// Design layout of the selection inside KeuzeBox.
constexpr int kKopY = 28;
// Row t starts at 52 + (t - 1) * 23, so theme 15 stands at 374 and ends at 395. A check box and
// its red label use the same y and height, which keeps them on one line.
constexpr int kEersteRij = 52;
constexpr int kRijStap = 23;
constexpr int kBoxLinks = 10;
constexpr int kBoxBreedte = 280;
constexpr int kVraagLinks = 300;
constexpr int kVraagBreedte = 95;
constexpr int kRijHoogte = 21;

// What the protocol says and does on this screen.
TSessieInstellingen LijnInstellingen()
{
    TSessieInstellingen s;
    s.Onderwerp = QStringLiteral("Rechte Lijnen");
    s.OefenTag = modus::kOefenen;
    s.TestTag = modus::kTest;
    s.DemoTag = -1;
    s.AantalThemas = TLijnScherm2::kAantalThemas;
    s.MinimumOefen = 1;
    // The number four is also spelled out in TestKeuzeHint and TestRegel below, so the three have
    // to change together.
    s.MinimumTest = 4;
    s.Geschiedenis = 3;
    s.NiveauItems = { QStringLiteral(" Starter"), QStringLiteral(" Durver"), QStringLiteral(" Prof !!") };
    s.TestKeuzeCaption = QStringLiteral("Rechte-Lijn-Test « Thema-Selectie »");
    s.TestKeuzeHint = QStringLiteral("|Kies minstens vier thema's voor de Test");
    s.TestRegel = QStringLiteral("minstens vier thema's");
    s.OefenTitel = QStringLiteral("Rechte Lijnen: Oefenen ");
    s.TestTitel = QStringLiteral("Rechte Lijnen: Test ");
    s.Kantlijn = 10;
    s.GoedTekst = QStringLiteral("GOED");
    s.FoutTekst = QStringLiteral("Jammer, het moet zijn ");
    s.TweedeTekst = QStringLiteral("Jammer! Tweede poging! ");
    s.UitwerkingRegel = 1.8;
    // These are the same numbers HelpContext returns without a session and for themes 1 to 14;
    // theme 15 has its own page there.
    s.HelpZonderSessie = 5;
    s.HelpMetSessie = 7;
    s.EindHeractiveert = true;
    return s;
}

} // namespace

// The theme boxes go into KeuzeBox, so they are made after BouwSessie. The two adapting calls come
// last, when all widgets exist.
TLijnScherm2::TLijnScherm2(TOmgeving& omgeving)
    : TSessieScherm(omgeving, QStringLiteral("Rechte Lijnen: Oefenen en Test"), LijnInstellingen())
{
    setObjectName(QStringLiteral("LijnScherm2"));
    BouwStatusBalk();
    BouwSessie();
    bouwThemaBoxen();
    PasSchermAan();
    PasLayoutAan();
}

void TLijnScherm2::bouwThemaBoxen()
{
    GegevenKop = new QLabel(QStringLiteral("Gegeven:"), KeuzeBox);
    GegevenKop->setObjectName(QStringLiteral("GegevenKop"));
    place(GegevenKop, kBoxLinks, kKopY, 120, kRijHoogte);
    setDesignFont(GegevenKop, Font { .pixelSize = 15, .bold = true, .colour = kBlauw });
    GevraagdKop = new QLabel(QStringLiteral("Gevraagd:"), KeuzeBox);
    GevraagdKop->setObjectName(QStringLiteral("GevraagdKop"));
    place(GevraagdKop, kVraagLinks, kKopY, kVraagBreedte, kRijHoogte);
    setDesignFont(GevraagdKop, Font { .pixelSize = 15, .bold = true, .colour = kRood });

    // Themes count from 1 and the table and GevraagdLabels from 0. The labels belong to KeuzeBox
    // as their Qt parent, so the vector must not delete them.
    for (int t = 1; t <= kAantalThemas; ++t) {
        const int y = kEersteRij + (t - 1) * kRijStap;
        QCheckBox* box = MaakThemaBox(
            t, QString::fromUtf8(kThemas[t - 1].caption), kBoxLinks, y, kBoxBreedte, kRijHoogte);
        setDesignFont(box, Font { .pixelSize = 15, .colour = kBlauw });
        auto* vraag = new QLabel(QString::fromUtf8(kThemas[t - 1].gevraagd), KeuzeBox);
        vraag->setObjectName(QStringLiteral("GevraagdLabel%1").arg(t));
        place(vraag, kVraagLinks, y, kVraagBreedte, kRijHoogte);
        setDesignFont(vraag, Font { .pixelSize = 15, .colour = kRood });
        GevraagdLabels.push_back(vraag);
    }
}

bool TLijnScherm2::VertaalPunt() const { return G.Thema != kVlakThema; }

int TLijnScherm2::HelpContext() const
{
    if (!G.SessieActief)
        return 5;
    return G.Thema == kVlakThema ? 6 : 7;
}

// Picks the generator by number range. A theme outside 1 to 15 shows nothing.
void TLijnScherm2::ToonOpgave()
{
    if (G.Thema >= 1 && G.Thema <= 4)
        MaakPuntOpgave();
    else if (G.Thema >= 5 && G.Thema <= 8)
        MaakFormuleOpgave();
    else if (G.Thema >= 9 && G.Thema <= 14)
        MaakSnijOpgave();
    else if (G.Thema == kVlakThema)
        MaakVlakOpgave();
}

// An empty result means the input is accepted. Theme 15 may also change tekst, which it trims; the
// other themes get it read-only.
QString TLijnScherm2::LeesInvoer(QString& tekst)
{
    return G.Thema == kVlakThema ? LeesVlakInvoer(tekst) : LeesLijnInvoer(tekst);
}

QString TLijnScherm2::InvoerUitleg() const { return G.Thema == kVlakThema ? QString() : kUitlegGetal; }

// Theme 15 needs no text here: LeesVlakInvoer has already stored the sign, so reading must come
// before judging.
void TLijnScherm2::BeoordeelInvoer(const QString& tekst)
{
    if (G.Thema == kVlakThema)
        BeoordeelVlakInvoer();
    else
        BeoordeelLijnInvoer(tekst);
}

// Theme 15 gets no worked answer; its judging marks each relation itself on the second attempt.
void TLijnScherm2::ToonUitwerking()
{
    if (G.Thema != kVlakThema)
        LijnUitwerking();
}

// In theme 15 one step back means one relation back, not a whole item.
void TLijnScherm2::TerugButtonClick()
{
    if (G.Thema == kVlakThema)
        VlakTerug();
    else
        TSessieScherm::TerugButtonClick();
}

bool TLijnScherm2::BeginOpgave()
{
    InvoerPanel->hide();
    // Looked at before the 3 is added, so a step back never counts as a new item: Poging -2
    // becomes 1 and the result is false. Only exactly 0 asks for new values.
    const bool nieuw = G.Poging == 0;
    if (G.Poging < 0)
        G.Poging += 3;
    return nieuw;
}

// ZetPositie takes the offset first and the row second, the other way round from here.
void TLijnScherm2::Rij(double regel, double x) { G.ZetPositie(x, regel); }

void TLijnScherm2::Kop(const QString& tekst)
{
    G.TekstBord.font.bold = true;
    G.Schrijf(tekst, kGroen);
    // Switches bold off outright instead of restoring the earlier state, so text after a header is
    // always plain.
    G.TekstBord.font.bold = false;
}

void TLijnScherm2::SchrijfBreuk(const TBreuk& b, const QColor& kleur)
{
    G.TekstX = TekenBreuk(b, G.TekstBord, G.TekstX, G.TekstY, kleur);
}

} // namespace tessar
