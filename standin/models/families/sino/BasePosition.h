#pragma once

#include <models/core/Wire.h>
#include <models/position/Position.h>
#include <models/engine/Device.h>

#include <QObject>

#include <limits>
#include <optional>

namespace models::sino {

// One coordinate of the base position as the operator types it: degrees,
// minutes and seconds as texts, taken keystroke by keystroke without a check,
// and the hemisphere. What the receiver reports shows in the parts the
// operator has not edited; a coordinate left as reported keeps the receiver's
// own value, finer than the seconds field shows it.
class Coordinate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString degrees READ degrees WRITE setDegrees NOTIFY degreesChanged)
    Q_PROPERTY(QString minutes READ minutes WRITE setMinutes NOTIFY minutesChanged)
    Q_PROPERTY(QString seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(QObject *direction READ direction CONSTANT)
public:
    using Direction = position::Direction;
    using DmsRules = position::DmsRules;

    Coordinate(Direction::Axis axis, const DmsRules &rules, QObject *parent);

    QString degrees() const { return deg; }
    QString minutes() const { return min; }
    QString seconds() const { return sec; }
    Direction *direction() const { return hemisphere; }
    void setDegrees(const QString &text);
    void setMinutes(const QString &text);
    void setSeconds(const QString &text);

    // Signed decimal degrees: the receiver's own value while the operator has
    // edited nothing of it, else from the texts; or the reason they give none.
    std::optional<double> decimal(QString *reason) const;
    // Shows a value the receiver reported, in the parts the operator has not edited.
    void show(double degrees);
    // The operator's edits are done with (sent, or replaced by the receiver's own position).
    void forgetEdits();
    bool isEdited() const { return degEdited || minEdited || secEdited || dirEdited; }
    void clear();

signals:
    void degreesChanged();
    void minutesChanged();
    void secondsChanged();

private:
    void assign(QString &member, const QString &text, void (Coordinate::*notify)());

    Direction *hemisphere;
    DmsRules rules;
    QString deg;
    QString min;
    QString sec;
    std::optional<double> reported;
    bool degEdited = false;
    bool minEdited = false;
    bool secEdited = false;
    bool dirEdited = false;
    bool showing = false; // the model writes, not the operator
};

// The reference position of a Sino receiver working as a base: latitude,
// longitude and height as the operator types them, and the commands that fix
// the position. Nothing is sent while typing; "Fix Position" checks the whole
// position first and sends nothing when a part of it is out of range. What the
// receiver reports is shown in the fields and never written back: when the
// Base section or its page is shown, only in the fields the operator has not
// edited, so that typed values stay until the receiver takes them ("Fix
// Position"), the operator replaces them ("Fix Auto") or the connection ends.
class BasePosition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *latitude READ latitude CONSTANT)
    Q_PROPERTY(QObject *longitude READ longitude CONSTANT)
    Q_PROPERTY(QString height READ height WRITE setHeight NOTIFY heightChanged)
public:
    // `rules`: how the coordinates' fields take what is typed (the "dms" block
    // of the data); `family` sends its commands.
    BasePosition(const position::DmsRules &rules, QObject *parent, Family *family);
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
    // How a request of `key` ended, as the model shows it.
    Device::Reply reply(const QString &key);
    void readPosition();
    void clear();
    void forgetEdits();
    void setShownHeight(const QString &text);

    Family *const family;
    const Wire form; // how the receiver joins a position's parts
    Coordinate *lat;
    Coordinate *lon;
    QString hgt;
    bool hgtEdited = false;
    // Metres either way that a height may be (data: `heightLimit`).
    double heightLimit = std::numeric_limits<double>::max();
    struct Sent
    {
        double latitude;
        double longitude;
        double height;
    };
    // What "Fix Position" sent and the receiver has not answered yet.
    std::optional<Sent> fixing;
};

} // namespace models::sino
