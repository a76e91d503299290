/*
 * Draws lines, shapes, pictures and text into one QImage and keeps, beside the pixels, a log of
 * the texts and notes that still show. Pen, brush and font are plain state, which setupPainter and
 * textOut turn into painter settings at the moment of drawing. Solid lines share one open painter,
 * so an operation that reads, replaces or otherwise paints the picture calls flush first. Covering
 * an area with a rectangle, a flood fill or another picture removes log entries through
 * forgetTextsIn, and stretchDraw brings in the entries of its source through copyTexts. Texts and
 * notes take their serials from one counter, which gives them a common drawing order.
 */
#include "canvas/Bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace tessar {

namespace {

// Qt angle (in 1/16 degree) of the ray from the centre of `box` through (x, y); the point is
// normalised by the half-axes first, so the ray meets an ellipse where the caller means.
int angleOf(const QRectF& box, int x, int y)
{
    const double cx = box.center().x();
    const double cy = box.center().y();
    // The tiny lower limit keeps a box without width or height from dividing by zero.
    const double hw = std::max(box.width() / 2.0, 1e-9);
    const double hh = std::max(box.height() / 2.0, 1e-9);
    // Pixel rows count downward, so cy - y makes angles grow counter-clockwise: a point straight
    // above the centre gives 90 degrees, returned as 1440.
    const double radians = std::atan2((cy - y) / hh, (x - cx) / hw);
    return static_cast<int>(std::lround(radians * 180.0 / M_PI * 16.0));
}

QRect cornerBox(int x1, int y1, int x2, int y2)
{
    // Corner coordinates cover x1 .. x2 - 1; Qt outlines a QRect(x, y, w, h) up to x + w.
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    // The corners may come in either order. For (10, 0, 0, 5) the box is x 0, y 0, width 9, height
    // 4, and its outline ends at column 9 and row 4.
    return QRect(left, top, std::max(x1, x2) - left - 1, std::max(y1, y2) - top - 1);
}

} // namespace

QFont toQFont(const Font& font)
{
    QFont f(font.name);
    // Qt refuses a pixel size of zero or less, so the smallest font is one pixel.
    f.setPixelSize(std::max(1, font.pixelSize));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Bitmap::Bitmap(int width, int height) { setSize(width, height); }

// Reading through other.image() ends the line painter of the source, so its last lines are in the
// copy. The copy starts without a line painter and with an empty font cache.
Bitmap::Bitmap(const Bitmap& other)
    : pen(other.pen)
    , brush(other.brush)
    , font(other.font)
    , image_(other.image())
    , penPos_(other.penPos_)
    , texts_(other.texts_)
    , notes_(other.notes_)
    , nextSerial_(other.nextSerial_)
{
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this == &other)
        return *this;
    // Our own line painter may still be open on the picture that is about to be replaced, so it
    // has to end first. linePen_ needs no copying, as it only counts while a line painter exists.
    flush();
    pen = other.pen;
    brush = other.brush;
    font = other.font;
    image_ = other.image();
    penPos_ = other.penPos_;
    texts_ = other.texts_;
    notes_ = other.notes_;
    nextSerial_ = other.nextSerial_;
    cacheValid_ = false;
    return *this;
}

Bitmap::~Bitmap() { flush(); }

// Const, with a mutable painter, so that readers such as image() and pixel() can also finish
// pending lines. Qt allows one active painter on an image at a time, so a new operation that skips
// this call would clash with the shared one.
void Bitmap::flush() const
{
    if (linePainter_) {
        linePainter_->end();
        linePainter_.reset();
    }
}

void Bitmap::setSize(int width, int height)
{
    flush();
    width = std::max(0, width);
    height = std::max(0, height);
    // An unchanged size keeps pixels and log as they are. A null picture also reports 0 by 0,
    // hence the extra test.
    if (width == this->width() && height == this->height() && !image_.isNull())
        return;
    // At least one pixel each way gives the painter below a valid image, even when a side is 0;
    // such a size ends as a null picture a few lines on.
    QImage fresh(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    fresh.fill(kWit);
    if (!image_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, image_);
    }
    image_ = width > 0 && height > 0 ? fresh : QImage();
    const QRect bounds(0, 0, width, height);
    // A text must fit whole to stay, a note needs only to overlap. At a new width of 100, a text
    // from x 90 with width 20 goes, while a note with the same rectangle stays.
    std::erase_if(texts_, [&](const TextEntry& t) { return !bounds.contains(t.rect); });
    std::erase_if(notes_, [&](const Note& n) { return !bounds.intersects(n.rect); });
}

