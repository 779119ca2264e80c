#pragma once

#include <models/core/Node.h>

#include <QDateTime>
#include <QHash>
#include <QTimer>

namespace models {

// Measurements read from a receiver's NMEA 0183 stream (GGA, GST, GSA, RMC,
// VTG, ZDA, HDT, XDR): the node's param objects ({name, value}) name in data
// which quantity they show (`"nmea": "lat"`, "lon", "height", "solution",
// "age", "refId", "rms", "hrms", "vrms", "pdop", "hdop", "vdop", "sats", "azimuth",
// "velocity", "heading", "airTemperature", "humidity", "pressure", "time",
// "date"). A param marked `"sensor": true` shows its `label` as its name only
// while the receiver reports that sensor; when the sensor is absent, or has
// not been heard of for a while, its name and value are empty.
//
// Values reach the views while a view is active (update() to idle()); the
// stream is followed all the time, so a view opened later starts with the
// latest epoch.
class NmeaMeasurements : public Node
{
    Q_OBJECT
public:
    NmeaMeasurements(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    // One line of the stream, with or without its line end.
    void take(const QString &line);
    // Empties every value, forgets the epoch.
    Q_INVOKABLE void clear();

    // A sensor not heard of for this long counts as absent.
    void setStaleAfter(int milliseconds) { staleMs = milliseconds; }

private:
    struct Shown
    {
        Node *param;
        QString quantity;
        bool sensor;
    };

    void publish();
    void set(const QString &quantity, const QString &value, bool sensor = false);
    bool present(const QString &quantity) const;

    QList<Shown> shown;
    QHash<QString, QString> values;
    QHash<QString, qint64> heard; // sensors: when last reported (ms since epoch)
    QTimer ageing;
    int staleMs = 5000;
};

} // namespace models
