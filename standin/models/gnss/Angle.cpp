/*
 * Splits an angle in degrees into whole degrees, whole minutes and rounded seconds, and formats
 * that split for display. The text carries no minus sign, so the direction rests on the hemisphere
 * letter passed in.
 */
#include <models/gnss/Angle.h>
#include <models/core/Figures.h>

#include <cmath>

namespace models::gnss::Angle {

Dms split(double degrees, int secondDecimals)
{
    const double scale = std::pow(10.0, secondDecimals);
    const qint64 perSecond = std::llround(scale);
    // Rounding happens here, before any splitting, and the rest is integer arithmetic. With one
    // decimal, 0.99999 degrees is 35999.64 units, rounds to 36000 and comes out as 1°0'0.0".
    const qint64 units = std::llround(std::abs(degrees) * 3600 * scale);
    Dms d;
    d.negative = degrees < 0;
    d.degrees = int(units / (3600 * perSecond));
    d.minutes = int(units / (60 * perSecond) % 60);
    d.seconds = double(units % (60 * perSecond)) / scale;
    return d;
}

QString text(double degrees, int secondDecimals, const QString &hemisphere)
{
    const Dms d = split(degrees, secondDecimals);
    // Two digits of whole seconds, as of minutes; the decimal mark is the
    // interface language's.
    const QString seconds = figures::decimal(d.seconds, secondDecimals);
    return QStringLiteral("%1°%2'%3\" %4")
        .arg(d.degrees)
        .arg(d.minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds.rightJustified(secondDecimals > 0 ? secondDecimals + 3 : 2, QLatin1Char('0')))
        .arg(hemisphere);
}

} // namespace models::gnss::Angle
