#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

namespace models::receiver::control::position {

// The hemisphere of a latitude (N, S) or a longitude (E, W), as an enumeration
// model: the picker shows `values[index]`, lists `aliases`, writes `index` and
// then calls `selected(index)`.
class Direction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY textsChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY textsChanged)
    Q_PROPERTY(QStringList aliases READ aliases NOTIFY textsChanged)
public:
    enum Axis { Latitude, Longitude };
    Q_ENUM(Axis)

    explicit Direction(Axis axis, QObject *parent = nullptr);

    Axis axis() const { return which; }
    QString name() const;
    QStringList values() const;
    QStringList aliases() const;
    int index() const { return current; }
    // 0 is north or east, 1 south or west; anything else is refused.
    void setIndex(int index);
    bool isNegative() const { return current == 1; }

    Q_INVOKABLE void selected(int index);

signals:
    void indexChanged();
    void textsChanged();
    void chosen(int index);
    void error(const QString &text);

private:
    Axis which;
    int current = 0;
};

// One coordinate as degrees, minutes, seconds and hemisphere. Values come in
// as the text the operator typed (or a number); what cannot be represented is
// refused with an `error` text and the stored value is notified again, so that
// a field showing it puts it back.
class Angle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant degree READ degreeValue WRITE setDegree NOTIFY degreeChanged)
    Q_PROPERTY(QVariant minute READ minuteValue WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(QVariant second READ secondValue WRITE setSecond NOTIFY secondChanged)
    Q_PROPERTY(QObject *direction READ direction CONSTANT)
public:
    explicit Angle(Direction::Axis axis, QObject *parent = nullptr);

    int degree() const { return deg; }
    int minute() const { return min; }
    double second() const { return sec; }
    Direction *direction() const { return hemisphere; }
    // The largest magnitude: 90 for a latitude, 180 for a longitude.
    int limit() const;

    QVariant degreeValue() const { return deg; }
    QVariant minuteValue() const { return min; }
    QVariant secondValue() const { return sec; }
    bool setDegree(const QVariant &value);
    bool setMinute(const QVariant &value);
    bool setSecond(const QVariant &value);

    // Signed decimal degrees, negative to the south or west.
    double decimal() const;
    bool setDecimal(double degrees);

signals:
    void degreeChanged();
    void minuteChanged();
    void secondChanged();
    void error(const QString &text);

private:
    bool refuse(const QString &text, void (Angle::*notify)());
    bool withinLimit(int d, int m, double s) const;
    void assign(int d, int m, double s);

    Direction *hemisphere;
    int deg = 0;
    int min = 0;
    double sec = 0;
};

// A geographic position: latitude, longitude and altitude in metres.
class Coordinate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *lat READ lat CONSTANT)
    Q_PROPERTY(QObject *lon READ lon CONSTANT)
    Q_PROPERTY(QVariant alt READ altValue WRITE setAlt NOTIFY altChanged)
public:
    explicit Coordinate(QObject *parent = nullptr);

    Angle *lat() const { return latitude; }
    Angle *lon() const { return longitude; }
    double altitude() const { return height; }
    QVariant altValue() const { return height; }
    bool setAlt(const QVariant &value);

    // Signed decimal degrees and metres, as a receiver reports a position.
    bool setPosition(double lat, double lon, double alt);

signals:
    void altChanged();
    void error(const QString &text);

private:
    Angle *latitude;
    Angle *longitude;
    double height = 0;
};

} // namespace models::receiver::control::position
