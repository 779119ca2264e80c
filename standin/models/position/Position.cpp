#include <models/position/Position.h>
#include <models/core/LanguageWatch.h>
#include <models/gnss/Angle.h>

#include <QLocale>
#include <cmath>
#include <optional>

namespace models::receiver::control::position {

namespace {

// A number written by the interface: the field's text in the "C" notation
// (exponents allowed) or a number.
std::optional<double> number(const QVariant &value)
{
    double v = 0;
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        v = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            return std::nullopt;
    } else {
        bool ok = false;
        v = value.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> wholeNumber(const QVariant &value, int top)
{
    const auto v = number(value);
    if (!v || *v != std::floor(*v) || *v < 0 || *v > top)
        return std::nullopt;
    return int(*v);
}

// Seconds are kept to the microsecond of arc the editor shows.
double roundSeconds(double s)
{
    return std::round(s * 1e6) / 1e6;
}

} // namespace

Direction::Direction(Axis axis, QObject *parent) : QObject(parent), which(axis)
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
    if (index != 0 && index != 1) {
        emit error(tr("Unknown direction"));
        emit indexChanged();
        return;
    }
    if (index == current)
        return;
    current = index;
    emit indexChanged();
}

void Direction::selected(int index)
{
    emit chosen(index);
}

Angle::Angle(Direction::Axis axis, QObject *parent)
    : QObject(parent), hemisphere(new Direction(axis, this))
{
    connect(hemisphere, &Direction::error, this, &Angle::error);
}

int Angle::limit() const
{
    return hemisphere->axis() == Direction::Latitude ? 90 : 180;
}

bool Angle::refuse(const QString &text, void (Angle::*notify)())
{
    emit error(text);
    emit (this->*notify)();
    return false;
}

bool Angle::withinLimit(int d, int m, double s) const
{
    return d + m / 60.0 + s / 3600.0 <= limit();
}

static QString exceeds(Direction::Axis axis)
{
    return axis == Direction::Latitude ? Angle::tr("Latitude cannot exceed 90°") : Angle::tr("Longitude cannot exceed 180°");
}

bool Angle::setDegree(const QVariant &value)
{
    const auto d = wholeNumber(value, limit());
    if (!d)
        return refuse(hemisphere->axis() == Direction::Latitude
                          ? tr("Latitude degrees must be a whole number from 0 to 90")
                          : tr("Longitude degrees must be a whole number from 0 to 180"),
                      &Angle::degreeChanged);
    if (!withinLimit(*d, min, sec))
        return refuse(exceeds(hemisphere->axis()), &Angle::degreeChanged);
    if (*d != deg) {
        deg = *d;
        emit degreeChanged();
    }
    return true;
}

bool Angle::setMinute(const QVariant &value)
{
    const auto m = wholeNumber(value, 59);
    if (!m)
        return refuse(tr("Minutes must be a whole number from 0 to 59"), &Angle::minuteChanged);
    if (!withinLimit(deg, *m, sec))
        return refuse(exceeds(hemisphere->axis()), &Angle::minuteChanged);
    if (*m != min) {
        min = *m;
        emit minuteChanged();
    }
    return true;
}

bool Angle::setSecond(const QVariant &value)
{
    auto s = number(value);
    if (s)
        s = roundSeconds(*s);
    if (!s || *s < 0 || *s >= 60)
        return refuse(tr("Seconds must be at least 0 and less than 60"), &Angle::secondChanged);
    if (!withinLimit(deg, min, *s))
        return refuse(exceeds(hemisphere->axis()), &Angle::secondChanged);
    if (*s != sec) {
        sec = *s;
        emit secondChanged();
    }
    return true;
}

double Angle::decimal() const
{
    const double magnitude = deg + min / 60.0 + sec / 3600.0;
    return hemisphere->isNegative() ? -magnitude : magnitude;
}

bool Angle::setDecimal(double degrees)
{
    if (!std::isfinite(degrees) || std::abs(degrees) > limit()) {
        emit error(exceeds(hemisphere->axis()));
        return false;
    }
    // Seconds are kept to the microsecond of arc the editor shows.
    const gnss::Angle::Dms dms = gnss::Angle::split(degrees, 6);
    assign(dms.degrees, dms.minutes, dms.seconds);
    // A zero coordinate keeps the hemisphere the operator chose.
    if (degrees != 0)
        hemisphere->setIndex(degrees < 0 ? 1 : 0);
    return true;
}

void Angle::assign(int d, int m, double s)
{
    const bool dc = d != deg, mc = m != min, sc = s != sec;
    deg = d;
    min = m;
    sec = s;
    if (dc)
        emit degreeChanged();
    if (mc)
        emit minuteChanged();
    if (sc)
        emit secondChanged();
}

Coordinate::Coordinate(QObject *parent)
    : QObject(parent),
      latitude(new Angle(Direction::Latitude, this)),
      longitude(new Angle(Direction::Longitude, this))
{
    connect(latitude, &Angle::error, this, &Coordinate::error);
    connect(longitude, &Angle::error, this, &Coordinate::error);
}

bool Coordinate::setAlt(const QVariant &value)
{
    const auto a = number(value);
    if (!a) {
        emit error(tr("Altitude must be a number"));
        emit altChanged();
        return false;
    }
    if (*a != height) {
        height = *a;
        emit altChanged();
    }
    return true;
}

bool Coordinate::setPosition(double lat, double lon, double alt)
{
    if (!std::isfinite(lat) || !std::isfinite(lon) || !std::isfinite(alt) || std::abs(lat) > 90 || std::abs(lon) > 180) {
        emit error(tr("The position is out of range"));
        return false;
    }
    latitude->setDecimal(lat);
    longitude->setDecimal(lon);
    return setAlt(alt);
}

} // namespace models::receiver::control::position
