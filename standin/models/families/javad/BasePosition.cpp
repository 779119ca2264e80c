/*
 * Keeps one stored Cartesian position and two editable forms of it in step. The setters of both
 * forms change nothing themselves: they call BasePoint::edit, which checks the input, converts it
 * to X/Y/Z and writes it to the param. The param's changed signal then leads to showStored, which
 * sets known and refills both forms. An edit ends by announcing its member again, whether it was
 * taken or refused.
 */
#include <models/families/javad/BasePosition.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/gnss/Angle.h>

#include <QLocale>
#include <QScopeGuard>

#include <cmath>

namespace models::javad {

namespace {

// A point this close to the Earth's centre has no meaningful latitude and
// altitude: it is a typing slip, not a base.
constexpr double smallestRadius = 1.0e6;

// The double nearest to the value written with that many decimals, so that it
// shows as those decimals and no float noise ("4.4784", not "4.478400000000001").
double rounded(double value, int decimals)
{
    const double r = QString::number(value, 'f', decimals).toDouble();
    // With four decimals, -0.00001 prints as "-0.0000" and reads back as negative zero, which
    // equals 0 and so leaves here as plain 0.
    return r == 0 ? 0 : r; // no "-0"
}

using Member = BasePoint::Member;
using position::Dms;
using position::typedNumber;

Member rowMember(BaseDmsRow::Direction::Axis axis, BaseDmsRow::Field field)
{
    static constexpr Member lat[] = {Member::LatDegree, Member::LatMinute, Member::LatSecond};
    static constexpr Member lon[] = {Member::LonDegree, Member::LonMinute, Member::LonSecond};
    return axis == BaseDmsRow::Direction::Latitude ? lat[field] : lon[field];
}

// Meant for the six number members only; anything that is neither degree nor minute comes out as
// Second.
Dms::Field rowField(Member m)
{
    return m == Member::LatDegree || m == Member::LonDegree   ? Dms::Degree
           : m == Member::LatMinute || m == Member::LonMinute ? Dms::Minute
                                                              : Dms::Second;
}

bool isLatitude(Member m)
{
    return m == Member::LatDegree || m == Member::LatMinute || m == Member::LatSecond || m == Member::LatDirection;
}

} // namespace

// Reads the point's rules while the point is still being constructed, so BasePoint must have its
// rules ready before it creates the geodetic form.
BaseDmsRow::BaseDmsRow(Direction::Axis axis, BasePoint *point, QObject *parent)
    : QObject(parent), point(point), hemisphere(new Direction(axis, this, point->dmsRules().directionContext))
{
    values.fill(QString());
    // The hemisphere shows what the receiver stores; a choice is an edit of the point.
    hemisphere->setRequesting(true);
    connect(hemisphere, &Direction::requested, this, [this](int index) {
        this->point->edit(this->axis() == Direction::Latitude ? Member::LatDirection : Member::LonDirection, index);
    });
    connect(hemisphere, &Direction::error, this, [this](const QString &text) { this->point->reportError(text); });
}

void BaseDmsRow::setDegree(const QVariant &value) { point->edit(rowMember(axis(), Degree), value); }
void BaseDmsRow::setMinute(const QVariant &value) { point->edit(rowMember(axis(), Minute), value); }
void BaseDmsRow::setSecond(const QVariant &value) { point->edit(rowMember(axis(), Second), value); }

void BaseDmsRow::notify(Field field)
{
    switch (field) {
    case Degree: emit degreeChanged(); break;
    case Minute: emit minuteChanged(); break;
    case Second: emit secondChanged(); break;
    }
}

void BaseDmsRow::show(const std::array<QVariant, 3> &shownValues)
{
    for (int f = Degree; f <= Second; ++f) {
        // QVariant compares numbers of different types by value, so 5 and 5.0 would pass as equal;
        // the type test makes such a switch count as a change.
        if (values[f] == shownValues[f] && values[f].typeId() == shownValues[f].typeId())
            continue;
        values[f] = shownValues[f];
        notify(Field(f));
    }
}

void BaseDmsRow::renotify(Field field)
{
    // The getter returns an invalid value only while blank names this field, so the other two keep
    // theirs. The view must read the property during the first signal, and blank must be cleared
    // before the second.
    blank = field;
    notify(field);
    blank = -1;
    notify(field);
}

BaseXyz::BaseXyz(BasePoint *point, QObject *parent) : QObject(parent), point(point)
{
    values.fill(QString());
}

void BaseXyz::setX(const QVariant &value) { point->edit(Member::X, value); }
void BaseXyz::setY(const QVariant &value) { point->edit(Member::Y, value); }
void BaseXyz::setZ(const QVariant &value) { point->edit(Member::Z, value); }

void BaseXyz::notify(int axis)
{
    switch (axis) {
    case 0: emit xChanged(); break;
    case 1: emit yChanged(); break;
    default: emit zChanged(); break;
    }
}

void BaseXyz::show(const std::array<QVariant, 3> &shownValues)
{
    for (int a = 0; a < 3; ++a) {
        // Unchanged axes stay silent, so an edit of X alone does not disturb the views of Y and Z.
        if (values[a] == shownValues[a] && values[a].typeId() == shownValues[a].typeId())
            continue;
        values[a] = shownValues[a];
        notify(a);
    }
}

void BaseXyz::renotify(int axis)
{
    blank = axis;
    notify(axis);
    blank = -1;
    notify(axis);
}

BaseGeo::BaseGeo(BasePoint *point, QObject *parent)
    : QObject(parent), point(point),
      latitude(new BaseDmsRow(BaseDmsRow::Direction::Latitude, point, this)),
      longitude(new BaseDmsRow(BaseDmsRow::Direction::Longitude, point, this)),
      height(QString())
{
}

void BaseGeo::setAlt(const QVariant &value) { point->edit(Member::Alt, value); }

void BaseGeo::showAlt(const QVariant &value)
{
    if (height == value && height.typeId() == value.typeId())
        return;
    height = value;
    emit altChanged();
}

void BaseGeo::renotifyAlt()
{
    blank = true;
    emit altChanged();
    blank = false;
    emit altChanged();
}

BasePoint::BasePoint(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : QObject(parent), family(family), form(Wire::of(parent)),
      rules(position::DmsRules::fromJson(json.value(QStringLiteral("dms"))))
{
    // The param receives the same data without the row rules, turned into a plain text parameter.
    // A typical full text such as three times "-6378137.0000" with two one-character separators
    // takes 41 characters, well within the 64 allowed.
    QJsonObject stored = json;
    stored.remove(QStringLiteral("dms"));
    stored.insert(QStringLiteral("@type"), QStringLiteral("param"));
    stored.insert(QStringLiteral("kind"), QStringLiteral("text"));
    stored.insert(QStringLiteral("maxLength"), 64);
    param = new Param(stored, this, context);
    cartesian = new BaseXyz(this, this);
    geodetic = new BaseGeo(this, this);
    // Whatever the member shows (the receiver's value, a write on its way, the
    // kept value after a refusal, nothing after the connection) both forms show.
    connect(param, &Param::changed, this, &BasePoint::showStored);
    // Connecting does not fill the forms, so the value the param already holds is shown here. Both
    // forms and the param must exist by now, since showStored uses all three.
    showStored();
}

QObject *BasePoint::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new BasePoint(json, parent, context, Family::of(parent));
}

// Always writes four decimals, 1.5 as "1.5000", so that edit can compare the result with the
// stored text. Rounding first keeps "-0.0000" off the wire.
QString BasePoint::toWire(const Ecef &e, const Wire &form)
{
    return form
        .join({QString::number(rounded(e.x, 4), 'f', 4), QString::number(rounded(e.y, 4), 'f', 4),
               QString::number(rounded(e.z, 4), 'f', 4)})
        .value_or(QString());
}

std::optional<BasePoint::Ecef> BasePoint::fromWire(const QString &wire, const Wire &form)
{
    // Only a text of exactly three finite numbers is a position. The C locale keeps the decimal
    // point independent of the operator's settings, and the finite test turns away "nan" and
    // "inf", which parse as numbers.
    const QStringList parts = form.split(wire);
    if (parts.size() != 3)
        return std::nullopt;
    double v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = QLocale::c().toDouble(parts[i], &ok);
        if (!ok || !std::isfinite(v[i]))
            return std::nullopt;
    }
    return Ecef{v[0], v[1], v[2]};
}

