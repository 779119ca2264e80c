#pragma once

#include <QJsonValue>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace models::position {

// A number as the operator typed it: the field's text in the "C" notation
// (exponents allowed), with a decimal comma where the family takes one, or a
// number; nothing for anything else or an infinite one.
std::optional<double> typedNumber(const QVariant &value, bool decimalComma = false);

// How a family's fields take a coordinate: the "dms" block of its data.
struct DmsRules
{
    // "-33" degrees is 33 degrees in the southern or western hemisphere.
    bool signedDegrees = false;
    // "12,5" as well as "12.5".
    bool decimalComma = false;
    // Texts as the fields' masks let them through (digits, and one point in the
    // seconds); empty minutes and seconds count as 0.
    bool masked = false;
    // Decimals of a second, as the fields show them.
    int decimals = 6;
    // Typed seconds are kept to those decimals.
    bool roundTyped = true;
    // The translation context of the hemisphere texts; empty: the Direction's own.
    QString directionContext;

    static DmsRules fromJson(const QJsonValue &json);
};

// Degrees, minutes, seconds and hemisphere of one coordinate, with the one
// check of what an operator types into them. Every coordinate editor keeps
// its parts here, whatever it shows them as.
struct Dms
{
    enum Field { Degree, Minute, Second };
    enum Problem { None, BadDegrees, BadMinutes, BadSeconds, BeyondLimit };

    int degrees = 0;
    int minutes = 0;
    double seconds = 0;
    bool negative = false;

    // Signed decimal degrees, negative to the south or west.
    double decimal() const;
    // Replaces `field` by what the operator typed, or tells why it cannot be.
    // The other parts are not looked at: check() does that.
    Problem set(Field field, const QVariant &typed, int limit, const DmsRules &rules);
    // BeyondLimit when the parts make more than `limit` degrees.
    Problem check(int limit) const;
};

// The hemisphere of a latitude (N, S) or a longitude (E, W), as an enumeration
// model: the picker shows `values[index]`, lists `aliases`, writes `index` and
// then calls `selected(index)`. A hemisphere whose value its owner keeps (see
// setRequesting) reports the operator's choice and shows what it is told.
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

    // `context`: the translation context of its texts, when not its own.
    explicit Direction(Axis axis, QObject *parent = nullptr, const QString &context = {});

    Axis axis() const { return which; }
    QString name() const;
    QStringList values() const;
    QStringList aliases() const;
    int index() const { return current; }
    // The operator's choice: 0 is north or east, 1 south or west; anything
    // else is refused.
    void setIndex(int index);
    bool isNegative() const { return current == 1; }
    // Choices go to the owner through `requested`; only show() changes the index.
    void setRequesting(bool on) { requesting = on; }
    // What the owner's value says.
    void show(int index);
    // Tells the views the index again.
    void renotify() { emit indexChanged(); }

    Q_INVOKABLE void selected(int index);

signals:
    void indexChanged();
    void textsChanged();
    void chosen(int index);
    void requested(int index);
    void error(const QString &text);

private:
    QString translated(const char *source) const;

    Axis which;
    QByteArray context;
    int current = 0;
    bool requesting = false;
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
    Angle(Direction::Axis axis, QObject *parent = nullptr, const DmsRules &rules = {});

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

    // What the operator is told of a problem of a typed part, where it is
    // refused as it is typed.
    static QString message(Dms::Problem problem, Direction::Axis axis, const DmsRules &rules);

signals:
    void degreeChanged();
    void minuteChanged();
    void secondChanged();
    void error(const QString &text);

private:
    bool edit(Dms::Field field, const QVariant &value, void (Angle::*notify)());
    void assign(int d, int m, double s);

    Direction *hemisphere;
    DmsRules rules;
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
    explicit Coordinate(QObject *parent = nullptr, const DmsRules &rules = {});

    Angle *lat() const { return latitude; }
    Angle *lon() const { return longitude; }
    double altitude() const { return height; }
    QVariant altValue() const { return height; }
    bool setAlt(const QVariant &value);

    // Signed decimal degrees and metres, as a receiver reports a position.
    bool setPosition(double lat, double lon, double alt);

    static QString altitudeMessage();

signals:
    void altChanged();
    void error(const QString &text);

private:
    Angle *latitude;
    Angle *longitude;
    double height = 0;
};

} // namespace models::position
