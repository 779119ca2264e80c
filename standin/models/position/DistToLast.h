#pragma once

#include <models/core/Clock.h>
#include <models/core/Node.h>
#include <models/position/Fix.h>

#include <QTimer>

#include <optional>

namespace models {
class Family;
}

namespace models::position {

class Coordinate;

// The results of a distance-to-last run.
class DistProcess : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(double dist2d READ dist2d NOTIFY resultChanged)
    Q_PROPERTY(double dist3d READ dist3d NOTIFY resultChanged)
    Q_PROPERTY(QString azimuth READ azimuth NOTIFY resultChanged)
    Q_PROPERTY(QString solution READ solution NOTIFY resultChanged)
public:
    explicit DistProcess(QObject *parent = nullptr);

    bool isActive() const { return active; }
    double dist2d() const { return distance2d; }
    double dist3d() const { return distance3d; }
    QString azimuth() const;
    QString solution() const;

    void setActive(bool on);
    void show(double d2, double d3, std::optional<double> azimuthDegrees, int quality);
    void clear();

signals:
    void activeChanged();
    void resultChanged();

private:
    bool active = false;
    double distance2d = 0;
    double distance3d = 0;
    std::optional<double> azimuthDegrees;
    int quality = 0;
};

// The distance from a reference position to the receiver's last fix: the
// geodesic on the WGS 84 ellipsoid (with the azimuth from the reference) and
// the straight line in space. The reference is typed in or taken from the last
// fix (autoPos); while the process runs, every GGA fix is measured, and a
// receiver that stays silent ends it with interruptedByTimeout.
//
// Heights: GGA gives them above mean sea level, and the reference is entered
// the same way; both are lifted onto the ellipsoid by the geoid separation the
// receiver reports, which is the same for both within any distance where a
// vertical difference means something.
class DistToLast : public Node
{
    Q_OBJECT
public:
    // It measures from what `family`'s receiver sends.
    DistToLast(const QJsonObject &json, QObject *parent, const QString &context, Family *family = nullptr);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Coordinate *position() const { return reference; }
    DistProcess *process() const { return results; }

    Q_INVOKABLE void autoPos();
    Q_INVOKABLE void startProcess();
    Q_INVOKABLE void stopProcess();

    // A line the receiver sent (connected to the family's stream).
    void take(const gnss::Nmea::Line &line);

signals:
    void interruptedByTimeout();
    // The model's own report for the status line (connected to the family's).
    void error(const QString &text);

protected:
    QVariant updateValue(const QString &key, const QVariant &input) override;

private:
    void measure(const Fix &fix);
    void end();

    Coordinate *reference;
    DistProcess *results;
    FixReader reader;
    std::optional<Fix> last;
    Stopwatch sinceLast;
    QTimer silence;
};

} // namespace models::position
