#pragma once

#include <models/core/Clock.h>
#include <models/core/Node.h>
#include <models/gnss/Nmea.h>

#include <QHash>
#include <QTimer>
#include <QVariant>

namespace models {

class Family;

// Measurements read from a receiver's NMEA 0183 stream (GGA, GST, GSA, GSV,
// RMC, VTG, ZDA, HDT, XDR): the node's param objects ({name, value}) name in
// data which quantity they show (`"nmea"`):
// - position (GGA): "lat", "lon", "height", "solution" (the fix quality's
//   name), "sats" (in the solution), "age" (of the corrections), "refId" (the
//   reference station as a number), "station" (as the receiver writes it),
//   "solutionAge" (seconds since the last fix);
// - accuracy (GST, GSA): "rms", "hrms", "vrms", "latSigma", "lonSigma",
//   "heightSigma", "pdop", "hdop", "vdop", "gdop" (from the geometry of the
//   satellites used), "fixMode" (GSA's 2D or 3D, else RMC's validity);
// - "inView" (GSV: satellites in view, each counted once over its signals);
// - motion (RMC, VTG): "velocity", "azimuth";
// - sensors: "heading", "airTemperature", "humidity", "pressure";
// - "time", "date" (GGA, RMC, ZDA).
// A param may set `"decimals"` for a number and `"fraction": true` to show the
// time's fraction of a second as the receiver writes it; numbers and the date
// are written as the interface language writes them (core/Figures.h). A param marked
// `"sensor": true` shows its `label` as its name only while the receiver
// reports that sensor; when the sensor is absent, or has not been heard of for
// a while, its name and value are empty.
//
// Values reach the views while a view is active (update() to idle()), or at
// once with `"@live": true`; the stream is followed all the time, so a view
// opened later starts with the latest epoch. With `"@expire": true` every
// value the stream has not repeated for `"@staleMs"` (its sentence was turned
// off) is cleared rather than shown as if it were current.
class NmeaMeasurements : public Node
{
    Q_OBJECT
public:
    NmeaMeasurements(const QJsonObject &json, QObject *parent, const QString &context, Family *family = nullptr);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    // One line of the stream.
    void take(const gnss::Nmea::Line &line);
    // Empties every value, forgets the epoch.
    Q_INVOKABLE void clear();

    // A sensor (or with "@expire" any value) not heard of for this long counts as absent.
    void setStaleAfter(int milliseconds) { staleMs = milliseconds; }

private:
    struct Shown
    {
        Node *param;
        QString quantity;
        bool sensor;
        int decimals;
        bool fraction;
    };
    struct Value
    {
        QVariant value;
        qint64 at;
    };
    struct Seen
    {
        double elevation;
        double azimuth;
        qint64 at;
    };

    void handle(const gnss::Nmea::Sentence &s);
    void tick();
    void publish();
    QString shownValue(const Shown &s) const;
    void set(const QString &quantity, const QVariant &value);
    template<typename T>
    void set(const QString &quantity, const std::optional<T> &value)
    {
        set(quantity, value ? QVariant::fromValue(*value) : QVariant());
    }
    bool current(const QString &quantity, bool sensor) const;
    void updateInView();
    void updateGdop();

    QList<Shown> shown;
    QHash<QString, Value> values;
    Stopwatch clock;
    QTimer ageing;
    int staleMs = 5000;
    bool expireAll = false;
    bool live = false;
    qint64 lastFixAt = -1;
    qint64 gsaAt = -1;
    // Satellites used by system (GSA), the sky by system and number (GSV), and
    // the count in view per talker and signal.
    QHash<int, std::pair<QList<int>, qint64>> used;
    QHash<qint64, Seen> sky;
    QHash<QString, std::pair<int, qint64>> inView;
};

} // namespace models