void BasePoint::showStored()
{
    known = fromWire(param->value(QStringLiteral("value")).toString(), form);
    // Without a position the number fields become empty texts, while the hemispheres keep their
    // last choice.
    if (!known) {
        cartesian->show({QString(), QString(), QString()});
        geodetic->lat()->show({QString(), QString(), QString()});
        geodetic->lon()->show({QString(), QString(), QString()});
        geodetic->showAlt(QString());
        return;
    }
    cartesian->show({rounded(known->x, 4), rounded(known->y, 4), rounded(known->z, 4)});
    const Geodetic g = gnss::earth::toGeodetic(*known);
    // Seconds to a hundred-thousandth (a third of a millimetre): a position
    // typed in this form comes back as typed after the Cartesian round trip.
    const auto showAngle = [this](BaseDmsRow *row, double value) {
        // The sign goes to the hemisphere, index 1 for a negative value. The zero test below uses
        // the rounded parts: at five decimals, -0.000000001 degrees is 0.0000036 seconds, shows as
        // zero and so does not flip the hemisphere.
        const gnss::Angle::Dms a = gnss::Angle::split(value, rules.decimals);
        row->show({a.degrees, a.minutes, a.seconds});
        // On the equator or the prime meridian the hemisphere stays as chosen.
        if (a.degrees != 0 || a.minutes != 0 || a.seconds != 0)
            row->direction()->show(value < 0 ? 1 : 0);
    };
    showAngle(geodetic->lat(), g.lat);
    showAngle(geodetic->lon(), g.lon);
    // Storing rounds each coordinate by at most 0.00005 m, together less than 0.0001 m. That is
    // far below half a millimetre, so an altitude typed to the millimetre comes back unchanged.
    geodetic->showAlt(rounded(g.alt, 3));
}

