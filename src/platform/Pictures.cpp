/*
 * Reads picture files within fixed limits and paints the program's built-in pictures. Both ways
 * yield images in Format_RGB32, which has no transparency, so a glyph carries its background
 * colour with it. Every drawing starts from a filled canvas of fixed size and is painted afresh at
 * each call; nothing is cached here.
 */
#include "platform/Pictures.h"

#include "canvas/Bitmap.h"
#include "canvas/Kleuren.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace tessar {

namespace {
// Pictures larger than this are refused rather than decoded.
constexpr int kMaxPictureSide = 4096;
// 67,108,864 bytes; a file of exactly this size is still accepted. The LL suffix makes the product
// 64 bits wide.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

QImage canvas(int w, int h, const QColor& background)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill is needed wherever the drawing leaves the
    // background showing.
    img.fill(background);
    return img;
}

QImage face(bool smiling)
{
    QImage img = canvas(64, 64, KnopKleur);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kZwart, 2));
    p.setBrush(smiling ? QColor(255, 230, 0) : QColor(120, 170, 255));
    p.drawEllipse(QRectF(4, 4, 56, 56));
    p.setBrush(kZwart);
    p.drawEllipse(QRectF(20, 20, 6, 8));
    p.drawEllipse(QRectF(38, 20, 6, 8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kZwart, 3, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree, counterclockwise from three o'clock. From 200 over
    // 140 degrees the arc passes 270, the bottom of its ellipse, and smiles; from 20 over 140 it
    // passes 90, the top, and frowns.
    if (smiling)
        p.drawArc(QRectF(18, 24, 28, 24), 200 * 16, 140 * 16);
    else
        p.drawArc(QRectF(18, 40, 28, 20), 20 * 16, 140 * 16);
    return img;
}
} // namespace

QImage readPicture(const QString& path)
{
    const QFileInfo info(path);
    // Turns away missing files, directories and empty files before a reader is made.
    if (!info.isFile() || info.size() <= 0 || info.size() > kMaxFileBytes)
        return {};
    QImageReader reader(path);
    // The reader takes the size without decoding the pixels, so an oversized picture is refused
    // before memory is spent on it. Some formats cannot tell their size in advance and give an
    // invalid one, which passes here.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
        return {};
    QImage img = reader.read();
    // Repeats the limit on the decoded image, for pictures whose size was unknown before, and
    // catches failed decoding.
    if (img.isNull() || img.width() > kMaxPictureSide || img.height() > kMaxPictureSide)
        return {};
    return img.convertToFormat(QImage::Format_RGB32);
}

namespace artwork {

QImage logo()
{
    QImage img = canvas(240, 160, kWit);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A tessellation of squares and a rising line: the trainer's subjects in one picture.
    const QColor tiles[] = { kBlauw, kRood, kPaars, kTaling };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) {
            p.setPen(Qt::NoPen);
            p.setBrush(((r + c) % 2) ? tiles[(r + c) % 4] : QColor(230, 230, 250));
            // Tiles of 28 at steps of 30 leave gaps of 2. The last column ends at 30 + 5 * 30 + 28
            // = 208 and the last row at 128, inside the 240 x 160 canvas.
            p.drawRect(30 + c * 30, 10 + r * 30, 28, 28);
        }
    p.setPen(QPen(QColor(255, 200, 0), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 134), QPointF(216, 6));
    return img;
}

QImage helpGlyph()
{
    QImage img = canvas(200, 72, KnopKleur);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMarine, 3));
    p.setBrush(QColor(255, 255, 200));
    p.drawEllipse(QRectF(6, 6, 60, 60));
    QFont f(kLettertype);
    f.setPixelSize(46);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(6, 6, 60, 60), Qt::AlignCenter, QStringLiteral("?"));
    // The painter holds its own copy of the font, so a new size takes effect only after setFont is
    // called again.
    f.setPixelSize(40);
    p.setFont(f);
    p.setPen(kMarine);
    // The caption's box begins at 74, clear of the circle that ends at 66, and runs to the right
    // edge: 74 + 126 = 200.
    p.drawText(QRectF(74, 0, 126, 72), Qt::AlignCenter, QStringLiteral("Help"));
    return img;
}

QImage startGlyph()
{
    QImage img = canvas(48, 48, KnopKleur);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 100, 0), 2));
    p.setBrush(QColor(0, 200, 0));
    p.drawPolygon(QPolygonF({ QPointF(12, 6), QPointF(42, 24), QPointF(12, 42) }));
    return img;
}

QImage backGlyph()
{
    QImage img = canvas(20, 20, KnopKleur);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kKastanje, 2));
    p.setBrush(QColor(255, 64, 64));
    // An arrow to the left, symmetric about y = 10: its tip is at x = 3, the head ends at x = 11
    // and the shaft runs on to 17.
    p.drawPolygon(QPolygonF({ QPointF(3, 10), QPointF(11, 3), QPointF(11, 7), QPointF(17, 7), QPointF(17, 13),
        QPointF(11, 13), QPointF(11, 17) }));
    return img;
}

QImage infoPicture()
{
    QImage img = canvas(32, 32, KnopKleur);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDonkerblauw, 2));
    p.setBrush(kWit);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(22);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("i"));
    return img;
}

QImage sadFace() { return face(false); }
QImage smileFace() { return face(true); }

QImage tangentPicture()
{
    QImage img = canvas(240, 160, kWit);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kZwart, 2));
    const QPointF a(20, 140), b(220, 140), c(220, 30);
    p.drawPolygon(QPolygonF({ a, b, c }));
    // Marks the right angle: its lower right corner, (208 + 12, 128 + 12), coincides with b.
    p.drawRect(QRectF(208, 128, 12, 12));
    p.setPen(QPen(QColor(0, 160, 0), 2));
    // The rectangle is centred on a, (20, 140), with radius 40. The sides are 200 and 110 long, so
    // the angle is atan(110 / 200), about 28.8 degrees, and an arc of 29 reaches from the base to
    // the slanting side.
    p.drawArc(QRectF(-20, 100, 80, 80), 0, 29 * 16);
    QFont f(kLettertype);
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(kZwart);
    // A point given to drawText is the left end of the baseline, not the top of the text.
    p.drawText(QPointF(66, 134), QStringLiteral("\u03B1"));
    p.drawText(QPointF(100, 156), QStringLiteral("aanliggend"));
    p.drawText(QPointF(170, 90), QStringLiteral("over-"));
    p.drawText(QPointF(170, 106), QStringLiteral("staand"));
    p.setPen(kBlauw);
    p.drawText(QPointF(10, 22), QStringLiteral("tan \u03B1 = overstaand / aanliggend"));
    return img;
}

} // namespace artwork

} // namespace tessar
