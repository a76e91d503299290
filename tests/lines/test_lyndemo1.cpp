/*
 * Checks the demonstration that draws a line from a typed slope and constant and fills a table of
 * its points. The tests type into the two fields, press TekenButton and then call the timer's
 * handler themselves, so no test waits for the one-second interval. A tick adds a row to
 * TabelRijen, and the tick after x = 10 writes "Klaar" and stops the timer. Input is checked when
 * a field is left, so a value must be accepted before the drawing can start.
 */
#include "lines/Lijnen1.h"
#include "lines/Lyndemo1.h"
#include "support/Demonstratie.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <random>

using namespace tessar;
using namespace tessar::test;

namespace {

// The screen belongs to the driver's program, so the reference must not be used after `d` is gone.
TLijnDemo1& Open(Driver& d)
{
    KiesDemonstratie(d, 1);
    return d.prog().LijnDemo1();
}

QStringList Kolom(const TLijnDemo1& s, int kolom)
{
    QStringList uit;
    // Row 0 holds the heading and is skipped, so item 0 of the result is table row 1.
    for (size_t r = 1; r < s.TabelRijen.size(); ++r)
        uit << (kolom == 0 ? s.TabelRijen[r].x : s.TabelRijen[r].y);
    return uit;
}

} // namespace

