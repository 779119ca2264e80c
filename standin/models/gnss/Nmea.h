#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace models::gnss::Nmea {

// One NMEA 0183 sentence whose checksum held: "$GPGSV,..." gives the talker
// "GP", the type "GSV" and its fields after the address.
struct Sentence
{
    QString talker;
    QString type;
    QStringList fields;
};

// Every well-formed sentence in a line as a link delivers it. Whatever lies
// around them (binary frames of other protocols, a sentence cut short by the
// link, a line that is no NMEA at all) is skipped, and a sentence that follows
// such bytes on the same line is still found. Proprietary ($P...) and
// encapsulated (!...) sentences are not returned.
QList<Sentence> sentences(QStringView line);

} // namespace models::gnss::Nmea
