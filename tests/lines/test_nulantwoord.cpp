// A zero answer is right however it is typed, and a zero is written "0" in the worked answer.
#include "lines/LijnHulp.h"

using namespace tessar;
using namespace tessar::test;

namespace {

const QStringList kNulVormen { "0", "-0", "0/5", "-0/3", "0,0", "-0,0" };

// The value the open input asks for.
TBreuk Gevraagd(Driver& d)
{
    const TLijnOpgave& o = LijnScherm(d).LijnOpgave();
    const int thema = d.G().Thema;
    const QString prompt = Prompt(d);
    if (thema <= 4)
        return o.Verwacht;
    if (thema <= 8)
        return prompt == QStringLiteral("het getal a:") ? o.RC : o.BGetal;
    return prompt == QStringLiteral("x-coörd.:") ? o.SnijX : o.SnijY;
}

// True when a "-" drawn by the fraction typesetting stands right before a "0".
bool MinVoorNul(const QStringList& teksten)
{
    for (qsizetype i = 0; i + 1 < teksten.size(); ++i)
        if (teksten[i] == QStringLiteral("-") && teksten[i + 1] == QStringLiteral("0"))
            return true;
    return false;
}

struct Geval {
    int thema;
    int niveau;
};

class NulAntwoord : public ::testing::TestWithParam<Geval> { };

// Plays items of one theme until every way of typing zero has been answered to a zero value;
// each item with a zero typed must be judged right at the first attempt.
TEST_P(NulAntwoord, IsGoedEnZonderTeken)
{
    const Geval g = GetParam();
    Driver d(k1024TaakBalk, 900u + unsigned(g.thema * 10 + g.niveau));
    Begin(d, "LijnOefenButton", { g.thema }, g.niveau);
    qsizetype vorm = 0;
    for (int item = 0; item < 400 && vorm < kNulVormen.size(); ++item) {
        if (item > 0)
            d.click("ContinueButton");
        ASSERT_EQ(d.G().Thema, g.thema);
        const int puntenVooraf = d.G().Punten;
        QStringList getypt;
        for (int stap = 0; stap < 4 && VeldZichtbaar(d); ++stap) {
            const bool nul = BreukTeken(Gevraagd(d)) == 0 && vorm < kNulVormen.size();
            const QString tekst = nul ? kNulVormen[vorm++] : JuistAntwoord(d);
            if (nul)
                getypt << tekst;
            d.typeEnter(QStringLiteral("InvoerVeld"), tekst);
        }
        ASSERT_TRUE(d.takeMessages().empty());
        if (getypt.isEmpty())
            continue;
        EXPECT_EQ(d.G().Punten, puntenVooraf + 2 * g.niveau)
            << "theme " << g.thema << " level " << g.niveau << " typed " << getypt.join(" ").toStdString();
        EXPECT_FALSE(MinVoorNul(Driver::texts(d.tekstBord())))
            << "theme " << g.thema << " level " << g.niveau << ": "
            << Driver::texts(d.tekstBord()).join("|").toStdString();
    }
    EXPECT_EQ(vorm, kNulVormen.size()) << "too few items with a zero answer";
}

// Themes whose items can have a zero answer: a zero intercept (5, 8) or an intersection on an
// axis (9-11). Level 3 judges exact fractions, the lower levels real values.
INSTANTIATE_TEST_SUITE_P(Themas, NulAntwoord,
    ::testing::Values(
        Geval { 5, 3 }, Geval { 8, 3 }, Geval { 9, 1 }, Geval { 9, 3 }, Geval { 10, 3 }, Geval { 11, 3 }),
    [](const ::testing::TestParamInfo<Geval>& info) {
        return "Thema" + std::to_string(info.param.thema) + "Niveau" + std::to_string(info.param.niveau);
    });

} // namespace
