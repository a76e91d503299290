#include "platform/Controls.h"
#include "support/Driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {
QStringList naamlozen(Screen* scherm, int* bekeken = nullptr)
{
    QStringList zonder;
    int n = 0;
    for (QWidget* w : scherm->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        ++n;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            zonder << w->objectName() + QLatin1Char('(') + QLatin1String(w->metaObject()->className())
                    + QLatin1Char(')');
    }
    if (bekeken)
        *bekeken = n;
    return zonder;
}
} // namespace

class Toegankelijk : public ::testing::TestWithParam<const char*> { };

// Every control a pupil can reach with Tab has a name a screen reader can say.
TEST_P(Toegankelijk, EveryReachableControlHasAName)
{
    Driver d;
    EXPECT_EQ(naamlozen(d.active()), QStringList());
    d.click(QString::fromLatin1(GetParam()));
    int bekeken = 0;
    EXPECT_EQ(naamlozen(d.active(), &bekeken), QStringList()) << GetParam();
    EXPECT_GE(bekeken, 1);
}

INSTANTIATE_TEST_SUITE_P(Schermen, Toegankelijk,
    ::testing::Values("LijnDemoButton", "LijnOefenButton", "LijnTestButton", "KwadDemoButton",
        "KwadOefenButton", "KwadTestButton", "GrafDemoButton", "GrafOefButton", "GrafTestButton",
        "HelpButton"));

TEST(Toegankelijk, BoardsOfferTheirTextsToScreenReaders)
{
    Driver d;
    d.click(QStringLiteral("LijnOefenButton"));
    auto* box = d.find<PaintBox>(QStringLiteral("TekstBox"));
    ASSERT_NE(box, nullptr);
    box->repaint();
    EXPECT_EQ(box->accessibleDescription(), d.tekstBord().allText());
    EXPECT_TRUE(box->accessibleDescription().contains(QStringLiteral("START")));
}

TEST(Toegankelijk, ProductDemonstrationsStartFromTheKeyboard)
{
    Driver d;
    d.click(QStringLiteral("KwadDemoButton"));
    QWidget* panel = d.get(QStringLiteral("Panel2"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->focusPolicy() & Qt::TabFocus);
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Return);
    Driver::processEvents();
    EXPECT_TRUE(d.get(QStringLiteral("ContinueButton"))->isVisible());
}

TEST(Toegankelijk, PracticeWithTheKeyboardAlone)
{
    Driver d;
    d.click(QStringLiteral("LijnOefenButton"));
    d.click(QStringLiteral("CheckBox1"));
    d.click(QStringLiteral("StartButton"));
    QWidget* veld = d.get(QStringLiteral("InvoerVeld"));
    ASSERT_TRUE(veld->hasFocus());
    // An answer typed and confirmed with Enter is judged; Enter on Doorgaan asks again.
    for (int ronde = 0; ronde < 3; ++ronde) {
        Driver::typeKeys(veld, QStringLiteral("12345"));
        QTest::keyClick(veld, Qt::Key_Return);
        Driver::processEvents();
        QWidget* doorgaan = d.get(QStringLiteral("ContinueButton"));
        ASSERT_TRUE(doorgaan->isVisible() && doorgaan->hasFocus()) << ronde;
        QTest::keyClick(doorgaan, Qt::Key_Return);
        Driver::processEvents();
        EXPECT_FALSE(doorgaan->isVisible());
        EXPECT_TRUE(veld->isVisible() && veld->hasFocus());
    }
}
