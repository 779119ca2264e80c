#include <models/gnss/Nmea.h>

#include <QDate>

#include <algorithm>
#include <cmath>

namespace models::gnss::Nmea {

namespace {

// Longer than any sentence a receiver sends; bounds the work on a long line.
constexpr qsizetype maxSentence = 160;

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

bool isAddress(QStringView address)
{
    if (address.size() != 5)
        return false;
    for (QChar c : address)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

// A short whole number within a range.
bool bounded(const QString &text, int low, int high, int *out)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return false;
    *out = value;
    return true;
}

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

QString field(const Sentence &s, int i) { return s.fields.value(i); }

} // namespace

QList<Sentence> sentences(QStringView line, Checksum checksum)
{
    while (!line.isEmpty() && (line.back() == u'\n' || line.back() == u'\r' || line.back() == u' '))
        line.chop(1);
    QList<Sentence> out;
    qsizetype at = 0;
    while ((at = line.indexOf(u'$', at)) >= 0) {
        // The body runs to the '*'; another '$' first means this one was noise.
        quint8 sum = 0;
        qsizetype end = at + 1;
        bool printable = true;
        for (; end < line.size() && end - at <= maxSentence; ++end) {
            const QChar c = line.at(end);
            if (c == u'*' || c == u'$')
                break;
            if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
                printable = false;
                break;
            }
            sum ^= quint8(c.unicode());
        }
        const bool unsummed = checksum == Checksum::Optional && printable && end == line.size();
        const bool starred = printable && end < line.size() && line.at(end) == u'*';
        if (!unsummed && (!starred || end + 2 >= line.size())) {
            // No checksum here: go on from the next character, or from the '$'
            // that stopped the scan.
            at = (end < line.size() && line.at(end) == u'$') ? end : at + 1;
            continue;
        }
        if (!unsummed) {
            const int high = hexValue(line.at(end + 1));
            const int low = hexValue(line.at(end + 2));
            if (high < 0 || low < 0 || quint8(high * 16 + low) != sum) {
                at += 1;
                continue;
            }
        }
        const QStringView body = line.mid(at + 1, end - at - 1);
        at = end + 3;
        const QList<QStringView> parts = body.split(u',');
        const QStringView address = parts.first();
        if (!isAddress(address) || address.startsWith(u'P'))
            continue;
        Sentence s;
        s.talker = address.left(2).toString();
        s.type = address.mid(2).toString();
        s.checked = !unsummed;
        s.fields.reserve(parts.size() - 1);
        for (qsizetype i = 1; i < parts.size(); ++i)
            s.fields.append(parts.at(i).trimmed().toString());
        out.append(std::move(s));
    }
    return out;
}

Line::Line(const QString &text) : sentences(Nmea::sentences(text, Checksum::Optional)) {}

