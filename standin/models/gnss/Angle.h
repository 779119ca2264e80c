#pragma once

#include <QString>

// Angles in degrees, minutes and seconds, as every coordinate is shown.
namespace models::gnss::Angle {

struct Dms
{
    bool negative = false;
    int degrees = 0;
    int minutes = 0;
    double seconds = 0; // rounded to the decimals asked for, below 60
};

// The magnitude of `degrees` split, rounded once to `secondDecimals` decimals
// of a second so that 59.9999999" carries into the next minute rather than
// showing as 60".
Dms split(double degrees, int secondDecimals);

// 55°45'12.34560" N: the split magnitude with two-digit minutes, seconds to
// `secondDecimals` decimals, and the hemisphere letter the caller gives.
QString text(double degrees, int secondDecimals, const QString &hemisphere);

} // namespace models::gnss::Angle
