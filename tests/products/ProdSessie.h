#pragma once

// Opening the products practice through the menu with a seed that yields a wanted first item.

#include "math/kernel/Wiskhulp.h"
#include "products/Merkwa2.h"
#include "products/ProdVragen.h"
#include "screens/Gedeeld.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include <algorithm>
#include <functional>
#include <memory>

namespace tessar::test {

// The first item of a practice session of one theme is the first draw after the screen seeds
// its random source (the fixed seed of the driver): find a seed whose first draw is wanted.
inline uint32_t SeedVoor(int thema, int niveau, const std::function<bool(const TProdVragen&)>& gewenst)
{
    for (uint32_t seed = 1; seed < 2000000; ++seed) {
        Toeval toeval;
        toeval.ZetVasteSeed(seed);
        TProdVragen v;
        v.Trek(thema, niveau, toeval);
        if (gewenst(v))
            return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted item";
    return 1;
}

inline bool Paar(const TProdVragen& v, int p, int q) { return v.GetalP == p && v.GetalQ == q; }

// A products session as a pupil starts it: the menu button, the themes, the level, START.
struct ProdSessie {
    std::unique_ptr<Driver> d;
    TProdScherm2* s = nullptr;

    ProdSessie(uint32_t seed, std::initializer_list<int> themas, int niveau, bool test = false)
        : d(std::make_unique<Driver>(k1024TaakBalk, seed))
    {
        d->click(test ? "KwadTestButton" : "KwadOefenButton");
        s = &d->prog().ProdScherm2();
        EXPECT_EQ(d->active(), s);
        for (int t = 1; t <= 6; ++t) {
            auto* box = d->find<QCheckBox>(QStringLiteral("CheckBox%1").arg(t));
            const bool gewenst = std::find(themas.begin(), themas.end(), t) != themas.end();
            if (box->isChecked() != gewenst)
                d->click(box);
        }
        if (niveau == 2)
            d->click(s->NivoBox->button(1));
        d->click("StartButton");
    }

    TGedeeld& G() { return d->G(); }
    const TProdVragen& v() { return s->Vragen; }
    void antwoord(const QString& tekst) { d->typeEnter("InvoerVeld", tekst); }
    void antwoord(int getal) { antwoord(QString::number(getal)); }
    QString prompt() { return s->InvoerLabel->text(); }
    QString score() { return s->ScoreLabel->text(); }
    bool toont(const QString& tekst) { return Driver::findText(G().TekstBord, tekst) != nullptr; }
    // The texts of one row of the board (same top), left to right, joined.
    QString rij(double regel)
    {
        const int y = int(Round(regel * G().RegelHoogte));
        std::vector<const TextEntry*> stukken;
        for (const TextEntry& t : G().TekstBord.texts())
            if (t.rect.y() == y)
                stukken.push_back(&t);
        std::sort(stukken.begin(), stukken.end(), [](auto* a, auto* b) { return a->rect.x() < b->rect.x(); });
        QString out;
        for (const TextEntry* t : stukken)
            out += t->text;
        return out;
    }
};

} // namespace tessar::test