std::optional<double> number(QStringView field)
{
    if (field.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = field.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> whole(QStringView field)
{
    bool ok = false;
    const int v = field.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<double> latitude(QStringView field, QStringView hemisphere)
{
    return angle(field, hemisphere, 90, u'N', u'S');
}

std::optional<double> longitude(QStringView field, QStringView hemisphere)
{
    return angle(field, hemisphere, 180, u'E', u'W');
}

std::optional<TimeOfDay> timeOfDay(QStringView field)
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
    return TimeOfDay{(h * 3600 + m * 60) * qint64(1000) + qint64(std::llround(*s * 1000)), field.mid(6, 3).toString()};
}

namespace {

// Time, position, satellites, HDOP and height lead both GGA and GNS; the
// separation, the age of the corrections and the station follow at their own
// places.
void readPosition(const Sentence &s, Position &p, int separationAt, int ageAt)
{
    p.time = timeOfDay(field(s, 0));
    p.lat = latitude(field(s, 1), field(s, 2));
    p.lon = longitude(field(s, 3), field(s, 4));
    p.satellites = whole(field(s, 6));
    p.hdop = number(field(s, 7));
    p.height = number(field(s, 8));
    p.separation = number(field(s, separationAt));
    p.age = number(field(s, ageAt));
    p.station = field(s, ageAt + 1);
}

} // namespace

std::optional<Gga> gga(const Sentence &s)
{
    // time, lat, N, lon, E, quality, satellites, HDOP, altitude, M, separation, M, age, station
    if (s.type != QLatin1String("GGA") || s.fields.size() < 11)
        return std::nullopt;
    Gga g;
    readPosition(s, g, 10, 12);
    g.qualityText = field(s, 5);
    g.quality = whole(g.qualityText);
    return g;
}

std::optional<Rmc> rmc(const Sentence &s)
{
    // time, status, lat, N, lon, E, speed (knots), course, ddmmyy, ...
    if (s.type != QLatin1String("RMC") || s.fields.size() < 9)
        return std::nullopt;
    Rmc r;
    r.time = timeOfDay(field(s, 0));
    r.valid = field(s, 1) == QLatin1String("A");
    r.statusKnown = r.valid || field(s, 1) == QLatin1String("V");
    r.lat = latitude(field(s, 2), field(s, 3));
    r.lon = longitude(field(s, 4), field(s, 5));
    r.knots = number(field(s, 6));
    r.course = number(field(s, 7));
    // ddmmyy; read by hand, as a date format parser costs more than the rest of the sentence.
    const QString date = field(s, 8);
    if (date.size() == 6 && std::all_of(date.cbegin(), date.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        const auto two = [&date](int at) { return QStringView(date).sliced(at, 2).toInt(); };
        r.date = QDate(2000 + two(4), two(2), two(0));
    }
    return r;
}

std::optional<Gsa> gsa(const Sentence &s)
{
    // mode, fix type, twelve numbers, PDOP, HDOP, VDOP and, since NMEA 4.10,
    // the system id.
    if (s.type != QLatin1String("GSA") || s.fields.size() < 2)
        return std::nullopt;
    Gsa g;
    if (!bounded(field(s, 1), 1, 3, &g.fixType))
        g.fixType = 0;
    const qsizetype last = std::min<qsizetype>(14, s.fields.size() - 3);
    for (qsizetype i = 2; i < last; ++i) {
        int n = 0;
        if (bounded(s.fields.at(i), 1, 999, &n))
            g.numbers.append(n);
    }
    if (s.fields.size() >= 17) {
        g.pdop = number(field(s, 14));
        g.hdop = number(field(s, 15));
        g.vdop = number(field(s, 16));
    }
    if (s.fields.size() >= 18) {
        bool ok = false;
        g.systemId = field(s, 17).toInt(&ok, 16);
    }
    return g;
}

std::optional<Gsv> gsv(const Sentence &s)
{
    // total, number, in view, then blocks of id, elevation, azimuth, SNR, and
    // since NMEA 4.10 a signal id at the end.
    const QStringList &f = s.fields;
    Gsv g;
    if (s.type != QLatin1String("GSV") || f.size() < 3 || !bounded(f.at(0), 1, 99, &g.total)
        || !bounded(f.at(1), 1, g.total, &g.index) || !bounded(f.at(2), 0, 999, &g.inView))
        return std::nullopt;
    const qsizetype rest = f.size() - 3;
    qsizetype blocks = rest / 4;
    switch (rest % 4) {
    case 0:
        break;
    case 1:
        g.signal = f.last();
        if (g.signal.size() != 1 || !g.signal.at(0).isLetterOrNumber())
            return std::nullopt;
        break;
    case 3: // a last block without its (empty) SNR field
        ++blocks;
        break;
    default:
        return std::nullopt;
    }
    for (qsizetype b = 0; b < blocks; ++b) {
        const qsizetype at = 3 + 4 * b;
        const QString &id = f.at(at);
        if (id.isEmpty())
            continue; // padding of a short last sentence
        Gsv::Satellite sat;
        if (!bounded(id, 1, 999, &sat.number))
            return std::nullopt;
        sat.id = id;
        const QString &el = f.at(at + 1);
        const QString &az = f.at(at + 2);
        const QString snr = at + 3 < f.size() - (g.signal.isEmpty() ? 0 : 1) ? f.at(at + 3) : QString();
        int value = 0;
        if (!el.isEmpty()) {
            if (!bounded(el, -90, 90, &value))
                return std::nullopt;
            sat.elevation = value;
        }
        if (!az.isEmpty()) {
            if (!bounded(az, 0, 360, &value))
                return std::nullopt;
            sat.azimuth = value % 360;
        }
        if (!snr.isEmpty()) {
            if (!bounded(snr, 0, 99, &value))
                return std::nullopt;
            sat.snr = value;
        }
        g.satellites.append(sat);
    }
    return g;
}

std::optional<Gst> gst(const Sentence &s)
{
    // time, RMS, semi-major, semi-minor, orientation, sigma lat, sigma lon, sigma altitude
    if (s.type != QLatin1String("GST") || s.fields.size() < 8)
        return std::nullopt;
    Gst g;
    g.time = timeOfDay(field(s, 0));
    g.rms = number(field(s, 1));
    g.sigmaLat = number(field(s, 5));
    g.sigmaLon = number(field(s, 6));
    g.sigmaHeight = number(field(s, 7));
    return g;
}

std::optional<Gns> gns(const Sentence &s)
{
    // time, lat, N, lon, E, modes, satellites, HDOP, altitude, separation, age, station
    if (s.type != QLatin1String("GNS") || s.fields.size() < 10)
        return std::nullopt;
    Gns g;
    readPosition(s, g, 9, 10);
    g.modes = field(s, 5);
    g.fix = std::any_of(g.modes.cbegin(), g.modes.cend(), [](QChar c) { return c != u'N'; });
    return g;
}

} // namespace models::gnss::Nmea
