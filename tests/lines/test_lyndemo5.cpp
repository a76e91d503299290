/*
 * Plays the demonstration of slope and angle through its screen and checks the texts, the coloured
 * sector in the plane, the refusal of wrong slopes and the tangent picture. It starts with the
 * example 1 4/7 and then goes round: steps 10, 11 and 12 work out the angle, steps 1 and 3 lead to
 * the slope field, and an accepted slope performs step 5 and returns to 10. DrukToets->Tag holds
 * the step that comes next, and the helpers and tests steer by it.
 */
#include "lines/Lijnen1.h"
#include "lines/Lyndemo5.h"
#include "platform/Pictures.h"
#include "support/Demonstratie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include <cmath>
#include <random>

using namespace tessar;
using namespace tessar::test;

namespace {

// Button 9 opens the demonstration with the example already on the board, so a test starts at step
// 10 and not at the slope field.
TLijnDemo5& Open(Driver& d)
{
    KiesDemonstratie(d, 9);
    return d.prog().LijnDemo5();
}

// A point of the plane at `graden` degrees on a circle of radius r about the origin.
QColor OpHoek(Driver& d, double graden, double r = 0.6)
{
    // Angles run counter-clockwise from the positive x-axis, so a negative one lies below it. For
    // example, 28 degrees with r = 0.6 is the point ( 0.53 , 0.28 ).
    Bitmap& b = d.grafiekBord();
    Vlak& v = d.G().vlak;
    const double a = graden * M_PI / 180;
    return b.pixel(v.PixelX(b, r * std::cos(a)), v.PixelY(b, r * std::sin(a)));
}

// Runs from the end of a pass into the next one and types the slope.
void EigenRc(Driver& d, const QString& rc)
{
    // Works from the end of a pass or from the example: from Tag 10 the loop makes steps 10, 11,
    // 12 and 1. It must not start at Tag 5 with a refused text in the field, because Doorgaan then
    // makes no step and the loop would not end.
    TLijnDemo5& s = d.prog().LijnDemo5();
    while (s.DrukToets->Tag != 3)
        Doorgaan(d);
    Doorgaan(d); // 3
    d.typeEnter(QStringLiteral("RCEdit"), rc); // and step 5 at once
}

} // namespace

TEST(LijnDemo5, TheExampleOneFourSevenths)
{
    Driver d;
    TLijnDemo5& s = Open(d);
    EXPECT_EQ(d.caption(), QStringLiteral("Demonstratie: rc en hellingshoek"));
    EXPECT_EQ(s.DrukToets->Tag, 10); // steps 0 and 5 at once
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("    Eerst een voorbeeld:")), nullptr);
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("rc = ")), (QStringList { "1", "4", "7", " ." }));
    Doorgaan(d); // 10
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Hoe groot is de hellingshoek?")), nullptr);
    // The lime sector between the x-axis and the line, above the axis.
    EXPECT_EQ(OpHoek(d, 28), QColor(0, 255, 0));
    // A sector on the wrong side of the axis would colour -28 degrees, and one running on past the
    // line at 57.5 degrees would colour 80.
    EXPECT_NE(OpHoek(d, -28), QColor(0, 255, 0));
    EXPECT_NE(OpHoek(d, 80), QColor(0, 255, 0));
    Doorgaan(d); // 11
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Tangens(hoek) = ")),
        (QStringList { "1", "4", "7", " = ", " 1,571" }));
    Doorgaan(d); // 12
    const TextEntry* hoek = Driver::findText(d.tekstBord(), QStringLiteral("Hoek = 57,53 °"));
    ASSERT_NE(hoek, nullptr);
    EXPECT_EQ(hoek->colour, QColor(0, 0, 255));
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("(via INV Tan)")), nullptr);
    // 1 4/7 is 11/7 = 1.5714, whose arctangent is 57.5288 degrees. The board shows it rounded to
    // two decimals, DemoHoek keeps the finer value.
    EXPECT_NEAR(s.DemoHoek, 57.5288, 1e-3);
    EXPECT_EQ(s.DrukToets->Tag, 1);
    Doorgaan(d); // 1
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Je mag zelf de gegevens")), nullptr);
    Doorgaan(d); // 3
    EXPECT_TRUE(s.RcInputPanel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), s.RCEdit);
    EXPECT_EQ(d.status(), QStringLiteral("Voor de RC zijn breuken toegestaan!"));
}

