#include "lines/Lijnen2.h"
#include "support/Driver.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

// Opens the screen from the menu, checks the given themes (practice) and starts at a level.
void Begin(Driver& d, const char* knop, std::initializer_list<int> themas, int niveau = 1)
{
    d.click(knop);
    for (int t : themas)
        if (auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(t)); box && !box->isChecked())
            d.click(box);
    if (niveau > 1)
        d.click(d.find<RadioGroup>(QStringLiteral("NivoBox"))->button(niveau - 1));
    d.click("StartButton");
}

} // namespace

TEST(LijnScherm, Screenshots)
{
    {
        Driver d;
        d.click("LijnOefenButton");
        d.screenshot(QStringLiteral("/work/shots/lines_selection.png"));
    }
    for (int thema : { 5, 10, 15 }) {
        Driver d(k1024TaakBalk, 777u + unsigned(thema));
        Begin(d, "LijnOefenButton", { thema });
        EXPECT_EQ(d.G().Thema, thema);
        d.screenshot(QStringLiteral("/work/shots/lines_theme%1.png").arg(thema));
    }
}