void Bitmap::setImage(const QImage& image)
{
    flush();
    // The fixed 32-bit format matters: dottedLine writes the pixels directly as QRgb values.
    image_ = image.convertToFormat(QImage::Format_RGB32);
    texts_.clear();
    notes_.clear();
}

void Bitmap::setPixels(const QImage& image)
{
    flush();
    image_ = image.convertToFormat(QImage::Format_RGB32);
    // The new picture may be smaller than the old one, so the entries are held against its bounds
    // by the same rule as in setSize.
    const QRect bounds(0, 0, width(), height());
    std::erase_if(texts_, [&](const TextEntry& t) { return !bounds.contains(t.rect); });
    std::erase_if(notes_, [&](const Note& n) { return !bounds.intersects(n.rect); });
}

void Bitmap::setupPainter(QPainter& painter, bool withBrush) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Black mode overrules the pen colour here and the fill colour further down.
    const QColor colour = pen.mode == PenMode::Black ? kZwart : pen.colour;
    QPen qpen(colour);
    qpen.setWidth(std::max(1, pen.width));
    // One-pixel pens are drawn cosmetic: the raster engine then draws them (dotted ones too)
    // on its fast path instead of stroking an outline.
    qpen.setCosmetic(pen.width <= 1);
    if (pen.style == PenStyle::Dot && pen.width <= 1) {
        // Three pixels on, three off, as a one-pixel dotted pen paints.
        qpen.setDashPattern({ 3, 3 });
        // The dashes count in pen widths. Flat ends keep them at three pixels, where square ends
        // would stretch them into the gaps.
        qpen.setCapStyle(Qt::FlatCap);
    } else if (pen.width > 1) {
        // Square ends close the joints of a curve drawn as many short lines, as round ends do,
        // without the cost of stroking a round cap for every piece.
        qpen.setCapStyle(Qt::SquareCap);
        qpen.setJoinStyle(Qt::MiterJoin);
    } else {
        qpen.setCapStyle(Qt::SquareCap);
    }
    painter.setPen(qpen);
    if (!withBrush || brush.style == BrushStyle::Clear) {
        painter.setBrush(Qt::NoBrush);
    } else {
        const QColor fill = pen.mode == PenMode::Black ? kZwart : brush.colour;
        painter.setBrush(
            QBrush(fill, brush.style == BrushStyle::DiagCross ? Qt::DiagCrossPattern : Qt::SolidPattern));
    }
    // The gaps of a DiagCross fill leave visible what was drawn before.
    painter.setBackgroundMode(Qt::TransparentMode);
}

void Bitmap::moveTo(int x, int y) { penPos_ = QPoint(x, y); }

const QFont& Bitmap::qfont() const
{
    // A new colour alone does not rebuild the font, since textOut takes the colour from the font
    // state itself.
    if (!cacheValid_ || !cachedFor_.sameShape(font)) {
        cachedFor_ = font;
        cachedFont_ = toQFont(font);
        // QFontMetrics has no default constructor, so it lives in an optional that is filled here.
        cachedMetrics_.emplace(cachedFont_);
        cacheValid_ = true;
    }
    return cachedFont_;
}

const QFontMetrics& Bitmap::metrics() const
{
    // This call fills or renews cachedMetrics_; without it the optional could be empty or belong
    // to an earlier font.
    qfont();
    return *cachedMetrics_;
}

