#pragma once

#include <models/gnss/Nmea.h>

#include <QObject>

namespace models {

class Family;

// The NMEA 0183 stream of a family's receiver: each line the device sends,
// decoded once and handed to every reader of the stream (the sky, the
// measurements, the position tools) in the order they were made. A line
// without sentences is handed on as well: to a reader it shows that the
// stream goes on.
//
// A family has one, made with its first reader; it lives as long as the family.
class NmeaStream : public QObject
{
    Q_OBJECT
public:
    // The stream of `family`'s device, null without a family. For a reader
    // while it is made.
    static NmeaStream *of(Family *family);

signals:
    void lineDecoded(const gnss::Nmea::Line &line);

private:
    explicit NmeaStream(Family *family);
};

} // namespace models
