#pragma once

#include <models/core/Position.h>

#include <QObject>

namespace models {

// One coordinate of the base position as the operator types it: degrees,
// minutes and seconds as texts, taken keystroke by keystroke without a check,
// and the hemisphere.
class SinoCoordinate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString degrees READ degrees WRITE setDegrees NOTIFY degreesChanged)
    Q_PROPERTY(QString minutes READ minutes WRITE setMinutes NOTIFY minutesChanged)
    Q_PROPERTY(QString seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(QObject *direction READ direction CONSTANT)
public:
    using Direction = receiver::control::position::Direction;

    SinoCoordinate(Direction::Axis axis, QObject *parent);

    QString degrees() const { return deg; }
    QString minutes() const { return min; }
    QString seconds() const { return sec; }
    Direction *direction() const { return hemisphere; }
    void setDegrees(const QString &text);
    void setMinutes(const QString &text);
    void setSeconds(const QString &text);

    // Signed decimal degrees from the texts, or the reason they give none.
    std::optional<double> decimal(QString *reason) const;
    // Shows a value the receiver reported.
    void show(double degrees);
    void clear();

signals:
    void degreesChanged();
    void minutesChanged();
    void secondsChanged();

private:
    Direction *hemisphere;
    QString deg;
    QString min;
    QString sec;
};

// The reference position of a Sino receiver working as a base: latitude,
// longitude and height as the operator types them, and the commands that fix
// the position. Nothing is sent while typing; "Fix Position" checks the whole
// position first and sends nothing when a part of it is out of range. What the
// receiver reports (when the Base section or its page is shown, after "Fix
// Auto") is shown in the fields and never written back.
class SinoBasePosition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *latitude READ latitude CONSTANT)
    Q_PROPERTY(QObject *longitude READ longitude CONSTANT)
    Q_PROPERTY(QString height READ height WRITE setHeight NOTIFY heightChanged)
public:
    explicit SinoBasePosition(QObject *parent);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    QObject *latitude() const { return lat; }
    QObject *longitude() const { return lon; }
    QString height() const { return hgt; }
    void setHeight(const QString &text);

    Q_INVOKABLE void setFixPosition();
    Q_INVOKABLE void setFixAuto();
    Q_INVOKABLE void setRefAutoSetup(bool on);

    // "lat lon height" as the receiver reports it; false when it is no position.
    bool showReported(const QString &text);

signals:
    void heightChanged();

private:
    void clear();

    SinoCoordinate *lat;
    SinoCoordinate *lon;
    QString hgt;
};

} // namespace models
