// What screen readers are told of the figure: never the asked point while an item is open, the
// asked point once it is done, and nothing of an earlier item's figure.

#include "lines/LijnHulp.h"
#include "math/drawing/LynAddIn.h"
#include "support/Driver.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace tessar::test {
namespace {

QString Beschrijving(Driver& d) { return d.get(QStringLiteral("GrafiekBox"))->accessibleDescription(); }

QString PuntWoorden(const TBreuk& x, const TBreuk& y)
{
    return QStringLiteral("(") + GetalWoorden(BreukWaarde(x)) + QStringLiteral(", ")
        + GetalWoorden(BreukWaarde(y)) + QLatin1Char(')');
}

TEST(FiguurWoorden, HetGevraagdePuntPasNaAfloop)
{
    Driver d;
    d.click("LijnTestButton");
    for (int t = 5; t <= 15; ++t)
        if (auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(t)); box && box->isChecked())
            d.click(box);
    d.click("StartButton");
    QStringList eerder;
    for (int item = 0; item < 16; ++item) {
        SCOPED_TRACE(item);
        ASSERT_LE(d.G().Thema, 4);
        const TLijnOpgave& o = LijnScherm(d).LijnOpgave();
        const QString gevraagd = PuntWoorden(o.AntwX, o.AntwY);
        const QString open = Beschrijving(d);
        EXPECT_TRUE(open.contains(QStringLiteral("het gevraagde punt, "))) << open.toStdString();
        EXPECT_FALSE(open.contains(gevraagd)) << open.toStdString();
        for (const QString& punt : eerder)
            EXPECT_FALSE(punt != gevraagd && open.contains(QStringLiteral("gevraagde punt is ") + punt))
                << open.toStdString();
        BeantwoordItem(d, true);
        const QString klaar = Beschrijving(d);
        EXPECT_TRUE(klaar.contains(QStringLiteral("het gevraagde punt is ") + gevraagd))
            << klaar.toStdString();
        eerder << gevraagd;
        d.click("ContinueButton");
    }
}

// The intersection drawn for the intersection and angle themes is told without its coordinates
// while the item is open.
TEST(FiguurWoorden, HetSnijpuntPasNaAfloop)
{
    struct Geval {
        int thema;
        const char* naam;
    };
    for (const Geval& g : { Geval { 9, "het gevraagde punt" }, Geval { 12, "het snijpunt" } }) {
        SCOPED_TRACE(g.thema);
        Driver d;
        Begin(d, "LijnOefenButton", { g.thema });
        const TLijnOpgave& o = LijnScherm(d).LijnOpgave();
        const QString punt = PuntWoorden(o.SnijX, o.SnijY);
        const QString open = Beschrijving(d);
        EXPECT_TRUE(open.contains(QString::fromUtf8(g.naam) + QStringLiteral(", "))) << open.toStdString();
        EXPECT_FALSE(open.contains(punt)) << open.toStdString();
        BeantwoordItem(d, true);
        const QString klaar = Beschrijving(d);
        EXPECT_TRUE(klaar.contains(QString::fromUtf8(g.naam) + QStringLiteral(" is ") + punt))
            << klaar.toStdString();
    }
}

// The boards are shared by the screens: a figure of the lines screen, also a point beyond the
// plane's edge, is not told on the next screen.
TEST(FiguurWoorden, NietsVanEenVorigScherm)
{
    Driver d;
    Begin(d, "LijnOefenButton", { 1 });
    d.G().vlak.TekenPunt(QString(), d.G().GrafiekBord, 30, 2);
    d.click("Eind");
    d.click("Eind");
    Begin(d, "GrafOefButton", { 6 });
    const QString g = Beschrijving(d);
    EXPECT_FALSE(g.contains(QStringLiteral("punt"))) << g.toStdString();
    EXPECT_TRUE(g.contains(QStringLiteral("hyperbool"))) << g.toStdString();
}

} // namespace
} // namespace tessar::test
