// Message boxes as the pupil sees them: the screen's font size, the informative line in a part
// of its own, and the keys that close them.

#include "lines/Lijnen2.h"
#include "screens/Gedeeld.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

struct GezienBericht {
    QString tekst;
    QString uitleg;
    int tekstPx = 0;
    int uitlegPx = 0;
    int icoonHoogte = 0;
    bool bleefOpen = false;
};

// Opens the lines practice with theme 1, types a text that is no number and presses Enter with
// the real message box; `toets` closes the box. Returns what the box showed.
GezienBericht ToonFout(Driver& d, Qt::Key toets)
{
    d.click("LijnOefenButton");
    d.click(d.find<QCheckBox>(QStringLiteral("CheckBox1")));
    d.click("StartButton");
    GezienBericht gezien;
    ScopedMessageHandler echteBox { MessageHandler() };
    // Closes a box the key left open, so the test ends (and fails).
    QTimer vangnet;
    vangnet.setSingleShot(true);
    QObject::connect(&vangnet, &QTimer::timeout, [&] {
        if (auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gezien.bleefOpen = true;
            open->done(0);
        }
    });
    QTimer kijker;
    kijker.setInterval(10);
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A loaded machine may show the box before it has the focus: wait for it, as a
        // keyboard's key would go to the focused control.
        if (!box || !box->isAncestorOf(QApplication::focusWidget()))
            return;
        kijker.stop();
        gezien.tekst = box->text();
        gezien.uitleg = box->informativeText();
        if (auto* l = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            gezien.tekstPx = QFontInfo(l->font()).pixelSize();
        if (auto* l = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            gezien.uitlegPx = QFontInfo(l->font()).pixelSize();
        gezien.icoonHoogte = box->iconPixmap().height();
        // The key goes where a keyboard sends it: to the control with the focus.
        QTest::keyClick(QApplication::focusWidget(), toets);
        vangnet.start(1000);
    });
    kijker.start();
    vangnet.start(5000);
    d.typeFocused(QStringLiteral("abc"), true);
    return gezien;
}

} // namespace

TEST(Berichten, RefusedValueShowsTheMessageAndWhatTheFieldTakesInTheScreensFontSize)
{
    for (const DisplayMetrics scherm : { k1024TaakBalk, DisplayMetrics { 1920, 1080, 1050 } }) {
        Driver d(scherm);
        const int schermPx = QFontInfo(d.prog().LijnScherm2().font()).pixelSize();
        const GezienBericht b = ToonFout(d, Qt::Key_Return);
        EXPECT_EQ(b.tekst, QStringLiteral("Foutieve invoer!"));
        EXPECT_EQ(b.uitleg, kUitlegGetal);
        EXPECT_EQ(b.tekstPx, schermPx) << scherm.width;
        EXPECT_EQ(b.uitlegPx, schermPx) << scherm.width;
        EXPECT_GE(schermPx, 18) << scherm.width;
        EXPECT_GE(b.icoonHoogte, schermPx) << "the icon grows with the text";
        EXPECT_FALSE(b.bleefOpen);
        EXPECT_EQ(QApplication::focusWidget(), d.find("InvoerVeld")) << "the focus is back in the field";
    }
}

TEST(Berichten, EscapeAndSpaceCloseTheBox)
{
    for (Qt::Key toets : { Qt::Key_Escape, Qt::Key_Space }) {
        Driver d;
        const GezienBericht b = ToonFout(d, toets);
        EXPECT_EQ(b.tekst, QStringLiteral("Foutieve invoer!"));
        EXPECT_FALSE(b.bleefOpen) << toets;
        EXPECT_EQ(QApplication::focusWidget(), d.find("InvoerVeld"));
        EXPECT_EQ(d.active(), static_cast<Screen*>(&d.prog().LijnScherm2()));
    }
}
