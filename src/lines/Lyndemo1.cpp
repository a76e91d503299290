/*
 * Draws y = ax + b step by step from values the pupil types, with a table that fills along with
 * the graph. Leaving a field runs VeldExit, which checks the text and stores the number in a or b.
 * TekenButtonClick then clears the plane, writes the formula and starts Timer1, and each tick adds
 * one point to both table and graph. The table lives in TabelRijen and is repainted as a whole on
 * its own bitmap, whereas the graph grows on the shared bitmap in G. Giving a field the focus,
 * closing or asking for help stops the timer, and only the draw button starts it again.
 */
#include "lines/Lyndemo1.h"

#include "math/drawing/Typeset.h"
#include "math/kernel/Wiskhulp.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "screens/Gedeeld.h"
#include "screens/Startgegevens.h"

namespace tessar {

namespace {
// One heading row and eight rows for points; Timer1Timer counts on this division.
constexpr int kRijen = 9;
constexpr int kGrid = 1; // grid line width
// The timer counts up before it draws, so -10 is where the first slope triangle starts and -9 the
// first x in the table.
constexpr int kEersteX = -10;
constexpr int kLaatsteX = 10;
const QColor kGridKleur = kGrijs;
} // namespace

TLijnDemo1::TLijnDemo1(TOmgeving& omgeving)
    : TLijnDemoBasis(omgeving, QStringLiteral("Demonstratie:  formule bekend;  y = ax + b  met tabel"))
{
    setObjectName(QStringLiteral("LijnDemo1"));
    setFormHint(QStringLiteral("Vul waarden voor a en b in!|Vul waarden voor a en b in!"));
    const Font gewoon { .pixelSize = 17 };

    auto label = [&](const char* naam, const QString& tekst, int x, int y, int w, int h, const Font& f) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromLatin1(naam));
        place(l, x, y, w, h);
        setDesignFont(l, f);
        setTextColour(l, f.colour);
        return l;
    };
    Label2 = label(
        "Label2", QStringLiteral("y = a x + b"), 10, 8, 200, 30, Font { .pixelSize = 23, .bold = true });
    Label1 = label("Label1", QStringLiteral("Kies zelf de waarden voor a en b."), 10, 40, 200, 44,
        Font { .pixelSize = 17, .bold = true, .colour = kRood });
    Label1->setWordWrap(true);
    Labela = label("Labela", QStringLiteral("a:"), 14, 92, 24, 26, gewoon);
    Labelb = label("Labelb", QStringLiteral("b:"), 14, 124, 24, 26, gewoon);

    // waarde points to the member a or b, which VeldExit fills when the field is left with valid
    // input. Until then the number and the visible text can differ.
    auto veld = [&](const char* naam, int y, double* waarde) {
        auto* e = new Edit(this);
        e->setObjectName(QString::fromLatin1(naam));
        place(e, 42, y, 100, 26);
        setDesignFont(e, gewoon);
        setHint(e, QStringLiteral("Breuken zijn toegestaan!|"));
        e->setText(QStringLiteral("0"));
        MaakGetalVeld(
            *this, e, [this, e, waarde](QWidget* volgende) { return VeldExit(e, *waarde, volgende); });
        // A drawing in progress pauses for good once a field gets the focus.
        setEnterHandler(e, [this] { Timer1->stop(); });
        return e;
    };
    aEdit = veld("aEdit", 92, &a);
    bEdit = veld("bEdit", 124, &b);

    TekenButton = new QPushButton(QStringLiteral("&Teken de lijn !"), this);
    TekenButton->setObjectName(QStringLiteral("TekenButton"));
    place(TekenButton, 10, 158, 200, 31);
    setDesignFont(TekenButton, Font { .pixelSize = 17, .bold = true });
    setHint(TekenButton, QStringLiteral("Druk hier om de lijn te tekenen|Druk hier om de lijn te tekenen!"));
    TekenButton->setAutoDefault(true);
    connect(TekenButton, &QPushButton::clicked, this, [this] { TekenButtonClick(); });

    Tabel = new PaintBox(this);
    Tabel->setObjectName(QStringLiteral("Tabel"));
    place(Tabel, 10, 198, 200, 200);

    MaakGrafiekBox(220, 5, 407, 401);

    BouwStatusBalk(20);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    Tabel->hide();
    PasSchermAan();

    const int m = G.Marge;
    GrafiekBox->setGeometry(GrafiekBox->x(), GrafiekBox->y(), outerWidth() - GrafiekBox->x() - m,
        clientHeight() - 2 * m - StatusBalk->height());
    Tabel->setGeometry(Tabel->x(), Tabel->y(), Tabel->width(), StatusBalk->y() - 2 * m - Tabel->y());
    // Two columns need three grid lines and nine rows need ten. A table of 201 by 199 gives
    // columns of (201 - 3) / 2 = 99 and rows of (199 - 10) / 9 = 21.
    kolomBreedte_ = int(Round(0.5 * (Tabel->width() - 3 * kGrid)));
    rijHoogte_ = int(Round((Tabel->height() - 10.0 * kGrid) / kRijen));
    Tabel->show();
    // The bitmap gets its size after the layout is final, as TekenTabel fills it according to the
    // cell sizes just computed.
    tabelBord_.setSize(Tabel->width(), Tabel->height());
    tabelBord_.font = Start.TekstFont;
    TekenTabel();
    Tabel->setSource(&tabelBord_);
}

