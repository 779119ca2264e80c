#pragma once

#include <models/core/Clock.h>
#include <models/gnss/Nmea.h>

#include <QDateTime>
#include <QStringView>

#include <optional>

namespace models::position {

// One position a receiver reported.
struct Fix
{
    qint64 utcMs = 0;            // time of the fix, milliseconds since 1970 UTC
    double lat = 0;              // degrees, negative to the south
    double lon = 0;              // degrees, negative to the west
    double height = 0;           // metres above mean sea level, as the receiver gives it
    double geoidSeparation = 0;  // metres from the ellipsoid up to mean sea level
    int quality = 0;             // the GGA fix quality, 1 to 8
    bool datedByClock = false;   // no RMC yet: the date is the computer's

    double ellipsoidalHeight() const { return height + geoidSeparation; }
};

// Reads the positions out of an NMEA 0183 stream: every GGA sentence (any
// talker) that carries a fix becomes a Fix. GGA gives only the time of day;
// the date comes from RMC sentences, or from the computer's clock until one is
// seen, and the day is chosen so that midnight passes the right way. Sentences
// with a wrong checksum, and fields that do not parse or lie out of range, are
// dropped rather than guessed at.
class FixReader
{
public:
    // The last fix of a line of the stream.
    std::optional<Fix> take(const gnss::Nmea::Line &line);
    void reset();

    // Where the date comes from before an RMC sentence is seen (tests).
    void setClock(QDateTime (*now)()) { clock = now; }

private:
    void takeRmc(const gnss::Nmea::Rmc &r);
    std::optional<Fix> takeGga(const gnss::Nmea::Gga &g);

    QDate rmcDate;
    qint64 rmcMs = 0;  // date and time of the last RMC, ms since 1970 UTC
    QDateTime (*clock)() = &Clock::utc;
};

} // namespace models::position