void BasePoint::renotify(Member member)
{
    switch (member) {
    case Member::X: cartesian->renotify(0); break;
    case Member::Y: cartesian->renotify(1); break;
    case Member::Z: cartesian->renotify(2); break;
    case Member::LatDegree: geodetic->lat()->renotify(BaseDmsRow::Degree); break;
    case Member::LatMinute: geodetic->lat()->renotify(BaseDmsRow::Minute); break;
    case Member::LatSecond: geodetic->lat()->renotify(BaseDmsRow::Second); break;
    case Member::LatDirection: geodetic->lat()->direction()->renotify(); break;
    case Member::LonDegree: geodetic->lon()->renotify(BaseDmsRow::Degree); break;
    case Member::LonMinute: geodetic->lon()->renotify(BaseDmsRow::Minute); break;
    case Member::LonSecond: geodetic->lon()->renotify(BaseDmsRow::Second); break;
    case Member::LonDirection: geodetic->lon()->direction()->renotify(); break;
    case Member::Alt: geodetic->renotifyAlt(); break;
    }
}

void BasePoint::reportError(const QString &text) const
{
    // Without a family the message is dropped.
    if (family)
        family->error(text);
}

bool BasePoint::refuse(const QString &text)
{
    reportError(text);
    return false;
}

// The geodetic position with one member replaced by the operator's value, or
// nothing (with the reason on the status line) when that value cannot be.
std::optional<BasePoint::Geodetic> BasePoint::editedGeodetic(Member member, const QVariant &value)
{
    // The unchanged parts come from the rows as shown, not from the stored position, so editing
    // the degrees leaves minutes and seconds exactly as the operator sees them. The rows hold
    // numbers here because edit has already turned away an unknown position.
    const auto current = [](BaseDmsRow *row) {
        return Dms{row->degree().toInt(), row->minute().toInt(), row->second().toDouble(),
                   row->direction()->index() == 1};
    };
    Dms lat = current(geodetic->lat()), lon = current(geodetic->lon());
    double alt = geodetic->alt().toDouble();
    // An altitude edit lands on longitude here; that angle is then left as it is and merely
    // checked.
    const BaseDmsRow::Direction::Axis axis = isLatitude(member) ? BaseDmsRow::Direction::Latitude : BaseDmsRow::Direction::Longitude;
    Dms &angle = axis == BaseDmsRow::Direction::Latitude ? lat : lon;
    const int limit = axis == BaseDmsRow::Direction::Latitude ? 90 : 180;

    Dms::Problem problem = Dms::None;
    switch (member) {
    case Member::LatDegree:
    case Member::LonDegree:
    case Member::LatMinute:
    case Member::LonMinute:
    case Member::LatSecond:
    case Member::LonSecond:
        problem = angle.set(rowField(member), value, limit, rules);
        break;
    case Member::LatDirection:
    case Member::LonDirection:
        angle.negative = value.toInt() == 1; // the hemisphere took only 0 and 1
        break;
    case Member::Alt: {
        const auto a = typedNumber(value, rules.decimalComma);
        if (!a) {
            refuse(position::Coordinate::altitudeMessage());
            return std::nullopt;
        }
        alt = *a;
        break;
    }
    // X, Y and Z do not belong here; edit handles them itself.
    default:
        return std::nullopt;
    }
    // A valid part can still push the whole angle past its limit: 89 30 0 with the degrees changed
    // to 90 makes 90.5 against 90. So the complete angle is checked after the part.
    if (problem == Dms::None)
        problem = angle.check(limit);
    if (problem != Dms::None) {
        refuse(position::Angle::message(problem, axis, rules));
        return std::nullopt;
    }
    return Geodetic{lat.decimal(), lon.decimal(), alt};
}

