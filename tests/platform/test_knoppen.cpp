// How buttons, check boxes and radio buttons look: the focus mark, the indicators and a
// disabled caption, read from the pixels the pupil sees, at two display sizes.

#include "help/Tessarhelp.h"
#include "lines/Lijnen2.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

const DisplayMetrics k1024 { 1024, 768, 768 };
const DisplayMetrics k1920 { 1920, 1080, 1080 };

// The focus mark's colour: dark blue, clear on silver.
const QRgb kFocus = qRgb(0, 0, 160);

QImage Beeld(QWidget* w)
{
    Driver::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int Tel(const QImage& beeld, const std::function<bool(QRgb)>& past)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += past(beeld.pixel(x, y)) ? 1 : 0;
    return n;
}

// The box around the pixels of the focus mark's colour, and the mark's thickness: the run of
// that colour down from the box's top through its middle.
struct Merk {
    QRect kader;
    int dikte = 0;
    int pixels = 0;
};

Merk VindMerk(const QImage& beeld)
{
    Merk m;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixel(x, y) == kFocus) {
                m.kader |= QRect(x, y, 1, 1);
                ++m.pixels;
            }
    if (m.kader.isEmpty())
        return m;
    const int x = m.kader.center().x();
    for (int y = m.kader.top(); y <= m.kader.bottom() && beeld.pixel(x, y) == kFocus; ++y)
        ++m.dikte;
    return m;
}

// The longest vertical run of white in the left part of a check box or radio button: the
// inside of its indicator.
int IndicatorHoogte(const QImage& beeld)
{
    int langste = 0;
    for (int x = 0; x < std::min(beeld.width(), beeld.height() * 2); ++x) {
        int run = 0;
        for (int y = 0; y < beeld.height(); ++y) {
            const QRgb p = beeld.pixel(x, y);
            run = qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240 ? run + 1 : 0;
            langste = std::max(langste, run);
        }
    }
    return langste;
}

TLijnScherm2& OpenKeuze(Driver& d)
{
    d.click("LijnOefenButton");
    return d.prog().LijnScherm2();
}

} // namespace

TEST(Knoppen, TheFocusedControlHasAThickMarkThatGrowsWithTheScreen)
{
    for (const DisplayMetrics scherm : { k1024, k1920 }) {
        Driver d(scherm);
        OpenKeuze(d);
        d.click(d.find<QCheckBox>(QStringLiteral("CheckBox1")));
        // The controls grow by the smaller of the width and height ratios; so does the mark.
        const double factor = std::min(scherm.width / 640.0, scherm.usableHeight / 480.0);
        const int minimaal = int(2 * factor);
        for (const char* naam : { "StartButton", "CheckBox2", "Eind", "HelpButton", "NivoBox" }) {
            QWidget* w = d.get(QString::fromLatin1(naam));
            if (auto* groep = qobject_cast<RadioGroup*>(w))
                w = groep->button(1);
            w->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), w) << naam;
            const Merk m = VindMerk(Beeld(w));
            EXPECT_GE(m.dikte, minimaal) << naam << " at " << scherm.width;
            EXPECT_GE(m.kader.height(), w->height() / 2) << naam;
            // A closed rectangle: its four sides are as thick as its top (a caption drawn over
            // it may cover a little).
            EXPECT_GE(m.pixels, 0.9 * m.dikte * 2 * (m.kader.width() + m.kader.height() - 2 * m.dikte))
                << naam;
            d.get("CheckBox5")->setFocus(Qt::OtherFocusReason);
            EXPECT_EQ(VindMerk(Beeld(w)).pixels, 0) << naam << " without the focus";
        }
    }
}

TEST(Knoppen, IndicatorsAreAsLargeAsTheTextBesideThem)
{
    for (const DisplayMetrics scherm : { k1024, k1920 }) {
        Driver d(scherm);
        OpenKeuze(d);
        auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox2"));
        QRadioButton* radio = d.find<RadioGroup>(QStringLiteral("NivoBox"))->button(1);
        for (QWidget* w : { static_cast<QWidget*>(box), static_cast<QWidget*>(radio) }) {
            const int tekst = QFontInfo(w->font()).pixelSize();
            EXPECT_GE(IndicatorHoogte(Beeld(w)), tekst * 3 / 4)
                << w->objectName().toStdString() << " at " << scherm.width;
            EXPECT_LE(IndicatorHoogte(Beeld(w)), tekst + 2);
        }
    }
}

TEST(Knoppen, ADisabledStartShowsItsCaptionGreyed)
{
    const auto blauw = [](QRgb p) { return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100; };
    for (const DisplayMetrics scherm : { k1024, k1920 }) {
        Driver d(scherm);
        OpenKeuze(d);
        QWidget* start = d.get("StartButton");
        ASSERT_FALSE(start->isEnabled());
        const QImage uit = Beeld(start);
        EXPECT_EQ(Tel(uit, blauw), 0) << "no blue caption while disabled at " << scherm.width;
        EXPECT_GT(Tel(uit, [](QRgb p) { return qGray(p) < 170 && qAbs(qRed(p) - qBlue(p)) < 12; }), 20)
            << "a grey caption";
        d.click(d.find<QCheckBox>(QStringLiteral("CheckBox1")));
        ASSERT_TRUE(start->isEnabled());
        EXPECT_GT(Tel(Beeld(start), blauw), 50) << "the enabled caption is blue";
    }
}

TEST(Knoppen, EscapeClosesTheHelpAndNoOtherScreen)
{
    Driver d;
    TLijnScherm2& s = OpenKeuze(d);
    d.key(Qt::Key_Escape);
    EXPECT_EQ(d.active(), &s) << "Escape does not close a topic screen";
    d.click("HelpButton");
    ASSERT_EQ(d.active(), &d.prog().HelpScherm());
    EXPECT_FALSE(s.isVisible());
    d.key(Qt::Key_Escape);
    EXPECT_EQ(d.active(), &s);
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(d.prog().HelpScherm().isVisible());
}
