/*
 * Wraps a sentence body in its framing with an XOR checksum, and turns signed degrees into
 * degrees, minutes and a hemisphere letter.
 */
#include <models/simulation/device/NmeaWriter.h>

#include <cmath>

namespace models::gnss::Nmea {

quint8 checksum(const QByteArray &body)
{
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return sum;
}

QByteArray sentence(const QByteArray &body)
{
    return '$' + body + '*' + QByteArray::number(checksum(body), 16).rightJustified(2, '0').toUpper() + "\r\n";
}

QByteArray coordinate(double value, int degreeDigits, char positive, char negative)
{
    const char hemisphere = value >= 0 ? positive : negative;
    value = std::fabs(value);
    int degrees = int(value);
    double minutes = (value - degrees) * 60.0;
    // The degrees carry instead: 47.999999999 has 59.99999994 minutes, which six decimals would
    // round up, so it becomes 48 degrees and 00.000000 minutes.
    if (minutes >= 59.9999995) { // rounding would print 60 minutes
        minutes = 0;
        ++degrees;
    }
    return QByteArray::number(degrees).rightJustified(degreeDigits, '0')
           + QByteArray::number(minutes, 'f', 6).rightJustified(9, '0') + ',' + hemisphere;
}

} // namespace models::gnss::Nmea