void BasePoint::edit(Member member, const QVariant &value)
{
    // Whatever happens, the views show the model's value for the member
    // afterwards: its new form, or the kept one.
    const auto done = qScopeGuard([this, member] { renotify(member); });
    // One member alone makes no position; the others have to come from the stored one.
    if (!known) {
        refuse(tr("The position has not been read from the receiver yet"));
        return;
    }
    // An edit of X, Y or Z replaces one coordinate of this copy and keeps the other two as stored,
    // without the rounding of the display.
    Ecef next = *known;
    switch (member) {
    case Member::X:
    case Member::Y:
    case Member::Z: {
        const auto v = typedNumber(value, rules.decimalComma);
        if (!v) {
            const char *const axes[] = {"X", "Y", "Z"};
            // Relies on X, Y and Z being the first three members of the enum, with values 0 to 2.
            refuse(tr("%1 must be a number").arg(QLatin1String(axes[int(member)])));
            return;
        }
        (member == Member::X ? next.x : member == Member::Y ? next.y : next.z) = *v;
        break;
    }
    default: {
        const bool hemisphereOnly = member == Member::LatDirection || member == Member::LonDirection;
        const auto g = editedGeodetic(member, value);
        if (!g)
            return;
        BaseDmsRow *row = isLatitude(member) ? geodetic->lat() : geodetic->lon();
        // The kept choice counts in the next edit: with index 1 chosen at 0 0 0, typing 5 minutes
        // gives -5/60 of a degree.
        if (hemisphereOnly && row->degree().toInt() == 0 && row->minute().toInt() == 0 && row->second().toDouble() == 0) {
            // Zero lies in both hemispheres: nothing to store, the choice is kept.
            row->direction()->show(value.toInt());
            return;
        }
        next = gnss::earth::toEcef(*g);
        break;
    }
    }
    // Applies to both forms after conversion. A slipped decimal point, 637813.7 for 6378137 in X
    // with Y and Z at 0, falls below the 1000 km limit and is refused.
    if (std::sqrt(next.x * next.x + next.y * next.y + next.z * next.z) < smallestRadius) {
        refuse(tr("The position lies too close to the centre of the Earth"));
        return;
    }
    // Compared as text, so a change that rounds away is not sent: 4.47841 over a stored 4.4784
    // gives the same text. The forms are not touched here; they follow when the param reports its
    // change.
    const QString wire = toWire(next, form);
    if (wire != param->value(QStringLiteral("value")).toString())
        param->write(wire);
}

} // namespace models::javad
