// A scripted pupil plays every theme at every level, answering right, wrong and unreadable,
// and the score must follow what it answered.
#include "lines/LijnHulp.h"

#include <random>

using namespace tessar;
using namespace tessar::test;

namespace {

// Speel casts a random number modulo 4 to this type, so the values must stay 0 to 3 without gaps,
// and a new value needs a larger modulus.
enum class Gedrag { GoedMeteen, FoutDanGoed, TweeKeerFout, OnleesbaarDanGoed };

struct Boekhouding {
    int punten = 0;
    int items = 0;
};

// Plays one item; returns the points it should give.
int SpeelItem(Driver& d, Gedrag gedrag, int niveau)
{
    // The first attempt earns twice the level, the second the level itself, and two wrong answers
    // nothing. At level 3 that is 6, 3 or 0.
    switch (gedrag) {
    case Gedrag::GoedMeteen:
        BeantwoordItem(d, true);
        return 2 * niveau;
    case Gedrag::FoutDanGoed:
        BeantwoordItem(d, false);
        EXPECT_EQ(d.G().Poging, 2);
        d.click("ContinueButton");
        BeantwoordItem(d, true);
        return niveau;
    case Gedrag::TweeKeerFout:
        BeantwoordItem(d, false);
        d.click("ContinueButton");
        BeantwoordItem(d, false);
        return 0;
    case Gedrag::OnleesbaarDanGoed:
        // Unreadable input gives one message and costs no attempt: Poging stays 1 and the full
        // points can still be earned. Taking the message here also leaves the list empty for the
        // check in Speel.
        d.typeEnter("InvoerVeld", "twee");
        EXPECT_EQ(d.takeMessages().size(), 1u);
        EXPECT_EQ(d.G().Poging, 1);
        BeantwoordItem(d, true);
        return 2 * niveau;
    }
    return 0;
}

QString Verwacht(const Boekhouding& b)
{
    // Pads to three digits by keeping the last three characters: 7 becomes "0007" and then "007".
    // The longest run gives at most 75 * 6 = 450 points, so no digit is lost.
    auto drie = [](int n) { return (QStringLiteral("000") + QString::number(n)).right(3); };
    return drie(b.punten) + " uit " + drie(b.items);
}

void Speel(const char* knop, int niveau, int aantal, uint32_t seed)
{
    Driver d(k1024TaakBalk, seed);
    d.click(knop);
    for (int t = 1; t <= 15; ++t)
        KiesThemas(d, { t });
    KiesNiveau(d, niveau);
    d.click("StartButton");
    // The pupil's behaviour has its own generator. It starts from the same number as the screen's,
    // but drawing from it does not shift the items the screen draws.
    std::mt19937 keuze(seed);
    Boekhouding b;
    std::vector<int> themas(16, 0);
    // A fatal assertion inside a helper only leaves that helper, so the loop has to look for it to
    // stop.
    for (int i = 0; i < aantal && !::testing::Test::HasFatalFailure(); ++i) {
        const int thema = d.G().Thema;
        themas[size_t(thema)] += 1;
        const Gedrag gedrag = Gedrag(keuze() % 4);
        b.punten += SpeelItem(d, gedrag, niveau);
        b.items += 1;
        // Poging must be back at 0 once an item is finished, whichever of the four ways it was
        // played.
        ASSERT_EQ(d.G().Poging, 0) << "item " << i << " theme " << thema;
        ASSERT_EQ(d.G().Punten, b.punten) << "item " << i << " theme " << thema << " gedrag " << int(gedrag);
        ASSERT_EQ(d.G().AantalItems, b.items);
        ASSERT_EQ(d.find<QLabel>("ScoreLabel")->text(), Verwacht(b));
        ASSERT_TRUE(d.messages().empty());
        d.click("ContinueButton");
    }
    // Relies on the fixed seeds and on enough items: 75 or 60 items over 15 themes is 5 or 4 per
    // theme on average. Another seed or a lower count could leave a theme out.
    for (int t = 1; t <= 15; ++t)
        EXPECT_GT(themas[size_t(t)], 0) << "theme " << t << " was never asked";
}

} // namespace

TEST(Leerling, PracticeAtEveryLevel)
{
    for (int niveau = 1; niveau <= 3; ++niveau)
        Speel("LijnOefenButton", niveau, 75, 100u + unsigned(niveau));
}

TEST(Leerling, TestAtEveryLevel)
{
    for (int niveau = 1; niveau <= 3; ++niveau)
        Speel("LijnTestButton", niveau, 60, 200u + unsigned(niveau));
}
