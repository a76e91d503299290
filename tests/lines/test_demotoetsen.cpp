// The keyboard in the line demonstrations: one message per refused value, Tab in reading order,
// and Enter in the last field going on with the demonstration.
#include "lines/Lyndemo2.h"
#include "lines/Lyndemo4.h"
#include "support/Driver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

// Message boxes that behave as the real ones towards the screen: the box takes the focus while
// it is open, and the screen gets it back when the box closes.
class DozenMetFocus {
public:
    DozenMetFocus()
        : handler_([this](const Message& m) { Toon(m.text); })
    {
    }
    QStringList berichten;

private:
    void Toon(const QString& tekst)
    {
        berichten << tekst;
        QWidget* terug = QApplication::activeWindow();
        QWidget doos;
        auto* ok = new QPushButton(QStringLiteral("OK"), &doos);
        doos.show();
        doos.activateWindow();
        ok->setFocus();
        QCoreApplication::processEvents();
        doos.hide();
        if (terug)
            terug->activateWindow();
        QCoreApplication::processEvents();
    }
    ScopedMessageHandler handler_;
};

void Doorgaan(Driver& d) { d.click(QStringLiteral("DrukToets")); }

// Opens a demonstration from the chooser and goes on until `veld` can be typed into.
void OpenTot(Driver& d, int knop, const QString& veld)
{
    d.click(QStringLiteral("LijnDemoButton"));
    d.click(QStringLiteral("Button%1").arg(knop));
    for (int i = 0; i < 30; ++i) {
        QWidget* w = d.find(veld);
        if (w && w->isVisible() && w->isEnabled())
            return;
        Doorgaan(d);
    }
    ADD_FAILURE() << "field " << veld.toStdString() << " never shown by button " << knop;
}

struct Veld {
    int knop;
    const char* naam;
    const char* tekst;
    const char* bericht;
};

class EenBericht : public ::testing::TestWithParam<Veld> { };

// An invalid value closed with Enter gives its message once, and the field keeps the focus.
TEST_P(EenBericht, BijEnter)
{
    const Veld v = GetParam();
    Driver d;
    OpenTot(d, v.knop, QString::fromLatin1(v.naam));
    DozenMetFocus dozen;
    d.typeEnter(QString::fromLatin1(v.naam), QString::fromLatin1(v.tekst));
    EXPECT_EQ(dozen.berichten, QStringList { QString::fromUtf8(v.bericht) });
    EXPECT_EQ(QApplication::focusWidget(), d.find(QString::fromLatin1(v.naam)));
}

INSTANTIATE_TEST_SUITE_P(Demonstraties, EenBericht,
    ::testing::Values(Veld { 1, "aEdit", "abc", "Foutieve invoer!" },
        Veld { 1, "bEdit", "5/0", "Foutieve invoer!" }, Veld { 2, "AxEdit", "x", "Foutieve invoer!" },
        Veld { 2, "AyEdit", "11", "Waarde tussen -10 en 10!" },
        Veld { 2, "RcEdit", "abc", "Foutieve invoer!" }, Veld { 3, "RcEdit", "3/", "Foutieve invoer!" },
        Veld { 4, "AxEdit", "-12", "Waarde tussen -10 en 10!" },
        Veld { 5, "ByEdit", "a", "Foutieve invoer!" }, Veld { 6, "RcEdit", "1,2,3", "Foutieve invoer!" },
        Veld { 7, "AxEdit", "x", "Foutieve invoer!" }, Veld { 7, "RCInput", "abc", "Foutieve invoer!" },
        Veld { 8, "RcEdit", "5/0", "Foutieve invoer!" },
        Veld { 8, "AyInput", "11", "Waarde tussen -10 en 10!" },
        Veld { 9, "RCEdit", "abc", "Foutieve invoer!" }),
    [](const ::testing::TestParamInfo<Veld>& info) {
        return "Knop" + std::to_string(info.param.knop) + info.param.naam;
    });

