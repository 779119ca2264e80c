#pragma once

#include <models/core/Wire.h>
#include <models/position/Position.h>
#include <models/gnss/Earth.h>

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace models {
class Family;
class Param;
}

// The reference position of a Javad base: one point of the antenna (its phase
// centre or its reference point) that the receiver stores once, as Earth-centred
// Cartesian coordinates, and that the operator edits in either of two forms,
// X/Y/Z or latitude/longitude/altitude. Both forms are computed from the stored
// position, so they always describe the same point; an edit of either form is
// checked, converted and stored, and the forms then show what was stored.
namespace models::javad {

class BasePoint;

// Degrees, minutes and seconds of one coordinate, and its hemisphere.
class BaseDmsRow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant degree READ degree WRITE setDegree NOTIFY degreeChanged)
    Q_PROPERTY(QVariant minute READ minute WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(QVariant second READ second WRITE setSecond NOTIFY secondChanged)
    Q_PROPERTY(QObject *direction READ direction CONSTANT)
public:
    using Direction = position::Direction;
    enum Field { Degree, Minute, Second };

    BaseDmsRow(Direction::Axis axis, BasePoint *point, QObject *parent);

    QVariant degree() const { return shown(Degree); }
    QVariant minute() const { return shown(Minute); }
    QVariant second() const { return shown(Second); }
    void setDegree(const QVariant &value);
    void setMinute(const QVariant &value);
    void setSecond(const QVariant &value);
    Direction *direction() const { return hemisphere; }
    Direction::Axis axis() const { return hemisphere->axis(); }

    // Values of the stored position (or empty texts while none is known).
    void show(const std::array<QVariant, 3> &values);
    // Tells the views the value of `field` again, through an empty one, so a
    // field still showing what was typed shows the model's value.
    void renotify(Field field);

signals:
    void degreeChanged();
    void minuteChanged();
    void secondChanged();

private:
    QVariant shown(Field field) const { return field == blank ? QVariant() : values[field]; }
    void notify(Field field);

    BasePoint *point;
    Direction *hemisphere;
    std::array<QVariant, 3> values;
    int blank = -1;
};

// The Cartesian form: X, Y and Z in metres.
class BaseXyz : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(QVariant y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(QVariant z READ z WRITE setZ NOTIFY zChanged)
public:
    BaseXyz(BasePoint *point, QObject *parent);

    QVariant x() const { return shown(0); }
    QVariant y() const { return shown(1); }
    QVariant z() const { return shown(2); }
    void setX(const QVariant &value);
    void setY(const QVariant &value);
    void setZ(const QVariant &value);

    void show(const std::array<QVariant, 3> &values);
    void renotify(int axis);

signals:
    void xChanged();
    void yChanged();
    void zChanged();

private:
    QVariant shown(int axis) const { return axis == blank ? QVariant() : values[axis]; }
    void notify(int axis);

    BasePoint *point;
    std::array<QVariant, 3> values;
    int blank = -1;
};

// The geodetic form: latitude and longitude rows, altitude in metres.
class BaseGeo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *lat READ lat CONSTANT)
    Q_PROPERTY(QObject *lon READ lon CONSTANT)
    Q_PROPERTY(QVariant alt READ alt WRITE setAlt NOTIFY altChanged)
public:
    BaseGeo(BasePoint *point, QObject *parent);

    BaseDmsRow *lat() const { return latitude; }
    BaseDmsRow *lon() const { return longitude; }
    QVariant alt() const { return blank ? QVariant() : height; }
    void setAlt(const QVariant &value);

    void showAlt(const QVariant &value);
    void renotifyAlt();

signals:
    void altChanged();

private:
    BasePoint *point;
    BaseDmsRow *latitude;
    BaseDmsRow *longitude;
    QVariant height;
    bool blank = false;
};

// One point of the reference position. Data: `key` (the device parameter that
// stores "X;Y;Z" in metres), `name`, and `dms`, how its rows take what is typed.
class BasePoint : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *xyz READ xyz CONSTANT)
    Q_PROPERTY(QObject *geo READ geo CONSTANT)
public:
    // The members an operator edits.
    enum class Member { X, Y, Z, LatDegree, LatMinute, LatSecond, LatDirection, LonDegree, LonMinute, LonSecond,
                        LonDirection, Alt };

    // Its refusals go to `family`'s status line.
    BasePoint(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    BaseXyz *xyz() const { return cartesian; }
    BaseGeo *geo() const { return geodetic; }
    Param *stored() const { return param; }
    const position::DmsRules &dmsRules() const { return rules; }

    // An edit of one member, as the view wrote it (mostly the typed text).
    void edit(Member member, const QVariant &value);
    // Tells why an edit was not taken, on the family's status line.
    void reportError(const QString &text) const;

    using Ecef = gnss::earth::Ecef;
    using Geodetic = gnss::earth::Geodetic;
    // "X;Y;Z" as the receiver stores it, to a tenth of a millimetre, its parts
    // joined as the family's protocol (`form`) joins them.
    static QString toWire(const Ecef &e, const Wire &form = Wire());
    static std::optional<Ecef> fromWire(const QString &wire, const Wire &form = Wire());

private:
    void showStored();
    void renotify(Member member);
    bool refuse(const QString &text);
    std::optional<Geodetic> editedGeodetic(Member member, const QVariant &value);

    Family *const family;
    const Wire form; // how the receiver's protocol joins the three coordinates
    position::DmsRules rules;
    Param *param;
    BaseXyz *cartesian;
    BaseGeo *geodetic;
    std::optional<Ecef> known; // what the receiver stores
};

} // namespace models::javad
