#pragma once

#include <QByteArray>

// The NMEA 0183 sentences the simulated receivers send (and tests make as
// traffic): what the program reads with models/gnss/Nmea.h.
namespace models::gnss::Nmea {

quint8 checksum(const QByteArray &body);
// "$" + body + "*" + checksum + CR LF
QByteArray sentence(const QByteArray &body);
// Signed degrees as "ddmm.mmmmmm,N" (degreeDigits 2) or "dddmm.mmmmmm,E" (3).
QByteArray coordinate(double degrees, int degreeDigits, char positive, char negative);

} // namespace models::gnss::Nmea