// The controls Tab visits on the active screen, in order, starting at `begin`: every visible,
// enabled control that takes the focus by Tab, by its name (or caption when it has none).
QStringList TabKeten(Driver& d, const QString& begin)
{
    Screen* s = d.active();
    QStringList keten;
    QWidget* w = s;
    for (int i = 0; i < 500; ++i) {
        w = w->nextInFocusChain();
        if (w == s)
            break;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        QString naam = w->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(w); naam.isEmpty() && b)
            naam = b->text().trimmed();
        keten << naam;
    }
    const qsizetype i = keten.indexOf(begin);
    return i < 0 ? keten : keten.mid(i) + keten.mid(0, i);
}

const QStringList kBalk { "Eind", "HelpButton" };

struct Keten {
    int knop;
    const char* eerste;
    QStringList volgorde;
};

class TabVolgorde : public ::testing::TestWithParam<Keten> { };

// In every demonstration Tab goes through the fields, then to the button below them, then to
// the status bar.
TEST_P(TabVolgorde, VolgtDeLeesvolgorde)
{
    const Keten k = GetParam();
    Driver d;
    OpenTot(d, k.knop, QString::fromLatin1(k.eerste));
    EXPECT_EQ(TabKeten(d, QString::fromLatin1(k.eerste)), k.volgorde + kBalk);
}

INSTANTIATE_TEST_SUITE_P(Demonstraties, TabVolgorde,
    ::testing::Values(Keten { 1, "aEdit", { "aEdit", "bEdit", "TekenButton" } },
        Keten { 2, "AxEdit", { "AxEdit", "AyEdit", "RcEdit", "DrukToets" } },
        Keten { 3, "AxEdit", { "AxEdit", "AyEdit", "RcEdit", "DrukToets" } },
        Keten { 4, "AxEdit", { "AxEdit", "AyEdit", "RcEdit", "DrukToets" } },
        Keten { 5, "AxEdit", { "AxEdit", "AyEdit", "BxEdit", "ByEdit", "DrukToets" } },
        Keten { 6, "AxEdit", { "AxEdit", "AyEdit", "RcEdit", "DrukToets" } },
        Keten { 7, "AxEdit", { "AxEdit", "AyEdit", "DrukToets" } },
        Keten { 7, "RCInput", { "RCInput", "DrukToets" } }, Keten { 8, "RcEdit", { "RcEdit", "DrukToets" } },
        Keten { 8, "AxInput", { "AxInput", "AyInput", "DrukToets" } },
        Keten { 9, "RCEdit", { "RCEdit", "DrukToets" } }),
    [](const ::testing::TestParamInfo<Keten>& info) {
        return "Knop" + std::to_string(info.param.knop) + info.param.eerste;
    });

// The other screens, in the states a pupil meets them.
TEST(TabVolgorde, OverigeSchermen)
{
    Driver d;
    EXPECT_EQ(TabKeten(d, "LijnDemoButton"),
        (QStringList { "LijnDemoButton", "LijnOefenButton", "LijnTestButton", "KwadDemoButton",
            "KwadOefenButton", "KwadTestButton", "GrafDemoButton", "GrafOefButton", "GrafTestButton", "Eind",
            "UitslagenButton", "HelpButton" }));
    d.click("LijnDemoButton");
    QStringList knoppen;
    for (int i = 1; i <= 9; ++i)
        knoppen << QStringLiteral("Button%1").arg(i);
    EXPECT_EQ(TabKeten(d, "Button1"), knoppen + kBalk);
    d.click("Eind");

    d.click("LijnOefenButton");
    const QStringList keten = TabKeten(d, "Eind");
    ASSERT_GE(keten.size(), 3 + 15 + 2);
    // The level buttons on the left, then the themes on the right, then the status bar.
    EXPECT_EQ(keten.mid(2, 3), (QStringList { "Starter", "Durver", "Prof !!" }));
    EXPECT_EQ(keten.mid(5, 1), QStringList { "CheckBox1" });
    EXPECT_EQ(keten.last(), QStringLiteral("CheckBox15"));
    d.click("CheckBox9");
    d.click("StartButton");
    EXPECT_EQ(TabKeten(d, "InvoerVeld"), QStringList { "InvoerVeld" } + kBalk);
    d.click("Eind");
    d.click("Eind");

    d.click("KwadDemoButton");
    EXPECT_EQ(TabKeten(d, "Panel1"),
        (QStringList { "Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Eind" }));
    d.click("Panel1");
    EXPECT_EQ(TabKeten(d, "ContinueButton"), (QStringList { "ContinueButton", "Eind" }));
}

