/*
 * Checks small helpers the screens share: placing the writing position, the level words, painting
 * the level button and switching groups of check boxes. The position and word tests call their
 * functions directly, while the painting and check box tests first build a Driver and then work on
 * controls of their own. Side effects serve as witnesses there: a colour number that painting
 * changes, and a count of toggles.
 */
#include "platform/Controls.h"
#include "screens/Gedeeld.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>

#include <gtest/gtest.h>

using namespace tessar;
using tessar::test::Driver;

TEST(ZetPositie, RoundsAndClampsAtZero)
{
    TGedeeld g;
    g.RegelHoogte = 20;
    // The second argument counts lines of RegelHoogte: 1.75 x 20 gives 35 pixels.
    g.ZetPositie(10, 1.75);
    EXPECT_EQ(g.TekstX, 10);
    EXPECT_EQ(g.TekstY, 35);
    g.ZetPositie(-4, -1);
    EXPECT_EQ(g.TekstX, 0);
    EXPECT_EQ(g.TekstY, 0);
    g.ZetPositie(2.5, 0.025); // halves to even: 2 and Round(0.5) = 0
    EXPECT_EQ(g.TekstX, 2);
    EXPECT_EQ(g.TekstY, 0);
}

TEST(TekenNiveau, LevelWords)
{
    EXPECT_EQ(NiveauWoord(3, 0), QStringLiteral("Starter"));
    EXPECT_EQ(NiveauWoord(3, 1), QStringLiteral("Durver"));
    EXPECT_EQ(NiveauWoord(3, 2), QStringLiteral("Prof !"));
    EXPECT_EQ(NiveauWoord(2, 0), QStringLiteral("Durver"));
    EXPECT_EQ(NiveauWoord(2, 1), QStringLiteral("Prof !"));
    EXPECT_EQ(NiveauWoord(5, 0), QString());
}

TEST(TekenNiveau, PaintsOnlyWhenTheSelectionChanged)
{
    Driver d;
    RadioGroup groep;
    groep.setItems({ QStringLiteral(" Starter"), QStringLiteral(" Durver"), QStringLiteral(" Prof !!") });
    groep.setItemIndex(1);
    GlyphButton knop;
    // No item has index -1, so the first call finds a change and paints; it then keeps index 1 in
    // the Tag.
    knop.Tag = -1;
    d.G().vlak.KleurNr = 5;
    TekenNiveau(d.G(), &groep, &knop);
    EXPECT_EQ(knop.Tag, 1);
    EXPECT_EQ(knop.glyph().width(), int(Round(60 * d.G().Schaal)));
    EXPECT_EQ(knop.glyph().height(), int(Round(0.7 * knop.glyph().width())));
    EXPECT_EQ(knop.property("tessarGlyphText").toStringList(), (QStringList { "NIVEAU", "Durver" }));
    EXPECT_EQ(d.G().vlak.KleurNr, 1);
    // The same selection again paints nothing.
    d.G().vlak.KleurNr = 5;
    TekenNiveau(d.G(), &groep, &knop);
    EXPECT_EQ(d.G().vlak.KleurNr, 5);
}

TEST(AllesUit, FromAClickHandlerKeepsTheFocusedBox)
{
    Driver d;
    QWidget venster;
    auto* groep = new QGroupBox(&venster);
    std::vector<QCheckBox*> boxen;
    int klikken = 0;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QCheckBox(groep);
        b->setChecked(true);
        boxen.push_back(b);
    }
    // Connected after the boxes were checked, so only the toggles made by AllesUit and AllesAan
    // count.
    for (QCheckBox* b : boxen)
        QObject::connect(b, &QCheckBox::toggled, [&] { ++klikken; });
    venster.show();
    QApplication::setActiveWindow(&venster);
    boxen[1]->setFocus();
    Driver::processEvents();
    AllesUit(groep);
    EXPECT_FALSE(boxen[0]->isChecked());
    EXPECT_TRUE(boxen[1]->isChecked());
    EXPECT_FALSE(boxen[2]->isChecked());
    EXPECT_EQ(klikken, 2);
    // Boxes already in the requested state fire nothing.
    AllesUit(groep);
    EXPECT_EQ(klikken, 2);
    // The focused box is still on, so only the other two toggle: 2 + 2 = 4.
    AllesAan(groep);
    EXPECT_EQ(klikken, 4);
}
