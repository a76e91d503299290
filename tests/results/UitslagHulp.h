#pragma once
// Kept sessions made directly in a store, and a child copy of the program, for the tests of
// the history, the overview and the results files.

#include "results/UitslagOpslag.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace tessar::test {

// A session of `items` items of which the first `goed` were right at the first attempt;
// `thema` gives each item's theme (1, 2, ... when empty).
inline qint64 MaakSessie(TUitslagOpslag& opslag, const QString& naam, const QString& klas,
    const QString& onderwerp, int items, int goed, const QDateTime& begin,
    TSessieModus modus = TSessieModus::Test, std::vector<int> thema = {})
{
    TSessieRij s;
    s.Naam = naam;
    s.Klas = klas;
    s.Onderwerp = onderwerp;
    s.Modus = modus;
    s.Niveau = 2;
    s.NiveauNaam = QStringLiteral("Durver");
    s.Begin = begin;
    qint64 id = 0;
    for (int i = 1; i <= items; ++i) {
        TItemVerslag item;
        item.Volgnummer = i;
        item.Thema = thema.empty() ? i : thema[size_t(i - 1)];
        item.ThemaNaam = QStringLiteral("Thema %1").arg(item.Thema);
        item.Opgave = { { QStringLiteral("Gegeven:"), QRect(10, 5, 60, 16), Qt::darkGreen, true } };
        item.Goed = i <= goed;
        item.Punten = item.Goed ? 4 : 0;
        item.MaxPunten = 4;
        item.Pogingen = { { 1, { { QStringLiteral("x-coörd.:"), QStringLiteral("3") } }, item.Goed, 1000 } };
        if (!item.Goed)
            item.Pogingen.push_back(
                { 2, { { QStringLiteral("x-coörd.:"), QStringLiteral("4") } }, false, 900 });
        item.Geboekt = begin.addSecs(10 * i);
        const std::optional<qint64> r = opslag.BewaarItem(id, s, item);
        EXPECT_TRUE(r.has_value()) << opslag.Fout().toStdString();
        id = r.value_or(0);
    }
    opslag.BewaarEinde(id, begin.addSecs(100));
    return id;
}

// What turns a file of this version back into one as the first version wrote it (no settings,
// no session ids, no scores' columns, no question and answer of the item, no named mistakes of an
// attempt), run on a connection of the test's own.
inline QStringList NaarVersie1()
{
    return { QStringLiteral("DROP TABLE instelling"), QStringLiteral("DROP TRIGGER sessie_uid_nieuw"),
        QStringLiteral("DROP TRIGGER sessie_naam_gewijzigd"), QStringLiteral("DROP INDEX sessie_uid"),
        QStringLiteral("DROP INDEX sessie_zonder_zoeknaam"), QStringLiteral("DROP INDEX sessie_klas"),
        QStringLiteral("ALTER TABLE sessie DROP COLUMN uid"),
        QStringLiteral("ALTER TABLE sessie DROP COLUMN zoeknaam"),
        QStringLiteral("ALTER TABLE sessie DROP COLUMN eerste"),
        QStringLiteral("ALTER TABLE sessie DROP COLUMN maximum"),
        QStringLiteral("ALTER TABLE item DROP COLUMN maximum"),
        QStringLiteral("ALTER TABLE item DROP COLUMN vraag"),
        QStringLiteral("ALTER TABLE item DROP COLUMN antwoord"),
        QStringLiteral("ALTER TABLE poging DROP COLUMN fout"), QStringLiteral("PRAGMA user_version = 1") };
}

// This test program again, running only the (disabled) test `filter` with `env` set.
inline std::unique_ptr<QProcess> StartKind(const QString& filter, const QStringList& env)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    e.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p->setProcessEnvironment(e);
    p->start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter });
    return p;
}

} // namespace tessar::test
