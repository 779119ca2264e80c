/*
 * Turns NMEA sentences into dated fixes. RMC sentences only update the remembered date and time,
 * while a complete GGA sentence yields a fix whose day is worked out from them. Sentences are
 * handled in order, so an RMC also dates a GGA behind it on the same line.
 */
#include <models/position/Fix.h>
#include <models/gnss/FixQuality.h>

#include <QTimeZone>

#include <cmath>

namespace models::position {

namespace Nmea = gnss::Nmea;
namespace FixQuality = gnss::FixQuality;

namespace {

constexpr qint64 dayMs = 24 * 3600 * 1000;

} // namespace

std::optional<Fix> FixReader::take(const Nmea::Line &line)
{
    // A receiver may put binary frames around a sentence on the same line.
    std::optional<Fix> last;
    for (const Nmea::Sentence &s : line.sentences) {
        if (const auto r = Nmea::rmc(s))
            takeRmc(*r);
        else if (const auto g = Nmea::gga(s))
            if (auto fix = takeGga(*g))
                last = fix;
    }
    return last;
}

void FixReader::takeRmc(const Nmea::Rmc &r)
{
    if (!r.date.isValid() || !r.time)
        return;
    rmcDate = r.date;
    rmcMs = QDateTime(rmcDate, QTime(0, 0), QTimeZone::UTC).toMSecsSinceEpoch() + r.time->ms;
}

std::optional<Fix> FixReader::takeGga(const Nmea::Gga &g)
{
    // A missing quality counts as 0, which the range check below rejects.
    const int quality = g.quality.value_or(0);
    if (!g.time || !g.lat || !g.lon || quality < FixQuality::first || quality > FixQuality::last || !g.height)
        return std::nullopt;

    // The day whose midnight lies nearest: a GGA just after midnight follows an
    // RMC of the day before.
    const QDateTime now = clock();
    const QDate day = rmcDate.isValid() ? rmcDate : now.date();
    const qint64 reference = rmcDate.isValid() ? rmcMs : now.toMSecsSinceEpoch();
    qint64 utcMs = QDateTime(day, QTime(0, 0), QTimeZone::UTC).toMSecsSinceEpoch() + g.time->ms;
    // After an RMC at 23:59:59 on 10 March, a GGA at 00:00:01 is first placed on 10 March, 86398 s
    // too early. That is more than half a day, so a day is added and the fix falls on 11 March.
    if (utcMs - reference > dayMs / 2)
        utcMs -= dayMs;
    else if (reference - utcMs > dayMs / 2)
        utcMs += dayMs;

    Fix fix;
    fix.utcMs = utcMs;
    fix.lat = *g.lat;
    fix.lon = *g.lon;
    fix.height = *g.height;
    // Without a separation, the ellipsoidal height equals the height above mean sea level.
    fix.geoidSeparation = g.separation.value_or(0);
    fix.quality = quality;
    fix.datedByClock = !rmcDate.isValid();
    return fix;
}

void FixReader::reset()
{
    rmcDate = {};
    rmcMs = 0;
}

} // namespace models::position
