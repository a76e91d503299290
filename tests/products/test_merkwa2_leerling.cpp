// A scripted pupil works through thousands of products items over all six themes at both
// levels, in practice and in test, right at once, right at the second attempt or wrong twice,
// and the score always agrees with what the pupil earned.

#include "ProdRegels.h"
#include "ProdSessie.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <random>

using namespace tessar;
using namespace tessar::test;

namespace {

// The right numbers of the open item, in the order the pupil types them.
std::vector<int> Goed(const TProdVragen& v, int thema, bool omgekeerd)
{
    switch (thema) {
    case 1:
        return { v.Som(), v.Product() };
    case 3:
        return { -v.GetalQ - v.PlusR };
    default:
        return omgekeerd ? std::vector<int> { v.GetalQ, v.GetalP } : std::vector<int> { v.GetalP, v.GetalQ };
    }
}

// Numbers that are wrong for the item.
std::vector<int> Fout(const TProdVragen& v, int thema)
{
    switch (thema) {
    case 1:
        return { v.Som(), v.Product() + 1 };
    case 3:
        return { -v.GetalP - v.PlusR }; // the other root
    default:
        return { v.GetalP, v.GetalQ + 1 };
    }
}

struct Leerling {
    const char* naam;
    bool test;
    int niveau;
};

void PrintTo(const Leerling& l, std::ostream* os) { *os << l.naam; }

class ScriptedPupil : public ::testing::TestWithParam<Leerling> { };

} // namespace

TEST_P(ScriptedPupil, KeepsAConsistentScore)
{
    const Leerling& l = GetParam();
    ProdSessie sessie(4242 + uint32_t(l.niveau), { 1, 2, 3, 4, 5, 6 }, l.niveau, l.test);
    std::mt19937 keuze(99);
    int punten = 0;
    int items = 0;
    std::vector<int> gezien(7, 0);
    std::vector<int> vorige;
    const int kItems = 900;
    for (int i = 0; i < kItems; ++i) {
        const int thema = sessie.G().Thema;
        ASSERT_TRUE(thema >= 1 && thema <= 6);
        ASSERT_EQ(sessie.G().Poging, 1);
        gezien[size_t(thema)] += 1;
        if (l.test) // a test theme differs from the two before it
            for (int t : vorige)
                ASSERT_NE(t, thema);
        else if (i > 0)
            ASSERT_EQ(thema, vorige.back() % 6 + 1) << "practice walks through the themes in turn";
        vorige.push_back(thema);
        if (vorige.size() > 2)
            vorige.erase(vorige.begin());
        ControleerRegels(sessie.v(), thema, l.niveau);

        const int pad = int(keuze() % 4); // 0, 1: right at once; 2: right the second time; 3: wrong twice
        const bool omgekeerd = keuze() % 2 == 1;
        if (pad >= 2) {
            for (int getal : Fout(sessie.v(), thema))
                sessie.antwoord(getal);
            ASSERT_TRUE(sessie.toont(QStringLiteral("Jammer! Tweede poging!")));
            ASSERT_EQ(sessie.G().Poging, 2);
            sessie.d->click("ContinueButton");
            ASSERT_EQ(sessie.G().Thema, thema);
        }
        const std::vector<int> invoer
            = pad == 3 ? Fout(sessie.v(), thema) : Goed(sessie.v(), thema, omgekeerd);
        for (int getal : invoer)
            sessie.antwoord(getal);
        items += 1;
        if (pad < 3)
            punten += l.niveau * (pad == 2 ? 1 : 2);
        ASSERT_TRUE(sessie.toont(pad < 3 ? QStringLiteral("GOED !") : QStringLiteral("Jammer !")));
        ASSERT_TRUE(sessie.d->texts(sessie.G().TekstBord)
                        .filter(QRegularExpression(QStringLiteral("^Het wa(s|ren): ")))
                        .size()
            == 1);
        ASSERT_EQ(sessie.G().Poging, 0);
        ASSERT_EQ(sessie.G().Punten, punten);
        ASSERT_EQ(sessie.G().AantalItems, items);
        ASSERT_EQ(sessie.score(),
            QStringLiteral("%1 uit %2")
                .arg(punten % 1000, 3, 10, QLatin1Char('0'))
                .arg(items % 1000, 3, 10, QLatin1Char('0')));
        sessie.d->click("ContinueButton");
    }
    for (int t = 1; t <= 6; ++t)
        EXPECT_GT(gezien[size_t(t)], kItems / 12) << "theme " << t;
}

INSTANTIATE_TEST_SUITE_P(AlleNiveaus, ScriptedPupil,
    ::testing::Values(Leerling { "oefenen_durver", false, 1 }, Leerling { "oefenen_prof", false, 2 },
        Leerling { "test_durver", true, 1 }, Leerling { "test_prof", true, 2 }),
    [](const auto& info) { return std::string(info.param.naam); });
