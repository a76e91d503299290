// Times as the results keep and show them: read back exactly, shown in local time as Qt would,
// on both sides of the zone's transitions. A program of its own, so that the zone is set before
// the first time is shown.

#include "results/Tijden.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <vector>

namespace tessar::test {
namespace {

TEST(Tijden, LeesEnToonZoalsQtHetDoet)
{
    // Around the Dutch summer time's transitions, both ways, and in the zone's steady stretches.
    qputenv("TZ", "Europe/Amsterdam");
    const QDateTime basis(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC);
    std::vector<QDateTime> tijden;
    for (int m = 0; m < 120; m += 7)
        tijden.push_back(basis.addSecs(m * 60));
    for (int m = 0; m < 120; m += 7)
        tijden.push_back(QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).addSecs(m * 60));
    tijden.push_back(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    tijden.push_back(QDateTime(QDate(1999, 7, 1), QTime(12, 0), Qt::UTC));
    for (const QDateTime& t : tijden) {
        const QString kept = t.toString(Qt::ISODateWithMs);
        EXPECT_EQ(LeesUtc(kept), t) << kept.toStdString();
        EXPECT_EQ(DatumTekst(t), t.toLocalTime().toString(QStringLiteral("dd-MM-yyyy")))
            << kept.toStdString();
        EXPECT_EQ(TijdTekst(t), t.toLocalTime().toString(QStringLiteral("HH:mm"))) << kept.toStdString();
    }
    EXPECT_FALSE(LeesUtc(QString()).isValid());
    EXPECT_FALSE(LeesUtc(QStringLiteral("2026-13-45T99:00:00.000Z")).isValid());
    EXPECT_EQ(LeesUtc(QStringLiteral("2026-12-21T08:05:00Z")),
        QDateTime(QDate(2026, 12, 21), QTime(8, 5), Qt::UTC));
}

} // namespace
} // namespace tessar::test
