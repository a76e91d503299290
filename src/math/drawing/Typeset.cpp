#include "math/drawing/Typeset.h"

#include "math/formula/Formule.h"
#include "math/kernel/Wiskhulp.h"

#include <QPoint>
#include <QVector>

#include <algorithm>

namespace tessar {

namespace {

// Proportions of the symbols, as fractions of the text height or of a letter width.
constexpr long double deltaHoogte = 0.8L; // base line of the triangle, of height("n")
constexpr long double deltaTop = 0.2L; // apex below the line top, of the triangle height
constexpr long double deltaVoortgang = 1.5L; // advance, of width("N")
constexpr long double wortelBoven = 0.2L; // bar above the line top, of height("A")
constexpr long double absBoven = 0.1L; // bars start above the line top, of height("A")
constexpr long double breukStreep = 0.6L; // fraction bar below the line top, of the height
constexpr long double tellerOmhoog = 0.5L; // numerator above the line top, of the height
constexpr long double noemerOmlaag = 0.75L; // denominator below the line top, of the height
constexpr long double geheelRuimte = 1.25L; // advance after a whole part, of its width

int R(long double x) { return static_cast<int>(Round(x)); }

void Lijn(Bitmap& canvas, QPoint van, QPoint naar) { canvas.polyline({ van, naar }); }

// Says in words what was just drawn from x = van to x = tot on the text line at y, and what it
// is as a formula written on one line.
void Noteer(Bitmap& canvas, const QString& woorden, const QString& formule, int van, int tot, int y,
    int boven, int onder)
{
    canvas.addNote({ woorden, QRect(van, boven, std::max(1, tot - van), std::max(1, onder - boven)),
        Note::Kind::Inline, y, 0, formule });
}

// A part of a formula written on one line: a part of more than one term between brackets.
QString Groep(const QString& s)
{
    const QString t = s.simplified();
    const bool een = !t.contains(QLatin1Char(' ')) && !t.contains(QLatin1Char('+'))
        && !t.contains(QLatin1Char('-')) && !t.contains(QLatin1Char('/'));
    return een ? t : QLatin1Char('(') + t + QLatin1Char(')');
}

// A mixed number as the pupil writes it: "-2 1/2".
QString BreukTekst(const TBreuk& b)
{
    QString s = BreukTeken(b) < 0 ? QStringLiteral("-") : QString();
    if (b.Geheel != 0)
        s += QString::number(b.Geheel);
    if (b.Teller != 0) {
        if (b.Geheel != 0)
            s += QLatin1Char(' ');
        s += QString::number(b.Teller) + QLatin1Char('/') + QString::number(b.Noemer);
    } else if (b.Geheel == 0) {
        s += QLatin1Char('0');
    }
    return s;
}

// The formula a text under a root, between bars or in a fraction stands for; a text that is
// no formula is said as it is written.
TFormule Deel(const QString& s)
{
    const std::string tekst = s.simplified().toStdString();
    if (auto f = LeesFormule(tekst))
        return *f;
    return formule::Naam(tekst);
}

QString Zeg(const TFormule& f) { return QString::fromStdString(FormuleWoorden(f)); }

// The bar and the two texts centred on it; returns the bar width.
int Stapel(
    const QString& teller, const QString& noemer, int h, Bitmap& canvas, int x, int y, const QColor& kleur)
{
    const int w = std::max(canvas.textWidth(teller), canvas.textWidth(noemer));
    canvas.pen.colour = kleur;
    const int streep = y + R(breukStreep * h);
    Lijn(canvas, { x, streep }, { x + w, streep });
    canvas.textOut(x + R(0.5L * (w - canvas.textWidth(teller))), y - R(tellerOmhoog * h), teller);
    canvas.textOut(x + R(0.5L * (w - canvas.textWidth(noemer))), y + R(noemerOmlaag * h), noemer);
    return w;
}

} // namespace

void TekenDelta(int& x, int y, Bitmap& canvas, const QColor& kleur)
{
    canvas.pen.colour = kleur;
    const int a = R(deltaHoogte * canvas.textHeight(QStringLiteral("n")));
    const int w = canvas.textWidth(QStringLiteral("N"));
    const long double b = deltaTop * a;
    const QPoint top(x + R(0.5L * w), y + R(b));
    canvas.polyline({ top, QPoint(x + w, y + a), QPoint(x, y + a), top });
    Noteer(canvas, QStringLiteral("Delta"), QStringLiteral("Δ"), x, x + w, y, y, y + a);
    x += R(deltaVoortgang * w);
}

void TekenWortel(int& x, int y, const QString& tekst, const QColor& kleur, Bitmap& canvas)
{
    canvas.pen.colour = kleur;
    const int h = canvas.textHeight(QStringLiteral("A"));
    const int w = canvas.textWidth(QStringLiteral("W"));
    const int l = canvas.textWidth(tekst + QStringLiteral("  "));
    const int boven = y - R(wortelBoven * h);
    canvas.polyline({ QPoint(x, y), QPoint(x + R(0.5L * w), y + h), QPoint(x + w, boven),
        QPoint(x + w + l, boven), QPoint(x + w + l, y) });
    canvas.textOut(x + w + canvas.textWidth(QStringLiteral(" ")), y, tekst);
    Noteer(canvas, Zeg(formule::Wortel(Deel(tekst))), QStringLiteral("√") + Groep(tekst), x, x + w + l, y,
        boven, y + h);
    x += l + w;
}

void TekenAbsoluut(int& x, int y, const QString& tekst, const QColor& kleur, Bitmap& canvas)
{
    canvas.pen.colour = kleur;
    const int h = canvas.textHeight(QStringLiteral("A"));
    const int w = canvas.textWidth(QStringLiteral("n"));
    const int l3 = canvas.textWidth(tekst + QStringLiteral("   "));
    const int boven = y - R(absBoven * h);
    const int links = x + R(0.5L * w);
    Lijn(canvas, { links, boven }, { links, y + h });
    Lijn(canvas, { x + w + l3, boven }, { x + w + l3, y + h });
    canvas.textOut(x + w + canvas.textWidth(QStringLiteral(" ")), y, tekst);
    Noteer(canvas, Zeg(formule::Absoluut(Deel(tekst))),
        QLatin1Char('|') + tekst.simplified() + QLatin1Char('|'), x, x + w + l3 + 1, y, boven, y + h);
    x += canvas.textWidth(tekst + QStringLiteral("  ")) + 2 * w;
}

int TekenBreuk(const TBreuk& b, Bitmap& canvas, int x, int y, const QColor& kleur)
{
    const QString g = QString::number(b.Geheel);
    const QString t = QString::number(b.Teller);
    const QString n = QString::number(b.Noemer);
    canvas.font.colour = kleur;
    const int h = canvas.textHeight(g);
    if (b.Noemer == 0) {
        canvas.textOut(x, y, QStringLiteral("Error /0"));
        return x;
    }
    const int begin = x;
    if (BreukTeken(b) < 0) {
        canvas.textOut(x, y, QStringLiteral("-"));
        x += 2 * canvas.textWidth(QStringLiteral("-"));
    }
    if (b.Geheel != 0) {
        canvas.textOut(x, y, g);
        x += R(geheelRuimte * canvas.textWidth(g));
    }
    if (b.Teller != 0) {
        x += Stapel(t, n, h, canvas, x, y, kleur);
    } else if (b.Geheel == 0) {
        canvas.textOut(x, y, QStringLiteral("0"));
        x += canvas.textWidth(QStringLiteral("0"));
    }
    Noteer(canvas, BreukWoorden(b), BreukTekst(b), begin, x, y, y - R(tellerOmhoog * h),
        y + R(noemerOmlaag * h) + h);
    return x;
}

QString BreukWoorden(const TBreuk& b)
{
    if (b.Noemer == 0)
        return QStringLiteral("Error /0");
    return QString::fromStdString(BreukUitspraak(b));
}

QString DeelWoorden(const QString& teller, const QString& noemer)
{
    return Zeg(formule::Deling(Deel(teller), Deel(noemer)));
}

int TekenBreukTekst(
    const QString& teller, const QString& noemer, Bitmap& canvas, int x, int y, const QColor& kleur)
{
    canvas.font.colour = kleur;
    const int h = canvas.textHeight(teller + noemer);
    const int w = Stapel(teller, noemer, h, canvas, x, y, kleur);
    Noteer(canvas, DeelWoorden(teller, noemer), Groep(teller) + QLatin1Char('/') + Groep(noemer), x, x + w, y,
        y - R(tellerOmhoog * h), y + R(noemerOmlaag * h) + h);
    return x + w;
}

} // namespace tessar
