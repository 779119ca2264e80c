/*
 * Takes coordinates apart into degrees, minutes, seconds and hemisphere, and puts them together as
 * signed decimal degrees. A typed part goes through Angle::edit(), which changes it in a temporary
 * Dms, checks the whole against the limit, and only then stores the parts and tells the Direction
 * its hemisphere. The magnitude is kept in Angle and the sign only in its Direction, so both are
 * needed to make a value. Refusals travel upwards as error texts, from Direction to Angle to
 * Coordinate.
 */
#include <models/position/Position.h>
#include <models/core/LanguageWatch.h>
#include <models/gnss/Angle.h>

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace models::position {

namespace {

// Typed seconds kept to the decimals the editor shows.
double roundSeconds(double s, int decimals)
{
    // At six decimals 59.9999996 becomes 60, so the result has to be range-checked after rounding.
    const double scale = std::pow(10.0, decimals);
    return std::round(s * scale) / scale;
}

// Digits only, as a field's mask lets them be typed.
std::optional<int> digits(const QString &text)
{
    // Three digits at most keep toInt() within range. A sign or an empty text does not match, so
    // masked degrees have to be filled in.
    static const QRegularExpression only(QStringLiteral("^\\d{1,3}$"));
    if (!only.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<double> maskedSeconds(const QString &text, int decimals)
{
    // The field's mask keeps its point: an untouched field reads ".".
    if (text.isEmpty() || text == QLatin1String("."))
        return 0.0;
    // As many decimals as the data lets the field show.
    const QRegularExpression form(QStringLiteral("^\\d{0,2}\\.?\\d{0,%1}$").arg(std::max(0, decimals)));
    // The point is optional, so with two decimals "1234" matches as well; it is left to Dms::set()
    // to refuse it as 60 or more.
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // A point at the end is taken off first: "12." is read as 12, while ".5" is read as 0.5.
    const double v = QLocale::c().toDouble(text.endsWith(u'.') ? text.chopped(1) : text, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Accepts numbers by value, not by spelling: "5.0" gives 5 and "1e1" gives 10, but "5.5" gives
// nothing. The bound of a million comes before the cast because converting a double beyond int's
// range is undefined.
std::optional<int> whole(const QVariant &value, bool decimalComma)
{
    const auto v = typedNumber(value, decimalComma);
    if (!v || *v != std::floor(*v) || std::abs(*v) > 1.0e6)
        return std::nullopt;
    return int(*v);
}

} // namespace

std::optional<double> typedNumber(const QVariant &value, bool decimalComma)
{
    double v = 0;
    bool ok = false;
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString().trimmed();
        // Only a lone comma is taken as the decimal mark: "12,5" becomes "12.5", while a text with
        // two commas, or with a point as well, is passed on as typed.
        if (decimalComma && text.count(u',') == 1 && !text.contains(u'.'))
            text.replace(u',', u'.');
        v = QLocale::c().toDouble(text, &ok);
    } else {
        v = value.toDouble(&ok);
    }
    // NaN would get past the range tests of the callers, since every comparison with it is false.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A key that is absent or of another type leaves the default of its member in place.
DmsRules DmsRules::fromJson(const QJsonValue &json)
{
    DmsRules rules;
    rules.signedDegrees = json[QLatin1String("signedDegrees")].toBool(rules.signedDegrees);
    rules.decimalComma = json[QLatin1String("decimalComma")].toBool(rules.decimalComma);
    rules.masked = json[QLatin1String("masked")].toBool(rules.masked);
    rules.decimals = json[QLatin1String("decimals")].toInt(rules.decimals);
    rules.roundTyped = json[QLatin1String("roundTyped")].toBool(rules.roundTyped);
    rules.directionContext = json[QLatin1String("directionContext")].toString();
    return rules;
}

// 33° 30' 36" with `negative` set gives -(33 + 0.5 + 0.01) = -33.51. With the sign apart from the
// degrees, 0° 30' south can be held too, as -0.5.
double Dms::decimal() const
{
    const double magnitude = degrees + minutes / 60.0 + seconds / 3600.0;
    return negative ? -magnitude : magnitude;
}

// Writes the field only after its value has passed, so a refusal leaves the parts as they were.
Dms::Problem Dms::set(Field field, const QVariant &typed, int limit, const DmsRules &rules)
{
    const QString text = typed.toString().trimmed();
    switch (field) {
    case Degree: {
        const auto d = rules.masked ? digits(text) : whole(typed, rules.decimalComma);
        // Masked degrees are as many as the mask lets through; check() tells
        // when they are too many.
        if (!d || (!rules.masked && (std::abs(*d) > limit || (*d < 0 && !rules.signedDegrees))))
            return BadDegrees;
        // A sign puts the coordinate south of the equator or west of the meridian.
        if (*d < 0)
            negative = true;
        // An unsigned number leaves `negative` alone: 40 typed over 33 south gives 40 south. "-0"
        // counts as unsigned too, being 0 as an int.
        degrees = std::abs(*d);
        return None;
    }
    case Minute: {
        const auto m = rules.masked ? (text.isEmpty() ? std::optional<int>(0) : digits(text)) : whole(typed, rules.decimalComma);
        if (!m || *m < 0 || *m >= 60)
            return BadMinutes;
        minutes = *m;
        return None;
    }
    case Second: {
        auto s = rules.masked ? maskedSeconds(text, rules.decimals) : typedNumber(typed, rules.decimalComma);
        if (s && rules.roundTyped)
            s = roundSeconds(*s, rules.decimals);
        // Tested after rounding, so that a value rounded up to 60 is refused and not stored.
        if (!s || *s < 0 || *s >= 60)
            return BadSeconds;
        seconds = *s;
        return None;
    }
    }
    return None;
}

// The limit itself passes: for 90, the parts 90 0 0 are accepted and 90 0 1 are not.
Dms::Problem Dms::check(int limit) const
{
    return degrees + minutes / 60.0 + seconds / 3600.0 > limit ? BeyondLimit : None;
}

Direction::Direction(Axis axis, QObject *parent, const QString &context)
    : QObject(parent), which(axis), context(context.toUtf8())
{
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &Direction::textsChanged);
}

// The texts are only marked with QT_TR_NOOP where they stand and are looked up here at each read,
// so a language change needs no more than textsChanged.
QString Direction::translated(const char *source) const
{
    return QCoreApplication::translate(context.isEmpty() ? metaObject()->className() : context.constData(), source);
}

QString Direction::name() const
{
    return translated(QT_TR_NOOP("Direction"));
}

// The order is that of the index: entry 1 has to be the one isNegative() stands for, here and in
// aliases().
QStringList Direction::values() const
{
    return which == Latitude ? QStringList{translated(QT_TR_NOOP("N")), translated(QT_TR_NOOP("S"))}
                             : QStringList{translated(QT_TR_NOOP("E")), translated(QT_TR_NOOP("W"))};
}

QStringList Direction::aliases() const
{
    return which == Latitude ? QStringList{translated(QT_TR_NOOP("North")), translated(QT_TR_NOOP("South"))}
                             : QStringList{translated(QT_TR_NOOP("East")), translated(QT_TR_NOOP("West"))};
}

void Direction::setIndex(int index)
{
    // indexChanged goes out although nothing changed, so that a picker reads the valid index
    // again.
    if (index != 0 && index != 1) {
        emit error(tr("Unknown direction"));
        emit indexChanged();
        return;
    }
    if (index == current)
        return;
    if (requesting)
        emit requested(index);
    else
        show(index);
}

// Changes the index without `requested`, so an owner answering a request with show() does not set
// off another one.
void Direction::show(int index)
{
    if (index == current)
        return;
    current = index;
    emit indexChanged();
}

void Direction::selected(int index)
{
    emit chosen(index);
}

// `rules` in the initialisers is the parameter; the member of that name is set after `hemisphere`.
Angle::Angle(Direction::Axis axis, QObject *parent, const DmsRules &rules)
    : QObject(parent), hemisphere(new Direction(axis, this, rules.directionContext)), rules(rules)
{
    connect(hemisphere, &Direction::error, this, &Angle::error);
}

int Angle::limit() const
{
    return hemisphere->axis() == Direction::Latitude ? 90 : 180;
}

// The lower bound follows the rules: a latitude reads "from -90 to 90" with signed degrees and
// "from 0 to 90" without. None gives an empty text.
QString Angle::message(Dms::Problem problem, Direction::Axis axis, const DmsRules &rules)
{
    const bool latitude = axis == Direction::Latitude;
    const int limit = latitude ? 90 : 180;
    switch (problem) {
    case Dms::BadDegrees:
        return (latitude ? tr("Degrees of latitude must be a whole number from %1 to %2")
                         : tr("Degrees of longitude must be a whole number from %1 to %2"))
            .arg(rules.signedDegrees ? -limit : 0)
            .arg(limit);
    case Dms::BadMinutes:
        return tr("Minutes must be a whole number from 0 to 59");
    case Dms::BadSeconds:
        return tr("Seconds must be a number from 0 to less than 60");
    case Dms::BeyondLimit:
        return latitude ? tr("Latitude cannot exceed 90°") : tr("Longitude cannot exceed 180°");
    case Dms::None:
        break;
    }
    return {};
}

bool Angle::edit(Dms::Field field, const QVariant &value, void (Angle::*notify)())
{
    // Worked on as a copy, so nothing is stored until both checks pass. With 90° of latitude
    // stored, typing 30 minutes makes 90.5 and is refused, though 30 is a valid minute.
    Dms next{deg, min, sec, hemisphere->isNegative()};
    Dms::Problem problem = next.set(field, value, limit(), rules);
    if (problem == Dms::None)
        problem = next.check(limit());
    if (problem != Dms::None) {
        emit error(message(problem, hemisphere->axis(), rules));
        // The stored value again, so that a field showing the typed text puts it back.
        emit (this->*notify)();
        return false;
    }
    assign(next.degrees, next.minutes, next.seconds);
    hemisphere->show(next.negative ? 1 : 0);
    return true;
}

bool Angle::setDegree(const QVariant &value) { return edit(Dms::Degree, value, &Angle::degreeChanged); }
bool Angle::setMinute(const QVariant &value) { return edit(Dms::Minute, value, &Angle::minuteChanged); }
bool Angle::setSecond(const QVariant &value) { return edit(Dms::Second, value, &Angle::secondChanged); }

double Angle::decimal() const
{
    return Dms{deg, min, sec, hemisphere->isNegative()}.decimal();
}

// Unlike edit(), a refusal here repeats no part's notification. The hemisphere is taken from the
// sign of `degrees`, not from the split parts.
bool Angle::setDecimal(double degrees)
{
    if (!std::isfinite(degrees) || std::abs(degrees) > limit()) {
        emit error(message(Dms::BeyondLimit, hemisphere->axis(), rules));
        return false;
    }
    // Seconds are kept to the decimals the editor shows.
    const gnss::Angle::Dms dms = gnss::Angle::split(degrees, rules.decimals);
    assign(dms.degrees, dms.minutes, dms.seconds);
    // A zero coordinate keeps the hemisphere the operator chose.
    if (degrees != 0)
        hemisphere->show(degrees < 0 ? 1 : 0);
    return true;
}

void Angle::assign(int d, int m, double s)
{
    // All comparisons come before the first store and all stores before the first signal, so a
    // slot never sees a mix such as new degrees with old minutes.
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

Coordinate::Coordinate(QObject *parent, const DmsRules &rules)
    : QObject(parent),
      latitude(new Angle(Direction::Latitude, this, rules)),
      longitude(new Angle(Direction::Longitude, this, rules))
{
    connect(latitude, &Angle::error, this, &Coordinate::error);
    connect(longitude, &Angle::error, this, &Coordinate::error);
}

QString Coordinate::altitudeMessage()
{
    return tr("Altitude must be a number");
}

// Takes any finite number, negative ones included; the rules' decimal comma is not applied to it.
bool Coordinate::setAlt(const QVariant &value)
{
    const auto a = typedNumber(value);
    if (!a) {
        emit error(altitudeMessage());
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
    // All three values are checked before the first is stored, so a bad altitude cannot leave a
    // new latitude beside an old height.
    if (!std::isfinite(lat) || !std::isfinite(lon) || !std::isfinite(alt) || std::abs(lat) > 90 || std::abs(lon) > 180) {
        emit error(tr("The position is out of range"));
        return false;
    }
    latitude->setDecimal(lat);
    longitude->setDecimal(lon);
    return setAlt(alt);
}

} // namespace models::position