// Each cell skips the grid line before it: with columns of 99 wide, column 1 starts at 1 + 1 * (99
// + 1) = 101.
QRect TLijnDemo1::Cel(int kolom, int rij) const
{
    return QRect(kGrid + kolom * (kolomBreedte_ + kGrid), kGrid + rij * (rijHoogte_ + kGrid), kolomBreedte_,
        rijHoogte_);
}

// Paints the whole bitmap in the grid colour and then the cells in white, so the grid lines are
// simply what stays uncovered.
void TLijnDemo1::TekenTabel()
{
    Bitmap& t = tabelBord_;
    t.brush = Brush { kGridKleur, BrushStyle::Solid };
    t.fillRect(QRect(0, 0, t.width(), t.height()));
    const Font rijFont = t.font;
    for (int rij = 0; rij < kRijen; ++rij) {
        const Rij& r = TabelRijen[size_t(rij)];
        // Starts each row from the saved font, because the heading changes the size and must not
        // pass it on.
        t.font = rijFont;
        if (rij == 0)
            t.font.pixelSize = std::max(1, Label2->font().pixelSize() - 1);
        t.font.colour = r.kleur;
        t.brush = Brush { Qt::white, BrushStyle::Solid };
        for (int kolom = 0; kolom < 2; ++kolom) {
            const QRect c = Cel(kolom, rij);
            t.fillRect(c);
            const QString& tekst = kolom == 0 ? r.x : r.y;
            if (tekst.isEmpty())
                continue;
            // Centred: left and top halfway the cell minus half the text.
            const int links = int(Round(0.5 * (c.left() + c.right() + 1 - t.textWidth(tekst))));
            // QRect's right and bottom are the last pixels inside the cell, hence the 1 added to
            // get the true middle.
            const int boven = int(Round(0.5 * (c.top() + c.bottom() + 1 - t.textHeight(tekst))));
            t.textOut(links, boven, tekst);
        }
    }
    t.font = rijFont;
    Tabel->refresh();
}

// Moves rows 2 to 8 up by one and empties row 8. The oldest point in row 1 is lost, while the
// heading in row 0 stays.
void TLijnDemo1::SchuifTabel()
{
    for (int rij = 1; rij < kRijen - 1; ++rij)
        TabelRijen[size_t(rij)] = TabelRijen[size_t(rij + 1)];
    TabelRijen[kRijen - 1] = Rij {};
}

void TLijnDemo1::FormActivate()
{
    GrafiekBox->setSource(&G.GrafiekBord, QPoint(G.GrafiekLinks, G.GrafiekBoven));
    G.vlak.KleurNr = 1;
    G.toeval.SeedVanKlok();
    G.vlak.WisVlak(G.GrafiekBord, KnopKleur);
    G.vlak.TekenAssen(G.GrafiekBord);
    G.vlak.TekenRooster(G.GrafiekBord);
    aEdit->setText(QStringLiteral("0"));
    bEdit->setText(QStringLiteral("0"));
    // Changing the text of a field does not touch the numbers, so a and b are reset separately.
    a = 0;
    b = 0;
    Timer1->stop();
    GrafiekBox->refresh();
}

// Returns true when the focus may leave the field. On bad input the message is shown, the old
// number is kept and the focus is held; on the way to Eind nothing is checked, so closing is
// always possible.
bool TLijnDemo1::VeldExit(Edit* veld, double& waarde, QWidget* volgende)
{
    if (stil_ || volgende == Eind)
        return true;
    const std::optional<RcWaarde> v = LeesRc(veld->text(), InvoerVariant::AllesDecimaal);
    if (!v) {
        Weiger(veld, QStringLiteral("Foutieve invoer!"), kUitlegGetal);
        return false;
    }
    waarde = v->waarde;
    if (volgende == TekenButton || volgende == veld) {
        if (veld == aEdit) {
            // a leads to b first; a click on Teken that left a is not a drawing yet.
            Focus(bEdit);
            // From a, the draw button is refused and b gets the focus instead. From b, the focus
            // goes on to the draw button.
            return volgende == veld;
        }
        Focus(TekenButton);
    }
    return true;
}