TEST(LijnDemo1, OpensWithZeroFieldsAndTheHint)
{
    Driver d;
    TLijnDemo1& s = Open(d);
    EXPECT_EQ(d.caption(), QStringLiteral("Demonstratie: formule bekend; met tabel"));
    EXPECT_EQ(d.status(), QStringLiteral("Vul waarden voor a en b in!"));
    EXPECT_EQ(s.aEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(s.bEdit->text(), QStringLiteral("0"));
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_EQ(s.aEdit->toolTip(), QStringLiteral("Breuken zijn toegestaan!"));
}

TEST(LijnDemo1, HalfXMinusOneFillsTheTableAndEndsWithKlaar)
{
    Driver d;
    TLijnDemo1& s = Open(d);
    d.typeEnter(QStringLiteral("aEdit"), QStringLiteral("1/2"));
    // Enter on an accepted value hands the focus on, from the first field to the second and then
    // to TekenButton.
    EXPECT_EQ(QApplication::focusWidget(), s.bEdit);
    d.typeEnter(QStringLiteral("bEdit"), QStringLiteral("-1"));
    EXPECT_EQ(QApplication::focusWidget(), s.TekenButton);
    EXPECT_DOUBLE_EQ(s.a, 0.5);
    EXPECT_DOUBLE_EQ(s.b, -1);
    d.click(QStringLiteral("TekenButton"));
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_EQ(s.Timer1->interval(), 1000);
    // The tag starts one below the first x, so the first tick writes the row for -9.
    EXPECT_EQ(s.Timer1Tag, -10);

    // The legend: "y = ", the stacked 1 over 2, "x ", then the typed "-1".
    const QStringList legenda = Driver::texts(d.grafiekBord());
    const int i = legenda.indexOf(QStringLiteral("y = "));
    ASSERT_GE(i, 0);
    // A fraction is written as separate texts, numerator before denominator. A negative constant
    // brings its own minus, so no "+" stands before it.
    EXPECT_EQ(legenda.mid(i, 5), (QStringList { "y = ", "1", "2", "x ", "-1" }));
    EXPECT_EQ(s.TabelRijen[0].x, QStringLiteral("x"));
    EXPECT_EQ(s.TabelRijen[0].kleur, d.G().vlak.Kleur());

    s.Timer1Timer();
    EXPECT_EQ(s.TabelRijen[1].x, QStringLiteral("-9"));
    // 1/2 * -9 - 1 = -5.5, written with a decimal comma.
    EXPECT_EQ(s.TabelRijen[1].y, QStringLiteral("-5,5"));
    // With the tick above this makes 20, for x = -9 to 10. The table has eight rows below its
    // heading, so the older rows have scrolled out and 3 to 10 remain.
    for (int t = 0; t < 19; ++t)
        s.Timer1Timer();
    EXPECT_EQ(Kolom(s, 0), (QStringList { "3", "4", "5", "6", "7", "8", "9", "10" }));
    EXPECT_EQ(Kolom(s, 1), (QStringList { "0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4" }));
    EXPECT_TRUE(s.Timer1->isActive());

    s.Timer1Timer(); // the closing tick
    EXPECT_FALSE(s.Timer1->isActive());
    // "Klaar" takes a row of its own, which pushes the row for 3 out.
    EXPECT_EQ(Kolom(s, 0), (QStringList { "4", "5", "6", "7", "8", "9", "10", "Klaar" }));
    EXPECT_EQ(s.TabelRijen[8].y, QStringLiteral("Klaar"));
    EXPECT_EQ(s.TabelRijen[8].kleur, d.G().vlak.Kleur());
    EXPECT_EQ(QApplication::focusWidget(), s.aEdit);
    // The table shows what the rows hold.
    EXPECT_NE(Driver::findText(s.TabelBord(), QStringLiteral("Klaar")), nullptr);

    // The line runs through (10, 4) in its colour; the dots in the next colour.
    Bitmap& b = d.grafiekBord();
    Vlak& v = d.G().vlak;
    // At x = 4 the line has 1/2 * 4 - 1 = 1, so a dot lies there. Colour numbers run to 7, after
    // which the next one is 1 again.
    EXPECT_EQ(b.pixel(v.PixelX(b, 4), v.PixelY(b, 1)), KleurVan(v.KleurNr + 1 > 7 ? 1 : v.KleurNr + 1));
}

TEST(LijnDemo1, TwoTimesXColumnAndFreezingByAField)
{
    Driver d;
    TLijnDemo1& s = Open(d);
    d.typeEnter(QStringLiteral("aEdit"), QStringLiteral("2"));
    d.typeEnter(QStringLiteral("bEdit"), QStringLiteral("0"));
    d.click(QStringLiteral("TekenButton"));
    const QStringList legenda = Driver::texts(d.grafiekBord());
    // A constant of 0 is still written, with "+" before it.
    EXPECT_EQ(
        legenda.mid(legenda.indexOf(QStringLiteral("y = ")), 4), (QStringList { "y = ", "2", "x + ", "0" }));
    // Eight ticks just fill the table: x = -9 to -2 gives -18 to -4 in steps of 2.
    for (int t = 0; t < 8; ++t)
        s.Timer1Timer();
    EXPECT_EQ(Kolom(s, 1), (QStringList { "-18", "-16", "-14", "-12", "-10", "-8", "-6", "-4" }));
    d.click(QStringLiteral("aEdit"));
    EXPECT_FALSE(s.Timer1->isActive());
    // The rows stay as they were when the timer stopped, so the last x is still -2.
    EXPECT_EQ(Kolom(s, 0).last(), QStringLiteral("-2"));
}

TEST(LijnDemo1, DecimalsAndRefusals)
{
    Driver d;
    TLijnDemo1& s = Open(d);
    d.typeEnter(QStringLiteral("aEdit"), QStringLiteral("1.5"));
    EXPECT_EQ(s.aEdit->text(), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(s.a, 1.5);
    // In turn: no number, a zero denominator, a missing denominator, an empty field, two commas
    // and a number that is too large.
    for (const char* fout : { "abc", "5/0", "3/", "", "1,2,3", "99999999999,5" }) {
        d.typeEnter(QStringLiteral("aEdit"), QString::fromLatin1(fout));
        const auto m = d.takeMessages();
        ASSERT_EQ(m.size(), 1u) << fout;
        EXPECT_EQ(m[0].tekst, QStringLiteral("Foutieve invoer!"));
        EXPECT_EQ(m[0].uitleg, kUitlegGetal);
        EXPECT_EQ(m[0].soort, MessageKind::Error);
        EXPECT_EQ(QApplication::focusWidget(), s.aEdit) << fout;
        // The focus cannot leave the field either.
        d.click(QStringLiteral("bEdit"));
        // Trying to leave the field repeats the check, so there is one new message and the focus
        // comes back.
        EXPECT_EQ(d.takeMessages().size(), 1u);
        EXPECT_EQ(QApplication::focusWidget(), s.aEdit);
    }
    // Towards Einde nothing is checked.
    d.type(QStringLiteral("aEdit"), QStringLiteral("x"));
    d.click(QStringLiteral("Eind"));
    EXPECT_TRUE(d.takeMessages().empty());
    EXPECT_EQ(d.active(), static_cast<Screen*>(&d.prog().LijnScherm1()));
}

TEST(LijnDemo1, HelpStopsTheTimerWithContextTwo)
{
    Driver d;
    TLijnDemo1& s = Open(d);
    // The fields still hold their opening zeros, which are enough to start a drawing.
    d.click(QStringLiteral("TekenButton"));
    d.click(QStringLiteral("HelpButton"));
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_EQ(d.active()->Tag, 2);
}

// Random values, valid and invalid, each drawing run to its end or broken off.
TEST(LijnDemo1, ScriptedRunsWithRandomInput)
{
    // A fixed seed makes a failing run repeatable.
    std::mt19937 gen(4711);
    const QStringList teksten { "1/2", "-3", "0", "2,25", "-7/4", "1 1/3", "10", "abc", "5/0", "", "-0,5",
        "1e3" };
    Driver d;
    TLijnDemo1& s = Open(d);
    for (int ronde = 0; ronde < 12; ++ronde) {
        d.typeEnter(QStringLiteral("aEdit"), teksten[int(gen() % teksten.size())]);
        d.takeMessages();
        // A refused value keeps the focus in the field. It must be replaced by a good one here,
        // otherwise the later steps would be held up by the check.
        if (QApplication::focusWidget() == s.aEdit)
            d.typeEnter(QStringLiteral("aEdit"), QStringLiteral("1"));
        d.typeEnter(QStringLiteral("bEdit"), teksten[int(gen() % teksten.size())]);
        d.takeMessages();
        if (QApplication::focusWidget() == s.bEdit)
            d.typeEnter(QStringLiteral("bEdit"), QStringLiteral("2"));
        d.click(QStringLiteral("TekenButton"));
        ASSERT_TRUE(s.Timer1->isActive());
        const int ticks = int(gen() % 25);
        for (int t = 0; t < ticks && s.Timer1->isActive(); ++t)
            s.Timer1Timer();
        // Twenty ticks write the rows and the 21st writes "Klaar". With fewer ticks the drawing is
        // still running when the next round types into the fields.
        if (ticks >= 21)
            EXPECT_EQ(s.TabelRijen[8].x, QStringLiteral("Klaar"));
    }
}
