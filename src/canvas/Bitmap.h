#pragma once

#include "canvas/Kleuren.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

namespace tessar {

enum class PenStyle { Solid, Dot };
// Copy paints in the pen colour; Black always paints black whatever the pen colour.
enum class PenMode { Copy, Black };
enum class BrushStyle { Solid, Clear, DiagCross };

struct Pen {
    QColor colour = kZwart;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;

    bool operator==(const Pen&) const = default;
};

struct Brush {
    QColor colour = kWit;
    BrushStyle style = BrushStyle::Solid;
};

// The family of every text the program draws.
inline const QString kLettertype = QStringLiteral("Arial");

// A font made with named fields: Font { .pixelSize = 17, .bold = true, .colour = kRood }.
struct Font {
    QString name = kLettertype;
    int pixelSize = 13;
    bool bold = false;
    bool italic = false;
    QColor colour = kZwart;

    // Same face, size and style (the colour does not change the shape of a text).
    bool sameShape(const Font& o) const
    {
        return name == o.name && pixelSize == o.pixelSize && bold == o.bold && italic == o.italic;
    }
};

// One text a bitmap shows: what, where (its rectangle) and how.
struct TextEntry {
    QString text;
    QRect rect;
    QColor colour;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    // Order of drawing among the texts and notes of one bitmap.
    quint64 serial = 0;
};

// What a drawing means, in words, for readers of a board: a typeset fraction as "-2 1/2", a
// line of the plane with its formula and colour. An inline note stands in a text line and
// replaces the texts drawn before it inside its rectangle; a figure note describes a figure
// drawn on the board. A note with no words only silences the texts it covers (scale numbers).
struct Note {
    enum class Kind { Inline, Figure };
    QString spoken;
    QRect rect;
    Kind kind = Kind::Inline;
    // Top of the text line an inline note belongs to.
    int lineTop = 0;
    quint64 serial = 0;
    // What an inline note stands for written as a plain formula ("-2 1/2", "√(x - a)"), so that
    // a line of texts and notes can be read as one formula; empty when it is none.
    QString formula;
};

// An off-screen picture with a drawing surface in the style of a classic raster canvas:
// pen, brush and font are plain state that every operation reads. Everything is drawn
// aliased, so pixels are exact. Rectangles and ellipses take corner coordinates
// (x1, y1, x2, y2) and cover x1 .. x2 - 1, y1 .. y2 - 1.
//
// Every text drawn is recorded in a text log; fills that cover a text's rectangle remove
// it again, and copying between bitmaps carries the texts along.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    ~Bitmap();

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isEmpty() const { return image_.isNull(); }
    // Resizes, keeping what fits of the old picture; a new area is white.
    void setSize(int width, int height);

    Pen pen;
    Brush brush;
    Font font;

    QPoint penPos() const { return penPos_; }
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void polyline(const QVector<QPoint>& points);
    void polygon(const QVector<QPoint>& points);
    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(const QRect& rect);
    void ellipse(int x1, int y1, int x2, int y2);
    // Arc and pie inside the box (x1, y1, x2, y2), from the ray through (x3, y3) to the ray
    // through (x4, y4), counter-clockwise.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Fills with the brush the 4-connected area around (x, y) whose pixels are not `border`.
    void floodFill(int x, int y, const QColor& border);

    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    // Draws the whole of `source` scaled into `dest`.
    void stretchDraw(const QRect& dest, const Bitmap& source);
    void draw(int x, int y, const Bitmap& source);
    void drawImage(const QRect& dest, const QImage& source);

    QColor pixel(int x, int y) const;
    const QImage& image() const
    {
        flush();
        return image_;
    }
    // A new picture: the text log starts empty.
    void setImage(const QImage& image);
    // New pixels for the same picture (recoloured, say): the texts it shows stay logged.
    void setPixels(const QImage& image);

    const std::vector<TextEntry>& texts() const { return texts_; }
    // The texts of the log joined by newlines, in drawing order: what a reader of the board sees.
    QString allText() const;
    void clearTexts() { texts_.clear(); }

    void addNote(Note note);
    const std::vector<Note>& notes() const { return notes_; }
    // Serial that the next text or note drawn will carry: texts and notes from a mark on are
    // what was drawn after it.
    quint64 mark() const { return nextSerial_; }

private:
    void setupPainter(QPainter& painter, bool withBrush) const;
    // Successive lines share one painter (a painter per line costs more than the line); any
    // other use of the picture ends it first.
    void flush() const;
    // Font and metrics of the current font state, built once per change of the font.
    const QFont& qfont() const;
    const QFontMetrics& metrics() const;
    void dottedLine(QPoint from, QPoint to);
    void forgetTextsIn(const QRect& rect);
    void copyTexts(const Bitmap& source, const QRect& dest);

    QImage image_;
    mutable std::unique_ptr<QPainter> linePainter_;
    Pen linePen_;
    QPoint penPos_;
    std::vector<TextEntry> texts_;
    std::vector<Note> notes_;
    quint64 nextSerial_ = 1;
    mutable Font cachedFor_;
    mutable bool cacheValid_ = false;
    mutable QFont cachedFont_;
    mutable std::optional<QFontMetrics> cachedMetrics_;
};

QFont toQFont(const Font& font);

} // namespace tessar
