#include <models/position/Fix.h>

#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace models::position {

namespace {

constexpr qint64 dayMs = 24 * 3600 * 1000;

std::optional<double> number(QStringView field)
{
    if (field.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(field, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// "ddmm.mmmm" (or "dddmm.mmmm") and a hemisphere letter, as signed degrees.
std::optional<double> angle(QStringView field, QStringView hemisphere, int limit, QChar positive, QChar negative)
{
    const auto v = number(field);
    if (!v || *v < 0 || hemisphere.size() != 1)
        return std::nullopt;
    const double degrees = std::floor(*v / 100);
    const double minutes = *v - degrees * 100;
    if (minutes >= 60)
        return std::nullopt;
    const double value = degrees + minutes / 60;
    if (value > limit)
        return std::nullopt;
    if (hemisphere[0] == positive)
        return value;
    if (hemisphere[0] == negative)
        return -value;
    return std::nullopt;
}

// "hhmmss" with optional fractions, as milliseconds of the day.
std::optional<qint64> timeOfDay(QStringView field)
{
    if (field.size() < 6)
        return std::nullopt;
    for (int i = 0; i < 6; ++i)
        if (!field[i].isDigit())
            return std::nullopt;
    const int h = field.mid(0, 2).toInt(), m = field.mid(2, 2).toInt();
    const auto s = number(field.mid(4));
    if (h > 23 || m > 59 || !s || *s < 0 || *s >= 61) // 60.x is a leap second
        return std::nullopt;
    return (h * 3600 + m * 60) * qint64(1000) + qint64(std::llround(*s * 1000));
}

} // namespace

std::optional<QStringView> sentenceBody(QStringView line)
{
    if (!line.startsWith(u'$'))
        return std::nullopt;
    QStringView rest = line.mid(1);
    const qsizetype star = rest.indexOf(u'*');
    if (star < 0) {
        while (!rest.isEmpty() && (rest.back() == u'\r' || rest.back() == u' '))
            rest.chop(1);
        return rest;
    }
    // Whatever follows the checksum (a receiver's binary frames) is not the sentence's.
    const QStringView body = rest.left(star);
    bool ok = false;
    const uint expected = rest.mid(star + 1, 2).toUInt(&ok, 16);
    if (!ok || rest.size() < star + 3)
        return std::nullopt;
    uint actual = 0;
    for (QChar c : body) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return std::nullopt;
        actual ^= c.unicode();
    }
    if (actual != expected)
        return std::nullopt;
    return body;
}

std::optional<Fix> FixReader::take(QStringView line)
{
    // A receiver may put binary frames before a sentence on the same line.
    qsizetype start = -1;
    for (const char *kind : {"GGA,", "RMC,"}) {
        const qsizetype at = line.lastIndexOf(QLatin1String(kind));
        if (at >= 3 && line[at - 3] == u'$') {
            start = at - 3;
            break;
        }
    }
    if (start < 0)
        return std::nullopt;
    const auto body = sentenceBody(line.mid(start));
    if (!body)
        return std::nullopt;
    const QStringView type = body->mid(2, 4);
    const QList<QStringView> f = body->split(u',');

    if (type == QLatin1String("RMC,")) {
        // $--RMC,time,status,lat,N,lon,E,speed,course,ddmmyy,...
        if (f.size() < 10 || f[9].size() != 6)
            return std::nullopt;
        const QDate date = QDate::fromString(f[9].toString(), QStringLiteral("ddMMyy"));
        const auto time = timeOfDay(f[1]);
        if (!date.isValid() || !time)
            return std::nullopt;
        // Two-digit years: this century, as every receiver on the market means.
        rmcDate = date.addYears(date.year() < 2000 ? 100 : 0);
        rmcMs = QDateTime(rmcDate, QTime(0, 0), QTimeZone::UTC).toMSecsSinceEpoch() + *time;
        return std::nullopt;
    }
    if (type != QLatin1String("GGA,"))
        return std::nullopt;

    // $--GGA,time,lat,N,lon,E,quality,sats,hdop,alt,M,sep,M,age,station
    if (f.size() < 12)
        return std::nullopt;
    const auto time = timeOfDay(f[1]);
    const auto lat = angle(f[2], f[3], 90, u'N', u'S');
    const auto lon = angle(f[4], f[5], 180, u'E', u'W');
    bool qualityOk = false;
    const int quality = f[6].toInt(&qualityOk);
    const auto height = number(f[9]);
    if (!time || !lat || !lon || !qualityOk || quality < 1 || quality > 8 || !height)
        return std::nullopt;

    // The day whose midnight lies nearest: a GGA just after midnight follows an
    // RMC of the day before.
    const QDateTime now = clock();
    const QDate day = rmcDate.isValid() ? rmcDate : now.date();
    const qint64 reference = rmcDate.isValid() ? rmcMs : now.toMSecsSinceEpoch();
    qint64 utcMs = QDateTime(day, QTime(0, 0), QTimeZone::UTC).toMSecsSinceEpoch() + *time;
    if (utcMs - reference > dayMs / 2)
        utcMs -= dayMs;
    else if (reference - utcMs > dayMs / 2)
        utcMs += dayMs;

    Fix fix;
    fix.utcMs = utcMs;
    fix.lat = *lat;
    fix.lon = *lon;
    fix.height = *height;
    fix.geoidSeparation = number(f[11]).value_or(0);
    fix.quality = quality;
    fix.datedByClock = !rmcDate.isValid();
    return fix;
}

void FixReader::reset()
{
    rmcDate = {};
    rmcMs = 0;
}

} // namespace models::position
