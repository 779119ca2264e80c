#include <models/families/javad/BasePosition.h>
#include <models/core/Param.h>
#include <models/families/Family.h>
#include <models/gnss/Angle.h>
#include <models/core/LanguageWatch.h>

#include <QLocale>
#include <QScopeGuard>

#include <cmath>

namespace models::receiver::javad::params::survey::base::position {

namespace {

// A point this close to the Earth's centre has no meaningful latitude and
// altitude: it is a typing slip, not a base.
constexpr double smallestRadius = 1.0e6;

// A number as the operator typed it: the "C" notation, or a decimal comma.
std::optional<double> number(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    double v = 0;
    bool ok = false;
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString().trimmed();
        if (text.count(u',') == 1 && !text.contains(u'.'))
            text.replace(u',', u'.');
        v = QLocale::c().toDouble(text, &ok);
    } else {
        v = value.toDouble(&ok);
    }
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> wholeNumber(const QVariant &value)
{
    const auto v = number(value);
    if (!v || *v != std::floor(*v) || std::abs(*v) > 1.0e6)
        return std::nullopt;
    return int(*v);
}

// The double nearest to the value written with that many decimals, so that it
// shows as those decimals and no float noise ("4.4784", not "4.478400000000001").
double rounded(double value, int decimals)
{
    const double r = QString::number(value, 'f', decimals).toDouble();
    return r == 0 ? 0 : r; // no "-0"
}

using Member = Point::Member;

Member rowMember(coords::Direction::Axis axis, coords::Row::Field field)
{
    static constexpr Member lat[] = {Member::LatDegree, Member::LatMinute, Member::LatSecond};
    static constexpr Member lon[] = {Member::LonDegree, Member::LonMinute, Member::LonSecond};
    return axis == coords::Direction::Latitude ? lat[field] : lon[field];
}

bool isLatitude(Member m)
{
    return m == Member::LatDegree || m == Member::LatMinute || m == Member::LatSecond || m == Member::LatDirection;
}

} // namespace

namespace coords {

Direction::Direction(Axis axis, Point *point, QObject *parent) : QObject(parent), which(axis), point(point)
{
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &Direction::textsChanged);
}

QString Direction::name() const
{
    return tr("Direction");
}

QStringList Direction::values() const
{
    return which == Latitude ? QStringList{tr("N"), tr("S")} : QStringList{tr("E"), tr("W")};
}

QStringList Direction::aliases() const
{
    return which == Latitude ? QStringList{tr("North"), tr("South")} : QStringList{tr("East"), tr("West")};
}

void Direction::setIndex(int index)
{
    if (index == current)
        return;
    point->edit(which == Latitude ? Member::LatDirection : Member::LonDirection, index);
}

void Direction::show(int index)
{
    if (index == current)
        return;
    current = index;
    emit indexChanged();
}

void Direction::selected(int index)
{
    Q_UNUSED(index) // the write of `index` has stored it already
}

Row::Row(Direction::Axis axis, Point *point, QObject *parent)
    : QObject(parent), point(point), hemisphere(new Direction(axis, point, this))
{
    values.fill(QString());
}

void Row::setDegree(const QVariant &value) { point->edit(rowMember(axis(), Degree), value); }
void Row::setMinute(const QVariant &value) { point->edit(rowMember(axis(), Minute), value); }
void Row::setSecond(const QVariant &value) { point->edit(rowMember(axis(), Second), value); }

void Row::notify(Field field)
{
    switch (field) {
    case Degree: emit degreeChanged(); break;
    case Minute: emit minuteChanged(); break;
    case Second: emit secondChanged(); break;
    }
}

void Row::show(const std::array<QVariant, 3> &shownValues)
{
    for (int f = Degree; f <= Second; ++f) {
        if (values[f] == shownValues[f] && values[f].typeId() == shownValues[f].typeId())
            continue;
        values[f] = shownValues[f];
        notify(Field(f));
    }
}

void Row::renotify(Field field)
{
    blank = field;
    notify(field);
    blank = -1;
    notify(field);
}

} // namespace coords

Xyz::Xyz(Point *point, QObject *parent) : QObject(parent), point(point)
{
    values.fill(QString());
}