// Four slopes follow each other in one Driver, so each pass also has to replace the texts and the
// sector of the one before.
TEST(LijnDemo5, OwnSlopes)
{
    Driver d;
    TLijnDemo5& s = Open(d);
    EigenRc(d, "-1");
    EXPECT_EQ(s.DrukToets->Tag, 10);
    EXPECT_EQ(s.RcInputPanel->y(), 5);
    EXPECT_EQ(QApplication::focusWidget(), s.DrukToets);
    Doorgaan(d); // 10: the sector below the axis
    EXPECT_EQ(OpHoek(d, -22), QColor(0, 255, 0));
    EXPECT_NE(OpHoek(d, 22), QColor(0, 255, 0));
    Doorgaan(d, 2);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Hoek = -45 °")), nullptr);
    // A whole slope is one text with a leading space, unlike the separate parts of a fraction. If
    // the formula is absent, value(0) yields an empty string and the check fails without reading
    // outside the list.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Tangens(hoek) = ")).value(0), QStringLiteral(" -1"));

    EigenRc(d, "2"); // whole: no fraction in step 11
    Doorgaan(d, 2);
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Tangens(hoek) = ")).value(0), QStringLiteral(" 2"));

    EigenRc(d, "0.5"); // a decimal stays a decimal
    EXPECT_EQ(s.RCEdit->text(), QStringLiteral("0,5"));
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("rc = ")), (QStringList { "0,5", " ." }));
    Doorgaan(d, 3);
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Tangens(hoek) = ")).value(0), QStringLiteral(" 0,5"));
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Hoek = 26,57 °")), nullptr);

    EigenRc(d, "0"); // on the x-axis: no triangle and no sector
    Doorgaan(d);
    // The line y = 0 lies on the x-axis itself, so there is no area between them to colour.
    EXPECT_NE(OpHoek(d, 10), QColor(0, 255, 0));
    Doorgaan(d, 2);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Hoek = 0 °")), nullptr);
}

TEST(LijnDemo5, RefusedSlopesKeepTheFocus)
{
    Driver d;
    TLijnDemo5& s = Open(d);
    // Performs 10, 11, 12, 1 and 3, which opens the slope field and leaves step 5 next.
    Doorgaan(d, 5); // to step 3
    ASSERT_TRUE(s.RcInputPanel->isVisible());
    for (const char* fout : { "5/0", "3/", "abc", "1,2,3", "", "99999999999,5" }) {
        d.typeEnter(QStringLiteral("RCEdit"), QString::fromLatin1(fout));
        const auto m = d.takeMessages();
        // Exactly one message: Enter and the handling of the focus must not both report the same
        // text.
        ASSERT_EQ(m.size(), 1u) << fout;
        EXPECT_EQ(m[0].tekst, QStringLiteral("Foutieve invoer!"));
        EXPECT_EQ(m[0].uitleg, kUitlegGetal);
        EXPECT_EQ(m[0].soort, MessageKind::Error);
        EXPECT_EQ(QApplication::focusWidget(), s.RCEdit);
        EXPECT_EQ(s.DrukToets->Tag, 5);
        // The refused text is still in the field, so the click is judged again and gives one new
        // message. The earlier one was already taken from the list.
        Doorgaan(d); // refused too: no step
        EXPECT_EQ(d.takeMessages().size(), 1u);
        EXPECT_EQ(s.DrukToets->Tag, 5);
    }
    // Leaving the field with a click on Doorgaan performs step 5 once.
    d.type(QStringLiteral("RCEdit"), QStringLiteral("3/4"));
    Doorgaan(d);
    EXPECT_EQ(s.DrukToets->Tag, 10);
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("rc = ")), (QStringList { "3", "4", " ." }));
}

TEST(LijnDemo5, TangensPictureBuiltInFileAndUnreadableFile)
{
    // A picture file left in place would be shown instead of the built-in one, which the first
    // part expects.
    QFile::remove(TLijnDemo5::kTangensBestand);
    {
        Driver d;
        TLijnDemo5& s = Open(d);
        d.click(QStringLiteral("Label3"));
        EXPECT_TRUE(s.TangensImage->isVisible());
        EXPECT_EQ(s.TangensImageTag, 1);
        EXPECT_EQ(s.TangensImage->picture().size(), artwork::tangentPicture().size());
        // The next step also puts the picture away, so it does not stay in front of the plane.
        Doorgaan(d);
        EXPECT_FALSE(s.TangensImage->isVisible());
    }
    {
        QFile f(TLijnDemo5::kTangensBestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Starts with the BM of a bitmap file but has no valid header after it, so the file is
        // found and opened, yet cannot be read as a picture.
        f.write("BM this is no picture");
        f.close();
        Driver d;
        TLijnDemo5& s = Open(d);
        d.click(QStringLiteral("Label1"));
        auto m = d.takeMessages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].soort, MessageKind::Error);
        EXPECT_FALSE(s.TangensImage->isVisible());
        EXPECT_EQ(s.TangensImageTag, 0);
        // A readable file by the next click is shown.
        QImage rood(40, 30, QImage::Format_RGB32);
        rood.fill(Qt::red);
        // Overwrites the unreadable file while the same screen stays open. The next click must
        // read the file again and not hold on to the earlier failure.
        ASSERT_TRUE(rood.save(TLijnDemo5::kTangensBestand, "BMP"));
        d.click(QStringLiteral("Label2"));
        EXPECT_TRUE(d.takeMessages().empty());
        EXPECT_TRUE(s.TangensImage->isVisible());
        EXPECT_EQ(s.TangensImage->picture().size(), QSize(40, 30));
        // The control keeps its own size, whatever the size of the picture in it: 40 x 30 here.
        EXPECT_EQ(s.TangensImage->size(), QSize(346, 346));
    }
    // Without this, later tests that click for the picture would get the red one.
    QFile::remove(TLijnDemo5::kTangensBestand);
}

