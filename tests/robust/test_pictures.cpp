/*
 * Starts the program in a scratch directory with picture files of varying quality and checks which
 * pictures it ends up showing. Each case writes the same bytes as Sad.bmp and Smile.bmp before the
 * Driver is built, then compares the program's flags and bitmaps with the outcome listed for that
 * case. Whatever the files hold, both bitmaps must end up non-empty.
 */
#include "app/Tessarmain.h"
#include "support/Driver.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

// Runs the test body with a scratch working directory holding the given picture files.
class Werkmap {
public:
    Werkmap()
        : oud_(QDir::currentPath())
    {
        QDir::setCurrent(map_.path());
    }
    // Goes back to the old directory before map_ is destroyed and removes its folder, so the
    // process is not left in a deleted directory.
    ~Werkmap() { QDir::setCurrent(oud_); }
    void schrijf(const QString& naam, const QByteArray& inhoud)
    {
        QFile f(map_.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }

private:
    QString oud_;
    QTemporaryDir map_;
};

QByteArray bmp(int w, int h, const QColor& kleur)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kleur);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return data;
}

// A BMP header that claims an enormous picture.
QByteArray reuzenKop()
{
    QByteArray kop = bmp(2, 2, Qt::red);
    const qint32 groot = 1 << 30;
    // Offsets 18 and 22 hold the width and height in a BMP header. Both become 1073741824, while
    // the pixel data stays that of a 2 by 2 picture.
    memcpy(kop.data() + 18, &groot, 4);
    memcpy(kop.data() + 22, &groot, 4);
    return kop;
}

} // namespace

struct Plaatje {
    const char* naam;
    QByteArray inhoud;
    // 1: the file's picture is used, 0: the built-in one, -1: either (a truncated file may still
    // give a partial picture).
    int gebruikt;
};

class Plaatjes : public ::testing::TestWithParam<Plaatje> { };

TEST_P(Plaatjes, BadFilesFallBackToTheBuiltInPictures)
{
    Werkmap map;
    map.schrijf(QStringLiteral("Sad.bmp"), GetParam().inhoud);
    map.schrijf(QStringLiteral("Smile.bmp"), GetParam().inhoud);
    Driver d;
    TTessarMain& menu = d.prog().TessarMain();
    if (GetParam().gebruikt >= 0) {
        EXPECT_EQ(menu.SadUitBestand, GetParam().gebruikt == 1);
        EXPECT_EQ(menu.SmileUitBestand, GetParam().gebruikt == 1);
    }
    EXPECT_FALSE(d.G().SadBitmap.isEmpty());
    EXPECT_FALSE(d.G().SmileBitmap.isEmpty());
    // Only the "good" case gets here; its picture is 40 by 30 in this green, so pixel (1, 1)
    // proves that the file's own picture was loaded.
    if (GetParam().gebruikt == 1)
        EXPECT_EQ(d.G().SadBitmap.pixel(1, 1), QColor(0, 128, 0));
}

INSTANTIATE_TEST_SUITE_P(Bestanden, Plaatjes,
    ::testing::Values(Plaatje { "good", bmp(40, 30, QColor(0, 128, 0)), 1 },
        Plaatje { "empty", QByteArray(), 0 },
        Plaatje { "garbage", QByteArray("BM\x01\x02garbage-that-is-no-picture", 30), 0 },
        Plaatje { "truncated", bmp(40, 30, Qt::blue).left(60), -1 },
        Plaatje { "huge_header", reuzenKop(), 0 },
        Plaatje { "text_file", QByteArray("Dit is geen plaatje\n"), 0 }),
    [](const auto& info) { return std::string(info.param.naam); });
