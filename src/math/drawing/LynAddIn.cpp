/*
 * Turns world coordinates of an integer window into pixels and draws axes, grid, scale numbers,
 * lines and points on the bitmap it is handed, adding spoken Dutch notes for readers beside many
 * of the drawings. Positions pass through PixelX and PixelY, so a change of window moves
 * everything drawn afterwards, while what is already on the bitmap stays put. KleurNr, the colour
 * index, is shared state: some routines reset it to 1 and others change it briefly and put it
 * back. Pen, brush and font settings live on the bitmap and often outlast a call, so the order of
 * drawing calls matters.
 */
#include "math/drawing/LynAddIn.h"

#include "canvas/Kleuren.h"
#include "math/kernel/Getallen.h"
#include "math/kernel/Wiskhulp.h"

#include <algorithm>
#include <cmath>

namespace tessar {

namespace {

// Ticks reach a quarter unit below (left of) the axis and 0.3 above (right of) it.
constexpr long double kTickOnder = -0.25L;
// Also the clearance used when a scale number moves to the other side of its axis, so the number
// starts beyond the tick.
constexpr long double kTickBoven = 0.3L;

// Keeps far-away coordinates (and NaN) inside a range whose pixels stay well within 32 bits.
long double begrens(long double v)
{
    // NaN must be caught first: std::clamp would hand it back unchanged, and converting NaN to
    // int32_t is undefined.
    if (std::isnan(v))
        return 0;
    return std::clamp(v, -1.0e9L, 1.0e9L);
}

// The coordinate from which grid lines are counted: 0 when the window contains it, else the low
// end. So -10..10 gives 0, 5..25 gives 5 and -20..-5 gives -20.
int32_t anker(int32_t min, int32_t max) { return ((min <= 0 && max > 0) || max == 0) ? 0 : min; }

// A text that readers need not hear (a scale number, an axis letter).
void StilTekst(Bitmap& bord, int32_t x, int32_t y, const QString& tekst)
{
    bord.textOut(x, y, tekst);
    bord.addNote({ QString(), QRect(x, y, bord.textWidth(tekst), bord.textHeight(tekst)), Note::Kind::Inline,
        y, 0, {} });
}

void NoteerFiguur(Bitmap& bord, const QString& woorden, const QRect& rect)
{
    bord.addNote({ woorden, rect, Note::Kind::Figure, rect.top(), 0, {} });
}

// Names a point without its coordinates. The Coordinaten case would also come out as "het
// gevraagde punt", so TekenPunt tests for it before calling.
QString PuntNaam(Vlak::PuntWoorden zeg)
{
    return zeg == Vlak::PuntWoorden::Snijpunt ? QStringLiteral("het snijpunt")
                                              : QStringLiteral("het gevraagde punt");
}

} // namespace

QColor KleurVan(int32_t nr)
{
    switch (nr) {
    case 1:
        return kBlauw;
    case 2:
        return kLimoen;
    case 3:
        return kRood;
    case 4:
        return kGeel;
    case 5:
        return kFuchsia;
    case 6:
        return kCyaan;
    case 7:
        return kTaling;
    default:
        return kZwart;
    }
}

// Compares rgb() values, which leave out transparency. A colour missing from the table still gets
// a usable word, "gekleurd".
QString KleurNaam(const QColor& kleur)
{
    struct Naam {
        QRgb rgb;
        const char* naam;
    };
    static const Naam namen[] = { { kBlauw.rgb(), "blauw" }, { kLimoen.rgb(), "lichtgroen" },
        { kRood.rgb(), "rood" }, { kGeel.rgb(), "geel" }, { kFuchsia.rgb(), "fuchsia" },
        { kCyaan.rgb(), "lichtblauw" }, { kTaling.rgb(), "blauwgroen" }, { kZwart.rgb(), "zwart" },
        { kGroen.rgb(), "groen" }, { kPaars.rgb(), "paars" }, { kKastanje.rgb(), "kastanjebruin" },
        { kGrijs.rgb(), "grijs" }, { kWit.rgb(), "wit" } };
    for (const Naam& n : namen)
        if (n.rgb == kleur.rgb())
            return QString::fromUtf8(n.naam);
    return QStringLiteral("gekleurd");
}

// Tries denominators 1 to 100 in rising order, so the first hit is already in lowest terms. For v
// = -2.5, denominator 1 fails and 2 gives t = -5: sign -1, whole part 2, remainder 1 over 2. A
// whole number hits at once and gets numerator 0 over 1. Anything that fits no such fraction
// becomes a decimal.
TFormule GetalFormule(long double v)
{
    if (std::isnan(v) || std::isinf(v))
        return formule::Naam(KortsteDecimaal(v));
    // A value that is a fraction with a small denominator is said as the pupil writes it.
    for (int64_t noemer = 1; noemer <= 100; ++noemer) {
        const long double t = v * noemer;
        const long double afgerond = std::nearbyint(t);
        // The tolerance grows with the denominator because t was multiplied by it, so v itself
        // must lie within 1e-9 of the fraction. The upper bound keeps the whole part within
        // int32_t.
        if (std::fabs(t - afgerond) < 1e-9L * noemer && std::fabs(afgerond) < 1e9L) {
            const int64_t teller = int64_t(afgerond);
            const int64_t a = teller < 0 ? -teller : teller;
            return formule::Getal(TBreuk { teller < 0 ? -1 : 1, int32_t(a / noemer), int32_t(a % noemer),
                int32_t(a % noemer == 0 ? 1 : noemer) });
        }
    }
    // The minus sign is split off and wrapped around the number, so Decimaal receives the digits
    // without a sign.
    std::string tekst = AlgemeenFormaat(v, 6);
    if (!tekst.empty() && tekst.front() == '-')
        return formule::Tegengesteld(formule::Decimaal(tekst.substr(1)));
    return formule::Decimaal(tekst);
}

QString GetalWoorden(long double v) { return QString::fromStdString(FormuleWoorden(GetalFormule(v))); }

// Leaves out what a pupil would not write: a slope of 1 or -1 shows as x or its opposite, a zero
// slope leaves just the constant, and b = 0 adds no term. With a = 0.5 and b = -3 the right side
// is 1/2 x minus 3; the sign of b picks Som or Verschil, so the constant itself is never negative.
TFormule LijnFormule(long double a, long double b)
{
    using namespace formule;
    if (a == 0)
        return Gelijk(Naam("y"), GetalFormule(b));
    TFormule rechts = a == 1 ? Naam("x")
        : a == -1            ? Tegengesteld(Naam("x"))
                             : Naast(GetalFormule(a), Naam("x"));
    if (b > 0)
        rechts = Som(std::move(rechts), GetalFormule(b));
    else if (b < 0)
        rechts = Verschil(std::move(rechts), GetalFormule(-b));
    return Gelijk(Naam("y"), std::move(rechts));
}

QString LijnWoorden(long double a, long double b)
{
    return QString::fromStdString(FormuleWoorden(LijnFormule(a, b)));
}

// Because x moves along, successive calls set pieces of text side by side, and TekenPunt reads the
// width of a name from it. The font colour stays set afterwards.
void SchrijfTekst(int32_t& x, int32_t y, const QString& tekst, const QColor& kleur, Bitmap& bord)
{
    bord.font.colour = kleur;
    bord.textOut(x, y, tekst);
    x += bord.textWidth(tekst);
}

void Vlak::ZetVenster(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax)
{
    XMin = xmin;
    XMax = xmax;
    YMin = ymin;
    YMax = ymax;
}

// Scales by width - 1 so that XMin falls on column 0 and XMax on the last column. On a board 401
// wide with window -10..10, x = 5 gives 400 * 15 / 20 = 300. Values outside the window give pixels
// off the board, limited by begrens.
int32_t Vlak::PixelX(const Bitmap& bord, long double x) const
{
    return int32_t(Round(begrens((bord.width() - 1) * (x - XMin) / (long double)(XMax - XMin))));
}

// Measures down from YMax. On a board 401 high with window -10..10, y = 5 gives 400 * 5 / 20 =
// 100.
int32_t Vlak::PixelY(const Bitmap& bord, long double y) const
{
    return int32_t(Round(begrens((bord.height() - 1) * (YMax - y) / (long double)(YMax - YMin))));
}

// Besides clearing, this restarts the colour cycle at 1 and leaves the brush solid in the given
// colour.
void Vlak::WisVlak(Bitmap& bord, const QColor& kleur)
{
    bord.brush.style = BrushStyle::Solid;
    bord.brush.colour = kleur;
    bord.fillRect(QRect(0, 0, bord.width(), bord.height()));
    KleurNr = 1;
}

// Leaves the pen 3 wide and in mode Black. Callers must set the width and go back to mode Copy
// before drawing anything in colour.
void Vlak::tekenAsLijnen(Bitmap& bord)
{
    bord.pen.width = 3;
    bord.pen.colour = kZwart;
    bord.pen.mode = PenMode::Black;
    bord.pen.style = PenStyle::Solid;
    bord.moveTo(PixelX(bord, 0), 0);
    bord.lineTo(PixelX(bord, 0), bord.height());
    bord.moveTo(0, PixelY(bord, 0));
    bord.lineTo(bord.width(), PixelY(bord, 0));
}

// Draws with the pen as it stands, so callers set width and mode first. The tick's length is in
// world units and therefore scales with the window; waarde lies on the x-axis or the y-axis
// according to opXAs.
void Vlak::tekenTick(Bitmap& bord, int32_t waarde, bool opXAs)
{
    if (opXAs) {
        bord.moveTo(PixelX(bord, waarde), PixelY(bord, kTickOnder));
        bord.lineTo(PixelX(bord, waarde), PixelY(bord, kTickBoven));
    } else {
        bord.moveTo(PixelX(bord, kTickOnder), PixelY(bord, waarde));
        bord.lineTo(PixelX(bord, kTickBoven), PixelY(bord, waarde));
    }
}

// The offsets -4 and +2 place the letters just clear of the axes. TekenSchaalGetallen repeats the
// -4 and the letter widths to work out collisions, so the two must change together. The note for
// the whole coordinate system is added here too, which gives TekenAssen and TekenAssenSober one
// each.
void Vlak::tekenLetters(Bitmap& bord)
{
    bord.font.colour = kZwart;
    StilTekst(bord, PixelX(bord, 0) - bord.textWidth(QStringLiteral("y ")), PixelY(bord, YMax) - 4,
        QStringLiteral("y"));
    StilTekst(bord, PixelX(bord, XMax) - bord.textWidth(QStringLiteral("x")), PixelY(bord, 0) + 2,
        QStringLiteral("x"));
    NoteerFiguur(bord,
        QStringLiteral("assenstelsel, x van %1 tot %2, y van %3 tot %4")
            .arg(XMin)
            .arg(XMax)
            .arg(YMin)
            .arg(YMax),
        QRect(0, 0, bord.width(), bord.height()));
}

void Vlak::TekenAssen(Bitmap& bord)
{
    // Comes first because the ticks reuse the black, solid pen set here; width and mode are then
    // put right for them. Zero is skipped in both loops, since a tick there would lie along the
    // other axis.
    tekenAsLijnen(bord);
    bord.pen.width = 1;
    bord.pen.mode = PenMode::Copy;
    for (int32_t x = XMin; x <= XMax; ++x)
        if (x != 0)
            tekenTick(bord, x, true);
    for (int32_t y = YMin; y <= YMax; ++y)
        if (y != 0)
            tekenTick(bord, y, false);
    // Later lines are drawn with the pen this leaves behind: width 2, mode Copy.
    bord.pen.width = 2;
    KleurNr = 1;
    bord.brush.style = BrushStyle::Clear;
    tekenLetters(bord);
}

// One twentieth of the span, rounded: -10..10 gives 1 and 0..100 gives 5.
int32_t Vlak::RoosterStap(int32_t min, int32_t max)
{
    return int32_t(Round((long double)(max - min) * 0.05L));
}

void Vlak::TekenRooster(Bitmap& bord)
{
    bord.pen.width = 1;
    bord.pen.colour = kZwart;
    bord.pen.mode = PenMode::Copy;
    bord.pen.style = PenStyle::Dot;
    const int32_t sx = RoosterStap(XMin, XMax);
    const int32_t ax = anker(XMin, XMax);
    // Twenty steps of a twentieth of the span reach across the window from either kind of anchor.
    // With window -10..10 the values run from -20 to 20, and those beyond 10 map to pixels off the
    // board.
    for (int32_t i = -20; i <= 20; ++i) {
        const int32_t e = ax + i * sx;
        // World coordinate 0 is left to the axes, so no dotted line is drawn over them.
        if (e != 0) {
            bord.moveTo(PixelX(bord, e), PixelY(bord, YMin));
            bord.lineTo(PixelX(bord, e), PixelY(bord, YMax));
        }
    }
    const int32_t sy = RoosterStap(YMin, YMax);
    const int32_t ay = anker(YMin, YMax);
    for (int32_t i = -20; i <= 20; ++i) {
        const int32_t e = ay + i * sy;
        if (e != 0) {
            bord.moveTo(PixelX(bord, XMin), PixelY(bord, e));
            bord.lineTo(PixelX(bord, XMax), PixelY(bord, e));
        }
    }
    // The dotted style has to be undone here, or later lines that do not set a style would come
    // out dotted as well.
    bord.pen.style = PenStyle::Solid;
    bord.pen.width = 2;
    TekenSchaalGetallen(bord);
}

int32_t Vlak::getalRij(const Bitmap& bord) const { return PixelY(bord, 0) + 1; }

// The right edge against which the y-axis numbers are aligned. When XMin is 0 the axis sits on the
// board's left edge with no room beside it, so the numbers move to the right end of the window.
int32_t Vlak::getalKolom(const Bitmap& bord) const
{
    return (XMin == 0 ? PixelX(bord, XMax) : PixelX(bord, 0)) - 2;
}

void Vlak::TekenSchaalGetallen(Bitmap& bord)
{
    bord.font.colour = kZwart;
    const int32_t half = bord.textHeight(QStringLiteral("0")) / 2;
    // Takes a third of the end farthest from zero as step. For -10..10 that is 3.33, rounded to 3,
    // so the numbers are -9, -6, -3, 3, 6 and 9; the strict comparisons below drop 12 and 15, and
    // would drop a number exactly on the edge.
    const int32_t kx = int32_t(Round(RMax(std::abs(XMax / 3.0), std::abs(XMin / 3.0))));
    const int32_t ky = int32_t(Round(RMax(std::abs(YMax / 3.0), std::abs(YMin / 3.0))));
    const int32_t rij = getalRij(bord);
    const int32_t kolom = getalKolom(bord);
    StilTekst(bord, PixelX(bord, 0.1L), rij, QStringLiteral("0"));
    // A number that would run into the axis letter "x" (below the end of the x-axis) or "y" (left
    // of the top of the y-axis) goes on the other side of its axis.
    const int32_t xLetter = PixelX(bord, XMax) - bord.textWidth(QStringLiteral("x"));
    const int32_t yLetter = PixelY(bord, YMax) - 4 + bord.textHeight(QStringLiteral("y"));
    for (int32_t i = -5; i <= 5; ++i) {
        const int32_t n = i * kx;
        if (XMin < n && n < XMax && n != 0) {
            const QString t = QString::number(n);
            const int32_t links = PixelX(bord, n) - bord.textWidth(t) / 2;
            const bool botst = n > 0 && links + bord.textWidth(t) >= xLetter;
            StilTekst(bord, links, botst ? PixelY(bord, kTickBoven) - bord.textHeight(t) - 2 : rij, t);
        }
        const int32_t m = i * ky;
        if (YMin < m && m < YMax && m != 0) {
            const QString t = QString::number(m);
            // With XMin at 0 the numbers stand at the right end, away from the letter "y", so no
            // collision is tested.
            const bool botst = XMin != 0 && m > 0 && PixelY(bord, m) - half < yLetter;
            StilTekst(bord,
                botst ? PixelX(bord, kTickBoven) + bord.textWidth(QStringLiteral(" "))
                      : kolom - bord.textWidth(t),
                PixelY(bord, m) - half, t);
        }
    }
}

void Vlak::TekenAssenSober(Bitmap& bord)
{
    bord.font.colour = kZwart;
    const int32_t half = bord.textHeight(QStringLiteral("0")) / 2;
    const int32_t rij = getalRij(bord);
    const int32_t kolom = getalKolom(bord);
    // The numbers sit one unit in from the ends; in a tall or wide window that is a few pixels
    // only, so a number never runs over the board's edge.
    const auto getal = [&bord](int32_t x, int32_t y, const QString& t) {
        // The inner std::max keeps the upper bound from falling below 0 when a text is larger than
        // the board; std::clamp requires low <= high.
        StilTekst(bord, std::clamp(x, 0, std::max(0, bord.width() - bord.textWidth(t))),
            std::clamp(y, 0, std::max(0, bord.height() - bord.textHeight(t))), t);
    };
    getal(PixelX(bord, 0.1L), rij, QStringLiteral("0"));
    auto xGetal = [&](int32_t n) {
        const QString t = QString::number(n);
        getal(PixelX(bord, n) - bord.textWidth(t) / 2, rij, t);
    };
    auto yGetal = [&](int32_t m) {
        const QString t = QString::number(m);
        getal(kolom - bord.textWidth(t), PixelY(bord, m) - half, t);
    };
    if (XMin + 1 != 0)
        xGetal(XMin + 1);
    // The axis letters sit below the end of the x-axis and left of the top of the y-axis: the
    // numbers at those ends go on the other side of their axis.
    if (XMax - 1 != 0) {
        const QString t = QString::number(XMax - 1);
        getal(PixelX(bord, XMax - 1) - bord.textWidth(t) / 2,
            PixelY(bord, kTickBoven) - bord.textHeight(t) - 2, t);
    }
    if (YMax - 1 != 0)
        getal(PixelX(bord, kTickBoven) + bord.textWidth(QStringLiteral(" ")), PixelY(bord, YMax - 1) - half,
            QString::number(YMax - 1));
    if (YMin + 1 != 0)
        yGetal(YMin + 1);
    tekenLetters(bord);
    // Drawn after the numbers and letters, and before the ticks, which take over its black pen
    // once width and mode are reset.
    tekenAsLijnen(bord);
    bord.pen.width = 1;
    bord.pen.mode = PenMode::Copy;
    tekenTick(bord, XMin + 1, true);
    tekenTick(bord, XMax - 1, true);
    tekenTick(bord, YMax - 1, false);
    tekenTick(bord, YMin + 1, false);
    bord.pen.width = 2;
    KleurNr = 1;
}

// Joins the line's heights at the left and right window edges, so steep lines run off the board: a
// = 2, b = 1 on -10..10 goes from y = -19 to y = 21. The pen's width and style are the caller's.
// With ZegFormules off, the note gives just the colour.
void Vlak::TekenLijn(Bitmap& bord, int32_t k, long double a, long double b)
{
    const int32_t bewaard = KleurNr;
    KleurNr = k;
    bord.pen.colour = Kleur();
    bord.moveTo(PixelX(bord, XMin), PixelY(bord, a * XMin + b));
    bord.lineTo(PixelX(bord, XMax), PixelY(bord, a * XMax + b));
    NoteerFiguur(bord,
        QStringLiteral("lijn ") + (ZegFormules ? LijnWoorden(a, b) + QStringLiteral(", ") : QString())
            + KleurNaam(Kleur()),
        QRect(0, 0, bord.width(), bord.height()));
    KleurNr = bewaard;
}

void Vlak::TekenLijnStuk(
    Bitmap& bord, const QColor& kleur, long double x1, long double y1, long double x2, long double y2)
{
    bord.pen.colour = kleur;
    bord.moveTo(PixelX(bord, x1), PixelY(bord, y1));
    bord.lineTo(PixelX(bord, x2), PixelY(bord, y2));
}

// The slanted side gets colour k and both legs the next one, so k = 7 gives legs in colour 1. The
// right angle lies at (x2, y1). KleurNr is restored, but the pen stays solid, 2 wide and in mode
// Copy.
void Vlak::TekenHellingDriehoek(
    Bitmap& bord, int32_t k, long double x1, long double y1, long double x2, long double y2)
{
    const int32_t bewaard = KleurNr;
    KleurNr = k;
    bord.pen.style = PenStyle::Solid;
    bord.pen.width = 2;
    bord.pen.mode = PenMode::Copy;
    TekenLijnStuk(bord, Kleur(), x1, y1, x2, y2);
    VolgendeKleur();
    bord.pen.width = 3;
    TekenLijnStuk(bord, Kleur(), x1, y1, x2, y1);
    TekenLijnStuk(bord, Kleur(), x2, y1, x2, y2);
    bord.pen.width = 2;
    KleurNr = bewaard;
}

void Vlak::TekenPunt(const QString& naam, Bitmap& bord, long double x, long double y, PuntWoorden zeg)
{
    const Brush bewaard = bord.brush;
    bord.brush.style = BrushStyle::Solid;
    KleurNr += 1; // no wrap-around: a point drawn at colour 7 comes out black
    bord.pen.colour = Kleur();
    bord.brush.colour = Kleur();
    bord.ellipse(
        PixelX(bord, x - 0.2L), PixelY(bord, y - 0.2L), PixelX(bord, x + 0.2L), PixelY(bord, y + 0.2L));
    // The name normally goes left of and below the dot. At or beyond the left or bottom edge it
    // moves right or up, to stay on the board.
    int32_t links = x <= XMin ? PixelX(bord, x + 0.2L) : PixelX(bord, x - 0.9L);
    const int32_t boven = y <= YMin ? PixelY(bord, y + 0.9L) : PixelY(bord, y - 0.2L);
    bord.brush.colour = bewaard.colour;
    bord.brush.style = BrushStyle::Clear;
    const int32_t naamLinks = links;
    SchrijfTekst(links, boven, naam, kZwart, bord);
    const QRect stip(QPoint(PixelX(bord, x - 0.2L), PixelY(bord, y + 0.2L)),
        QPoint(PixelX(bord, x + 0.2L), PixelY(bord, y - 0.2L)));
    // Must be built while KleurNr is still raised, or the note would name a different colour from
    // the dot's.
    const QString woorden = zeg != PuntWoorden::Coordinaten
        ? PuntNaam(zeg) + QStringLiteral(", ") + KleurNaam(Kleur())
        : QStringLiteral("punt ") + (naam.trimmed().isEmpty() ? QString() : naam.trimmed() + QLatin1Char(' '))
            + QLatin1Char('(') + GetalWoorden(x) + QStringLiteral(", ") + GetalWoorden(y)
            + QStringLiteral("), ") + KleurNaam(Kleur());
    NoteerFiguur(bord, woorden,
        stip.united(QRect(naamLinks, boven, std::max(1, links - naamLinks), bord.textHeight(naam))));
    bord.brush.style = bewaard.style;
    KleurNr -= 1;
}

// Draws nothing; it adds a note over the same rectangle as the dot. Pixel rows grow downwards, so
// y + 0.2 gives the top corner.
void Vlak::NoemPunt(Bitmap& bord, long double x, long double y, PuntWoorden zeg)
{
    const QRect stip(QPoint(PixelX(bord, x - 0.2L), PixelY(bord, y + 0.2L)),
        QPoint(PixelX(bord, x + 0.2L), PixelY(bord, y - 0.2L)));
    NoteerFiguur(bord,
        PuntNaam(zeg) + QStringLiteral(" is (") + GetalWoorden(x) + QStringLiteral(", ") + GetalWoorden(y)
            + QLatin1Char(')'),
        stip);
}

// Here r is in pixels, so the dot keeps its size in any window, unlike TekenPunt's 0.2 world
// units. With r = 3 the ellipse spans 12 pixels and the pen is 3 wide. The brush is restored; pen
// colour and width are not.
void Vlak::TekenStip(Bitmap& bord, const QColor& kleur, long double x, long double y, long double r)
{
    const Brush bewaard = bord.brush;
    bord.brush.style = BrushStyle::Solid;
    bord.pen.colour = kleur;
    bord.brush.colour = kleur;
    bord.pen.width = int(Round(r));
    const long double px = PixelX(bord, x);
    const long double py = PixelY(bord, y);
    bord.ellipse(
        int(Round(px - 2 * r)), int(Round(py - 2 * r)), int(Round(px + 2 * r)), int(Round(py + 2 * r)));
    bord.brush = bewaard;
}

void Vlak::TekenKader(Bitmap& bord, const QColor& kleur)
{
    const QColor bewaard = bord.pen.colour;
    bord.pen.colour = kleur;
    bord.pen.width = 1;
    const int w = bord.width();
    const int h = bord.height();
    // The far corners use w - 1 and h - 1, the last column and row of the board; the first point
    // is repeated to close the frame.
    bord.polyline({ QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(0, h - 1), QPoint(0, 0) });
    bord.pen.colour = bewaard;
}

// Cycles through 1 to 7, so the black that KleurVan gives other indices is not reached by
// stepping.
void Vlak::VolgendeKleur()
{
    KleurNr += 1;
    if (KleurNr > 7)
        KleurNr = 1;
}

void Vlak::VorigeKleur()
{
    KleurNr -= 1;
    if (KleurNr <= 0)
        KleurNr = 7;
}

QColor Vlak::Kleur() const { return KleurVan(KleurNr); }

} // namespace tessar