// Writes one coefficient as it was typed and moves x past it. Text with a slash is typeset as a
// fraction, so 1/3 is not shown as a rounded decimal.
void TLijnDemo1::SchrijfDeel(int& x, int y, const QString& tekst, const QColor& kleur)
{
    Bitmap& bord = G.GrafiekBord;
    if (tekst.contains(QLatin1Char('/'))) {
        TBreuk breuk;
        LeesBreuk(tekst.toStdString(), breuk);
        x = TekenBreuk(breuk, bord, x, y, kleur) + 2;
    } else {
        SchrijfTekst(x, y, QString::fromStdString(KnipSpaties(tekst.toStdString())), kleur, bord);
        x += 2;
    }
}

void TLijnDemo1::TekenButtonClick()
{
    // A clean plane, in the colour after that of the previous drawing.
    const int32_t kleurNr = G.vlak.KleurNr;
    // The colour number is carried over the call for a new plane and then moved on by one, so that
    // successive drawings differ in colour.
    NieuwVlak(G);
    G.vlak.KleurNr = kleurNr;
    G.vlak.VolgendeKleur();

    const Legenda vak = TekenLegendaVak(G);
    int x = vak.x;
    SchrijfTekst(x, vak.y, QStringLiteral("y = "), vak.kleur, G.GrafiekBord);
    SchrijfDeel(x, vak.y, aEdit->text(), vak.kleur);
    // A negative b has its minus in the typed text, so the plus appears for zero and positive
    // values only.
    SchrijfTekst(x, vak.y, b >= 0 ? QStringLiteral("x + ") : QStringLiteral("x "), vak.kleur, G.GrafiekBord);
    SchrijfDeel(x, vak.y, bEdit->text(), vak.kleur);

    // Empties the table first, so that no points of the previous line remain under the new
    // heading.
    TabelRijen.fill(Rij {});
    TabelRijen[0] = Rij { QStringLiteral("x"), QStringLiteral("y"), G.vlak.Kleur() };
    TekenTabel();

    Timer1Tag = kEersteX;
    Timer1->setInterval(1000);
    Timer1->start();
    GrafiekBox->refresh();
}

// One tick handles one x, from -9 to 10; the tick after that reaches 11, stops the timer and
// closes the table with a last row.
void TLijnDemo1::Timer1Timer()
{
    const int x = ++Timer1Tag;
    if (x > kLaatsteX) {
        Timer1->stop();
        Focus(aEdit);
        SchuifTabel();
        TabelRijen[kRijen - 1] = Rij { QStringLiteral("Klaar"), QStringLiteral("Klaar"), G.vlak.Kleur() };
        TekenTabel();
        return;
    }
    // The points -9 to -2 go into rows 1 to 8. From -1 on the table is full, so it scrolls and the
    // new point takes the bottom row.
    int rij = x + 10;
    if (x >= -1) {
        SchuifTabel();
        rij = kRijen - 1;
    }
    const double y = a * x + b;
    TabelRijen[size_t(rij)] = Rij { Heel(x), Getal(y, 5), Qt::black };
    TekenTabel();

    Vlak& v = G.vlak;
    // Joins the previous point to this one. With a = 2, b = 1 and x = -9 it runs from (-10, -19)
    // to (-9, -17).
    v.TekenHellingDriehoek(G.GrafiekBord, v.KleurNr, x - 1, a * (x - 1) + b, x, y);
    // The dot gets the next colour to stand out; stepping back afterwards keeps the line's own
    // colour for the coming ticks.
    v.VolgendeKleur();
    v.TekenStip(G.GrafiekBord, v.Kleur(), x, y, G.Schaal);
    v.VorigeKleur();
    GrafiekBox->refresh();
}

void TLijnDemo1::EindClick()
{
    Timer1->stop();
    closeWith(1);
}

void TLijnDemo1::HelpButtonClick()
{
    Timer1->stop();
    // After the help the focus returns to a and the drawing is not resumed; the draw button starts
    // it from the beginning.
    ToonHelp(HelpContext(), [this] { Focus(aEdit); });
}

} // namespace tessar