// The fill-in method with the keyboard alone: a slope typed and left with Tab is checked, the
// step it leads to runs, and Enter on Doorgaan goes on.
TEST(Toetsenbord, TabNaHellingControleertEnGaatDoor)
{
    Driver d;
    OpenTot(d, 3, "AxEdit");
    auto& s = d.prog().LijnDemo2();
    EXPECT_EQ(QApplication::focusWidget(), s.AxEdit);
    Driver::typeKeys(s.AxEdit, "2\r");
    Driver::typeKeys(s.AyEdit, "3\r");
    ASSERT_EQ(QApplication::focusWidget(), s.RcEdit);
    s.RcEdit->selectAll();
    Driver::typeKeys(s.RcEdit, "0.75");
    d.tab();
    EXPECT_EQ(QApplication::focusWidget(), s.DrukToets);
    EXPECT_DOUBLE_EQ(s.Rc, 0.75);
    EXPECT_EQ(s.RcBreuk.Noemer, 0);
    EXPECT_EQ(s.DrukToets->Tag, 21); // step 10 ran with the typed slope
    QTest::keyClick(s.DrukToets, Qt::Key_Return);
    EXPECT_EQ(s.DrukToets->Tag, 22);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("0,75")), nullptr);
    EXPECT_TRUE(d.messages().empty());
}

// Enter in the last field goes on with the demonstration instead of back to the first field.
TEST(Toetsenbord, EnterInLaatsteVeldGaatDoor)
{
    for (const auto& [knop, laatste, waarde, stapNa] : { std::tuple { 2, "RcEdit", "1/2", 11 },
             std::tuple { 3, "RcEdit", "1/2", 21 }, std::tuple { 5, "ByEdit", "6", 76 } }) {
        Driver d;
        OpenTot(d, knop, "AxEdit");
        auto& s = d.prog().LijnDemo2();
        d.typeEnter("AxEdit", "1");
        d.typeEnter("AyEdit", "2");
        if (knop == 5)
            d.typeEnter("BxEdit", "3");
        d.typeEnter(QString::fromLatin1(laatste), QString::fromLatin1(waarde));
        EXPECT_EQ(QApplication::focusWidget(), s.DrukToets) << "button " << knop;
        EXPECT_EQ(s.DrukToets->Tag, stapNa) << "button " << knop;
        EXPECT_TRUE(d.messages().empty());
    }
}

// In the bundle demonstrations the last field of the second input, the slope or the point,
// goes on with Enter to the drawn line.
TEST(Toetsenbord, EnterInLaatsteVeldVanDeBundelsGaatDoor)
{
    for (const auto& [knop, laatste] : { std::pair { 7, "RCInput" }, std::pair { 8, "AyInput" } }) {
        Driver d;
        OpenTot(d, knop, laatste);
        auto& s = d.prog().LijnDemo4();
        if (knop == 8)
            d.typeEnter("AxInput", "1");
        d.typeEnter(QString::fromLatin1(laatste), "2");
        EXPECT_EQ(QApplication::focusWidget(), s.DrukToets) << "button " << knop;
        EXPECT_EQ(s.DrukToets->Tag, 11) << "button " << knop;
        EXPECT_TRUE(d.messages().empty());
    }
}

} // namespace
