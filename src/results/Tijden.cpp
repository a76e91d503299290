/*
 * Reads stored UTC times and writes them as local date and clock texts, avoiding Qt's general
 * parsing and zone lookup where it can. A text in the fixed form of 24 characters is taken apart
 * by position; other texts go to Qt. For writing, the zone's offset is remembered together with
 * the span in which it holds, so further times in that span cost one addition.
 */
#include "results/Tijden.h"

#include <QTimeZone>

#include <limits>

namespace tessar {

namespace {

// A character that is no digit clears goed, and nothing here sets it again, so one flag can gather
// several calls. The text must reach to van + lengte.
int Getal(const QString& t, int van, int lengte, bool& goed)
{
    int n = 0;
    for (int i = van; i < van + lengte; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') {
            goed = false;
            return 0;
        }
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The local offset of the last time asked, valid until the zone's next transition.
struct TOffset {
    // A Van above Tot is an empty span, so the first call looks the zone up.
    qint64 Van = 1;
    qint64 Tot = 0;
    int Seconden = 0;
};

QDateTime Lokaal(const QDateTime& tijd)
{
    // One per thread, so no lock is needed.
    thread_local TOffset bekend;
    const qint64 t = tijd.toSecsSinceEpoch();
    if (t < bekend.Van || t >= bekend.Tot) {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        bekend.Seconden = zone.offsetFromUtc(tijd);
        // The search is for a transition before the given time; the extra second includes one that
        // falls exactly on tijd.
        const QTimeZone::OffsetData voor = zone.previousTransition(tijd.addSecs(1));
        const QTimeZone::OffsetData na = zone.nextTransition(tijd);
        bekend.Van
            = voor.atUtc.isValid() ? voor.atUtc.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        bekend.Tot = na.atUtc.isValid() ? na.atUtc.toSecsSinceEpoch() : std::numeric_limits<qint64>::max();
        // If the span found does not hold this time, nothing is remembered and Qt converts it.
        if (bekend.Van > t || bekend.Tot <= t) {
            bekend = {};
            return tijd.toLocalTime();
        }
    }
    // Local clock values under a UTC label, good only for reading date and time: 08:05 UTC with an
    // offset of 3600 gives 09:05.
    return QDateTime::fromSecsSinceEpoch(t + bekend.Seconden, Qt::UTC);
}

void Twee(QString& uit, int n)
{
    uit += QChar(u'0' + n / 10 % 10);
    uit += QChar(u'0' + n % 10);
}

} // namespace

QDateTime LeesUtc(const QString& t)
{
    if (t.isEmpty())
        return {};
    if (t.size() == 24 && t[4] == u'-' && t[7] == u'-' && t[10] == u'T' && t[13] == u':' && t[16] == u':'
        && t[19] == u'.' && t[23] == u'Z') {
        bool goed = true;
        const QDate datum(Getal(t, 0, 4, goed), Getal(t, 5, 2, goed), Getal(t, 8, 2, goed));
        const QTime klok(
            Getal(t, 11, 2, goed), Getal(t, 14, 2, goed), Getal(t, 17, 2, goed), Getal(t, 20, 3, goed));
        // Digits that form no real date, such as month 13, fall through to Qt's parser.
        if (goed && datum.isValid() && klok.isValid())
            return QDateTime(datum, klok, Qt::UTC);
    }
    return QDateTime::fromString(t, Qt::ISODateWithMs);
}

QString DatumTekst(const QDateTime& tijd)
{
    if (!tijd.isValid())
        return {};
    const QDate d = Lokaal(tijd).date();
    QString uit;
    uit.reserve(10);
    Twee(uit, d.day());
    uit += u'-';
    Twee(uit, d.month());
    uit += u'-';
    // Twee writes two digits, so the year goes in halves: 2026 as 20 and 26.
    Twee(uit, d.year() / 100);
    Twee(uit, d.year() % 100);
    return uit;
}

QString TijdTekst(const QDateTime& tijd)
{
    if (!tijd.isValid())
        return {};
    const QTime k = Lokaal(tijd).time();
    QString uit;
    uit.reserve(5);
    Twee(uit, k.hour());
    uit += u':';
    Twee(uit, k.minute());
    return uit;
}

} // namespace tessar