void Bitmap::dottedLine(QPoint from, QPoint to)
{
    // Three pixels on, three off, stepping along the longer axis; the end point is left out,
    // as a raster line leaves it.
    const QRgb colour = (pen.mode == PenMode::Black ? kZwart : pen.colour).rgb();
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    const int steps = std::max(dx, dy);
    const int w = image_.width();
    const int h = image_.height();
    // Asking for writable bits detaches the image, so copies that share its pixels do not change.
    // The caller must have ended the line painter and made sure that the picture is not null, as
    // lineTo does.
    QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    // The error term decides when the shorter axis steps. From (0, 0) to (4, 2) the positions are
    // (0, 0), (1, 0), (2, 1) and (3, 1); the first three are painted and the fourth starts the
    // gap.
    long long err = 0;
    int x = from.x();
    int y = from.y();
    for (int i = 0; i < steps; ++i) {
        // Positions outside the picture are skipped but still counted, so the dashes stay in place
        // when a line enters from outside. The count starts again at each call.
        if ((i % 6) < 3 && x >= 0 && y >= 0 && x < w && y < h)
            bits[y * stride + x] = colour;
        if (dx >= dy) {
            x += sx;
            err += 2LL * dy;
            if (err > dx) {
                y += sy;
                err -= 2LL * dx;
            }
        } else {
            y += sy;
            err += 2LL * dx;
            if (err > dy) {
                x += sx;
                err -= 2LL * dy;
            }
        }
    }
}

void Bitmap::lineTo(int x, int y)
{
    if (!image_.isNull() && pen.style == PenStyle::Dot && pen.width <= 1) {
        flush();
        dottedLine(penPos_, QPoint(x, y));
    } else if (!image_.isNull()) {
        // The pen is a public field that can change between two calls, so it is compared with the
        // one the open painter was set up for.
        if (!linePainter_ || !(linePen_ == pen)) {
            flush();
            linePainter_ = std::make_unique<QPainter>(&image_);
            setupPainter(*linePainter_, false);
            linePen_ = pen;
        }
        linePainter_->drawLine(penPos_, QPoint(x, y));
    }
    // The position moves even when there is no picture to draw on.
    penPos_ = QPoint(x, y);
}

void Bitmap::polyline(const QVector<QPoint>& points)
{
    flush();
    if (points.size() < 2 || image_.isNull())
        return;
    QPainter p(&image_);
    setupPainter(p, false);
    p.drawPolyline(points.constData(), int(points.size()));
}

void Bitmap::polygon(const QVector<QPoint>& points)
{
    flush();
    if (points.size() < 2 || image_.isNull())
        return;
    QPainter p(&image_);
    setupPainter(p, true);
    p.drawPolygon(points.constData(), int(points.size()));
}

void Bitmap::rectangle(int x1, int y1, int x2, int y2)
{
    flush();
    if (image_.isNull())
        return;
    const QRect box = cornerBox(x1, y1, x2, y2);
    // Only a solid fill hides what is below it; with a clear or hatched brush the texts stay
    // logged.
    if (brush.style == BrushStyle::Solid)
        forgetTextsIn(box);
    QPainter p(&image_);
    setupPainter(p, true);
    p.drawRect(box);
}

void Bitmap::fillRect(const QRect& rect)
{
    flush();
    if (image_.isNull() || brush.style == BrushStyle::Clear)
        return;
    // A rectangle with negative width or height is turned the right way round first. No outline is
    // drawn here, so exactly this area is painted.
    const QRect r = rect.normalized();
    if (brush.style == BrushStyle::Solid)
        forgetTextsIn(r);
    QPainter p(&image_);
    setupPainter(p, true);
    p.fillRect(r, p.brush());
}

void Bitmap::ellipse(int x1, int y1, int x2, int y2)
{
    flush();
    if (image_.isNull())
        return;
    QPainter p(&image_);
    setupPainter(p, true);
    p.drawEllipse(cornerBox(x1, y1, x2, y2));
}

// Start angle and counter-clockwise span (1/16 degree) between the rays through two points.
static std::pair<int, int> sweep(const QRect& box, int x3, int y3, int x4, int y4)
{
    const int start = angleOf(box, x3, y3);
    int span = angleOf(box, x4, y4) - start;
    // A span that is zero or negative gets a full turn added. From straight above (1440) to the
    // right (0) the difference is -1440 and becomes 4320, three quarters of a circle; two equal
    // rays give the whole ellipse.
    if (span <= 0)
        span += 360 * 16;
    return { start, span };
}