void Xyz::setX(const QVariant &value) { point->edit(Member::X, value); }
void Xyz::setY(const QVariant &value) { point->edit(Member::Y, value); }
void Xyz::setZ(const QVariant &value) { point->edit(Member::Z, value); }

void Xyz::notify(int axis)
{
    switch (axis) {
    case 0: emit xChanged(); break;
    case 1: emit yChanged(); break;
    default: emit zChanged(); break;
    }
}

void Xyz::show(const std::array<QVariant, 3> &shownValues)
{
    for (int a = 0; a < 3; ++a) {
        if (values[a] == shownValues[a] && values[a].typeId() == shownValues[a].typeId())
            continue;
        values[a] = shownValues[a];
        notify(a);
    }
}

void Xyz::renotify(int axis)
{
    blank = axis;
    notify(axis);
    blank = -1;
    notify(axis);
}

Geo::Geo(Point *point, QObject *parent)
    : QObject(parent), point(point),
      latitude(new coords::Row(coords::Direction::Latitude, point, this)),
      longitude(new coords::Row(coords::Direction::Longitude, point, this)),
      height(QString())
{
}

void Geo::setAlt(const QVariant &value) { point->edit(Member::Alt, value); }

void Geo::showAlt(const QVariant &value)
{
    if (height == value && height.typeId() == value.typeId())
        return;
    height = value;
    emit altChanged();
}

void Geo::renotifyAlt()
{
    blank = true;
    emit altChanged();
    blank = false;
    emit altChanged();
}

Point::Point(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : QObject(parent), family(family)
{
    QJsonObject stored = json;
    stored.insert(QStringLiteral("@type"), QStringLiteral("param"));
    stored.insert(QStringLiteral("kind"), QStringLiteral("text"));
    stored.insert(QStringLiteral("maxLength"), 64);
    param = new Param(stored, this, context);
    cartesian = new Xyz(this, this);
    geodetic = new Geo(this, this);
    // Whatever the member shows (the receiver's value, a write on its way, the
    // kept value after a refusal, nothing after the connection) both forms show.
    connect(param, &Param::changed, this, &Point::showStored);
    showStored();
}

QObject *Point::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Point(json, parent, context, Family::of(parent));
}

QString Point::toWire(const Ecef &e)
{
    return QStringList{QString::number(rounded(e.x, 4), 'f', 4), QString::number(rounded(e.y, 4), 'f', 4),
                       QString::number(rounded(e.z, 4), 'f', 4)}
        .join(u';');
}