TEST(LijnDemo5, BoardFontStaysLargerAndHelpHasContextTwo)
{
    Driver d;
    TLijnDemo5& s = Open(d);
    // Remembered now, to be compared after the demonstration is closed: the larger board font has
    // to outlast the screen that set it.
    const int grootte = d.G().TekstBord.font.pixelSize;
    EXPECT_EQ(grootte, s.TekstBox->font().pixelSize() + 1);
    d.click(QStringLiteral("HelpButton"));
    EXPECT_EQ(d.active()->Tag, 2);
    // The help screen is the active one and has to close before Eind can be clicked in the
    // demonstration.
    d.active()->closeWith(1);
    d.click(QStringLiteral("Eind"));
    EXPECT_EQ(d.active(), static_cast<Screen*>(&d.prog().LijnScherm1()));
    EXPECT_EQ(d.G().TekstBord.font.pixelSize, grootte);
}

TEST(LijnDemo5, ScriptedRunsWithRandomInput)
{
    std::mt19937 gen(5);
    const QStringList teksten { "1 4/7", "-3", "0", "0,5", "-7/4", "10", "abc", "5/0", "", "-0,001",
        "1000000", "2/3" };
    Driver d;
    TLijnDemo5& s = Open(d);
    for (int klik = 0; klik < 120; ++klik) {
        // Types in about one of three rounds. In the others Doorgaan meets the field as it stands,
        // which may be refused, so those messages are dropped below.
        if (s.RcInputPanel->isVisible() && gen() % 3 == 0) {
            d.typeEnter(QStringLiteral("RCEdit"), teksten[int(gen() % teksten.size())]);
            if (!d.takeMessages().empty())
                d.typeEnter(QStringLiteral("RCEdit"), QStringLiteral("1"));
        }
        // Now and then the picture is open when Doorgaan is pressed, at whatever step the run has
        // reached.
        if (gen() % 7 == 0)
            d.click(QStringLiteral("TangensPanel"));
        Doorgaan(d);
        d.takeMessages();
        const int stap = s.DrukToets->Tag;
        // These are the steps at which the demonstration may wait for the pupil. Another value
        // would mean that it stopped halfway through steps that belong together.
        EXPECT_TRUE(stap == 1 || stap == 3 || stap == 5 || stap == 10 || stap == 11 || stap == 12) << stap;
        EXPECT_TRUE(std::isfinite(s.DemoHoek));
    }
}

// The tangent picture stands over the middle of the plane as it is drawn (the board lies
// centred inside the wider plane box), on every display size.
TEST(LijnDemo5, TangensPictureCentredOverThePlane)
{
    for (const DisplayMetrics scherm :
        { DisplayMetrics { 1024, 600, 600 }, DisplayMetrics { 1920, 1080, 1080 },
            DisplayMetrics { 3840, 2160, 2160 }, DisplayMetrics { 1024, 768, 738 } }) {
        Driver d(scherm);
        TLijnDemo5& s = Open(d);
        d.click(QStringLiteral("Label3"));
        ASSERT_TRUE(s.TangensImage->isVisible());
        // The position of the box plus the offset of the board inside it gives the plane in the
        // coordinates of the box's parent, to compare with the geometry of the picture.
        const QRect vlak(s.GrafiekBox->pos() + QPoint(d.G().GrafiekLinks, d.G().GrafiekBoven),
            d.grafiekBord().image().size());
        const QPoint verschil = s.TangensImage->geometry().center() - vlak.center();
        // QRect::center() works in whole pixels, so an even and an odd size can differ by one
        // without the picture being off centre.
        EXPECT_LE(std::abs(verschil.x()), 1) << scherm.width << " x " << scherm.height;
        EXPECT_LE(std::abs(verschil.y()), 1) << scherm.width << " x " << scherm.height;
        EXPECT_TRUE(vlak.contains(s.TangensImage->geometry())) << scherm.width << " x " << scherm.height;
    }
}
