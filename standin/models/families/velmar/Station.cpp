/*
 * Carries a position between the editor's coordinate and the receiver's text. An answer of
 * `autoPos` or `stored` goes through setFromWire(), which sets the coordinate only when all three
 * numbers parse; send() goes the other way and writes toWire() to `stored`.
 */
#include <models/families/velmar/Station.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>

#include <QLocale>

namespace models::velmar {

Coordinate::Coordinate(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : position::Coordinate(parent), form(Wire::of(parent))
{
    QJsonObject command = json.value(QStringLiteral("autoPos")).toObject();
    command.insert(QStringLiteral("@type"), QStringLiteral("param"));
    here = new Param(command, this, context);
    // The result is ignored on purpose of this handler: a text that does not split into three
    // numbers leaves the coordinate as it was.
    connect(here, &Param::received, this, [this] { setFromWire(here->value(here->member()).toString()); });
    connect(here, &Param::timeout, this, &Coordinate::interruptedByTimeout);
    connect(this, &Coordinate::error, this, [family](const QString &text) {
        if (family)
            family->error(text);
    });
}

QObject *Coordinate::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Coordinate(json, parent, context, Family::of(parent));
}

void Coordinate::autoPos()
{
    // This only asks; the coordinate is filled by the `received` handler connected in the
    // constructor.
    here->write(true);
}

bool Coordinate::setFromWire(const QString &wire)
{
    const QStringList parts = form.split(wire);
    if (parts.size() != 3)
        return false;
    bool ok[3] = {};
    // The C locale reads a point as the decimal mark whatever language the user has set.
    const QLocale c = QLocale::c();
    const double lat = c.toDouble(parts[0], &ok[0]);
    const double lon = c.toDouble(parts[1], &ok[1]);
    const double alt = c.toDouble(parts[2], &ok[2]);
    return ok[0] && ok[1] && ok[2] && setPosition(lat, lon, alt);
}

// Latitude 50.5, longitude 30.25 and altitude 120 give "50.500000000;30.250000000;120.0000".
// QString::number() ignores the user's locale, which matches the parsing in setFromWire().
QString Coordinate::toWire() const
{
    // Nine decimals of a degree keep the editor's microseconds of arc.
    return form
        .join({QString::number(lat()->decimal(), 'f', 9), QString::number(lon()->decimal(), 'f', 9),
               QString::number(altitude(), 'f', 4)})
        .value_or(QString());
}

StationPosition::StationPosition(const QJsonObject &json, QObject *parent, const QString &context)
    : DeviceNode(this, json, parent, context)
{
    connect(this, &DeviceNode::accepted, this, &StationPosition::validSendFinished);
    connect(this, &DeviceNode::refused, this, &StationPosition::errorSendFinished);
    connect(this, &DeviceNode::silent, this, &StationPosition::interruptedByTimeout);
    if (Param *stored = param(QStringLiteral("stored")))
        connect(stored, &Param::received, this, [this, stored] {
            // The coordinate is looked up when the value arrives, not when the handler is
            // connected.
            if (Coordinate *coord = coordinate())
                coord->setFromWire(stored->value(stored->member()).toString());
        });
}

QObject *StationPosition::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new StationPosition(json, parent, context);
}

Coordinate *StationPosition::coordinate() const
{
    // A missing `coord` or an object of another type gives null, so both callers test the result.
    return qobject_cast<Coordinate *>(value(QStringLiteral("coord")).value<QObject *>());
}

void StationPosition::send()
{
    Param *stored = param(QStringLiteral("stored"));
    if (Coordinate *coord = coordinate(); coord && stored)
        stored->write(coord->toWire());
}

} // namespace models::velmar