void Bitmap::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    flush();
    if (image_.isNull())
        return;
    const QRect box = cornerBox(x1, y1, x2, y2);
    const auto [start, span] = sweep(box, x3, y3, x4, y4);
    QPainter p(&image_);
    setupPainter(p, false);
    p.drawArc(box, start, span);
}

void Bitmap::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    flush();
    if (image_.isNull())
        return;
    const QRect box = cornerBox(x1, y1, x2, y2);
    const auto [start, span] = sweep(box, x3, y3, x4, y4);
    QPainter p(&image_);
    setupPainter(p, true);
    p.drawPie(box, start, span);
}

void Bitmap::floodFill(int x, int y, const QColor& border)
{
    flush();
    if (image_.isNull() || !image_.rect().contains(x, y) || brush.style == BrushStyle::Clear)
        return;
    // The mask drops the alpha byte, so only red, green and blue are compared.
    const QRgb stop = border.rgb() & 0xFFFFFF;
    const int w = image_.width();
    const int h = image_.height();
    auto open = [&](int px, int py) { return (image_.pixel(px, py) & 0xFFFFFF) != stop; };
    if (!open(x, y))
        return;

    // Scanline fill: collect the horizontal runs of the area, then paint them in one go.
    std::vector<uint8_t> seen(size_t(w) * size_t(h), 0);
    std::vector<QPoint> stack { QPoint(x, y) };
    std::vector<QRect> runs;
    while (!stack.empty()) {
        const QPoint s = stack.back();
        stack.pop_back();
        // A pixel can be waiting on the stack while another run has already taken it, so it is
        // tested again here.
        if (seen[size_t(s.y()) * w + s.x()] || !open(s.x(), s.y()))
            continue;
        int left = s.x();
        int right = s.x();
        while (left > 0 && !seen[size_t(s.y()) * w + left - 1] && open(left - 1, s.y()))
            --left;
        while (right < w - 1 && !seen[size_t(s.y()) * w + right + 1] && open(right + 1, s.y()))
            ++right;
        for (int i = left; i <= right; ++i)
            seen[size_t(s.y()) * w + i] = 1;
        runs.emplace_back(left, s.y(), right - left + 1, 1);
        // In the rows above and below, each unbroken stretch of open pixels gets one seed, at its
        // left end. Open, open, border, open gives seeds at the first and the fourth pixel.
        for (int ny : { s.y() - 1, s.y() + 1 }) {
            if (ny < 0 || ny >= h)
                continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool candidate = !seen[size_t(ny) * w + i] && open(i, ny);
                if (candidate && !inRun)
                    stack.emplace_back(i, ny);
                inRun = candidate;
            }
        }
    }
    // QRegion::setRects wants rectangles sorted by row and then by column, without overlap. The
    // seen table takes care of the overlap, the sort of the order.
    std::sort(runs.begin(), runs.end(),
        [](const QRect& a, const QRect& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    QPainter p(&image_);
    setupPainter(p, true);
    // The clip limits the single fill of the bounding box to the runs that were found.
    p.setClipRegion(region);
    p.fillRect(region.boundingRect(), p.brush());
    if (brush.style == BrushStyle::Solid)
        forgetTextsIn(region.boundingRect());
}

void Bitmap::textOut(int x, int y, const QString& text)
{
    flush();
    if (image_.isNull() || text.isEmpty())
        return;
    const QFontMetrics& fm = metrics();
    const QRect rect(x, y, fm.horizontalAdvance(text), fm.height());
    QPainter p(&image_);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (brush.style != BrushStyle::Clear) {
        // This must come before the new entry is logged, or the text would remove itself.
        forgetTextsIn(rect);
        p.fillRect(rect, brush.colour);
    }
    p.setFont(qfont());
    p.setPen(font.colour);
    // The caller gives the top of the text, but drawText wants the baseline, which lies one ascent
    // lower.
    p.drawText(x, y + fm.ascent(), text);
    texts_.push_back({ text, rect, font.colour, font.pixelSize, font.bold, font.italic, nextSerial_++ });
}

int Bitmap::textWidth(const QString& text) const { return metrics().horizontalAdvance(text); }

int Bitmap::textHeight(const QString&) const { return metrics().height(); }

void Bitmap::stretchDraw(const QRect& dest, const Bitmap& source)
{
    flush();
    source.flush();
    // An empty source also stops here because copyTexts divides by its width and height.
    if (image_.isNull() || source.isEmpty())
        return;
    // Old entries go before the copied ones arrive; the other way round the copies would be wiped
    // as well.
    forgetTextsIn(dest);
    QPainter p(&image_);
    p.drawImage(dest, source.image_);
    copyTexts(source, dest);
}

void Bitmap::draw(int x, int y, const Bitmap& source)
{
    stretchDraw(QRect(x, y, source.width(), source.height()), source);
}

void Bitmap::drawImage(const QRect& dest, const QImage& source)
{
    flush();
    if (image_.isNull() || source.isNull())
        return;
    // A QImage carries no log, so the covered texts go and nothing takes their place.
    forgetTextsIn(dest);
    QPainter p(&image_);
    p.drawImage(dest, source);
}

QColor Bitmap::pixel(int x, int y) const
{
    flush();
    // Outside the picture the answer is an invalid QColor, not black.
    if (image_.isNull() || !image_.rect().contains(x, y))
        return {};
    return QColor(image_.pixel(x, y));
}

QString Bitmap::allText() const
{
    QStringList lines;
    for (const TextEntry& t : texts_)
        lines << t.text;
    return lines.join(QLatin1Char('\n'));
}

void Bitmap::addNote(Note note)
{
    // Any serial the caller filled in is replaced, so notes and texts count on together.
    note.serial = nextSerial_++;
    notes_.push_back(std::move(note));
}

void Bitmap::forgetTextsIn(const QRect& rect)
{
    // Covering the whole board forgets everything, also what was noted outside it (a point
    // beyond the plane's window): nothing of an earlier figure is told with the next one.
    if (!image_.isNull() && rect.contains(image_.rect())) {
        notes_.clear();
        texts_.clear();
        return;
    }
    // A note goes with the figure it describes: when the area covers most of it.
    std::erase_if(notes_, [&](const Note& n) {
        const QRect cut = n.rect.intersected(rect);
        const long long area = (long long)n.rect.width() * n.rect.height();
        // Covering exactly half is not enough: of a 10 by 10 note, a strip 5 wide leaves it (100
        // against 100) and a strip 6 wide removes it (120). A note without area is judged by its
        // top left corner.
        return area == 0 ? rect.contains(n.rect.topLeft()) : 2LL * cut.width() * cut.height() > area;
    });
    // A text counts as covered when the area hides more than half of it.
    std::erase_if(texts_, [&](const TextEntry& t) {
        const QRect cut = t.rect.intersected(rect);
        const long long area = (long long)t.rect.width() * t.rect.height();
        return area == 0 || 2LL * cut.width() * cut.height() > area;
    });
}

void Bitmap::copyTexts(const Bitmap& source, const QRect& dest)
{
    // Scale from source to destination. With a source 200 wide drawn 100 wide at x 50, a text at x
    // 40 with width 60 lands at x 70 with width 30.
    const double sx = double(dest.width()) / source.width();
    const double sy = double(dest.height()) / source.height();
    // The copies keep their order among themselves and come after everything drawn here.
    const quint64 base = nextSerial_;
    for (TextEntry t : source.texts_) {
        t.rect = QRect(dest.x() + int(std::lround(t.rect.x() * sx)),
            dest.y() + int(std::lround(t.rect.y() * sy)), int(std::lround(t.rect.width() * sx)),
            int(std::lround(t.rect.height() * sy)));
        // With nextSerial_ at 5 here and source serials 1 to 3, the copies get 6 to 8 and the next
        // serial becomes 9.
        t.serial += base;
        texts_.push_back(t);
    }
    for (Note n : source.notes_) {
        n.rect = QRect(dest.x() + int(std::lround(n.rect.x() * sx)),
            dest.y() + int(std::lround(n.rect.y() * sy)), int(std::lround(n.rect.width() * sx)),
            int(std::lround(n.rect.height() * sy)));
        // The line top moves along with the rectangle, so an inline note stays with its own text
        // line.
        n.lineTop = dest.y() + int(std::lround(n.lineTop * sy));
        n.serial += base;
        notes_.push_back(n);
    }
    nextSerial_ = base + source.nextSerial_;
}

} // namespace tessar