std::optional<Point::Ecef> Point::fromWire(const QString &wire)
{
    const QStringList parts = wire.split(u';');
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

void Point::showStored()
{
    known = fromWire(param->value(QStringLiteral("value")).toString());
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
    const auto showAngle = [](coords::Row *row, double value) {
        const gnss::Angle::Dms a = gnss::Angle::split(value, 5);
        row->show({a.degrees, a.minutes, a.seconds});
        // On the equator or the prime meridian the hemisphere stays as chosen.
        if (a.degrees != 0 || a.minutes != 0 || a.seconds != 0)
            row->direction()->show(value < 0 ? 1 : 0);
    };
    showAngle(geodetic->lat(), g.lat);
    showAngle(geodetic->lon(), g.lon);
    geodetic->showAlt(rounded(g.alt, 3));
}

void Point::renotify(Member member)
{
    switch (member) {
    case Member::X: cartesian->renotify(0); break;
    case Member::Y: cartesian->renotify(1); break;
    case Member::Z: cartesian->renotify(2); break;
    case Member::LatDegree: geodetic->lat()->renotify(coords::Row::Degree); break;
    case Member::LatMinute: geodetic->lat()->renotify(coords::Row::Minute); break;
    case Member::LatSecond: geodetic->lat()->renotify(coords::Row::Second); break;
    case Member::LatDirection: geodetic->lat()->direction()->renotify(); break;
    case Member::LonDegree: geodetic->lon()->renotify(coords::Row::Degree); break;
    case Member::LonMinute: geodetic->lon()->renotify(coords::Row::Minute); break;
    case Member::LonSecond: geodetic->lon()->renotify(coords::Row::Second); break;
    case Member::LonDirection: geodetic->lon()->direction()->renotify(); break;
    case Member::Alt: geodetic->renotifyAlt(); break;
    }
}

bool Point::refuse(const QString &text)
{
    if (family)
        family->error(text);
    return false;
}

// The geodetic position with one member replaced by the operator's value, or
// nothing (with the reason on the status line) when that value cannot be.
std::optional<Point::Geodetic> Point::editedGeodetic(Member member, const QVariant &value)
{
    struct Angle
    {
        int d, m;
        double s;
        bool negative;
    };
    const auto current = [](coords::Row *row) {
        return Angle{row->degree().toInt(), row->minute().toInt(), row->second().toDouble(),
                     row->direction()->index() == 1};
    };
    Angle lat = current(geodetic->lat()), lon = current(geodetic->lon());
    double alt = geodetic->alt().toDouble();
    Angle &angle = isLatitude(member) ? lat : lon;
    const int limit = isLatitude(member) ? 90 : 180;

    switch (member) {
    case Member::LatDegree:
    case Member::LonDegree: {
        const auto d = wholeNumber(value);
        if (!d || std::abs(*d) > limit) {
            refuse(isLatitude(member) ? tr("Degrees of latitude must be a whole number from -90 to 90")
                                      : tr("Degrees of longitude must be a whole number from -180 to 180"));
            return std::nullopt;
        }
        // A sign puts the coordinate south of the equator or west of the meridian.
        if (*d < 0)
            angle.negative = true;
        angle.d = std::abs(*d);
        break;
    }
    case Member::LatMinute:
    case Member::LonMinute: {
        const auto m = wholeNumber(value);
        if (!m || *m < 0 || *m >= 60) {
            refuse(tr("Minutes must be a whole number from 0 to 59"));
            return std::nullopt;
        }
        angle.m = *m;
        break;
    }
    case Member::LatSecond:
    case Member::LonSecond: {
        const auto s = number(value);
        if (!s || *s < 0 || *s >= 60) {
            refuse(tr("Seconds must be a number from 0 to less than 60"));
            return std::nullopt;
        }
        angle.s = *s;
        break;
    }
    case Member::LatDirection:
    case Member::LonDirection: {
        const auto i = wholeNumber(value);
        if (!i || (*i != 0 && *i != 1)) {
            refuse(tr("There is no such direction"));
            return std::nullopt;
        }
        angle.negative = *i == 1;
        break;
    }
    case Member::Alt: {
        const auto a = number(value);
        if (!a) {
            refuse(tr("Altitude must be a number"));
            return std::nullopt;
        }
        alt = *a;
        break;
    }
    default:
        return std::nullopt;
    }
    if (angle.d + angle.m / 60.0 + angle.s / 3600.0 > limit) {
        refuse(isLatitude(member) ? tr("Latitude cannot exceed 90°") : tr("Longitude cannot exceed 180°"));
        return std::nullopt;
    }
    const auto decimal = [](const Angle &a) {
        const double magnitude = a.d + a.m / 60.0 + a.s / 3600.0;
        return a.negative ? -magnitude : magnitude;
    };
    return Geodetic{decimal(lat), decimal(lon), alt};
}

void Point::edit(Member member, const QVariant &value)
{
    // Whatever happens, the views show the model's value for the member
    // afterwards: its new form, or the kept one.
    const auto done = qScopeGuard([this, member] { renotify(member); });
    if (!known) {
        refuse(tr("The position has not been read from the receiver yet"));
        return;
    }
    Ecef next = *known;
    switch (member) {
    case Member::X:
    case Member::Y:
    case Member::Z: {
        const auto v = number(value);
        if (!v) {
            const char *const axes[] = {"X", "Y", "Z"};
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
        coords::Row *row = isLatitude(member) ? geodetic->lat() : geodetic->lon();
        if (hemisphereOnly && row->degree().toInt() == 0 && row->minute().toInt() == 0 && row->second().toDouble() == 0) {
            // Zero lies in both hemispheres: nothing to store, the choice is kept.
            row->direction()->show(value.toInt());
            return;
        }
        next = gnss::earth::toEcef(*g);
        break;
    }
    }
    if (std::sqrt(next.x * next.x + next.y * next.y + next.z * next.z) < smallestRadius) {
        refuse(tr("The position lies too close to the centre of the Earth"));
        return;
    }
    const QString wire = toWire(next);
    if (wire != param->value(QStringLiteral("value")).toString())
        param->write(wire);
}

} // namespace models::receiver::javad::params::survey::base::position
