/*
 * Turns decoded NMEA sentences into named quantities and writes them as text into the param nodes
 * that ask for them. take() passes a line's sentences to handle(), which stores typed values with
 * their time of arrival through set(); publish() later formats them with shownValue(). Storing
 * goes on with no view active, while publishing a line waits for one unless live is set. GSA and
 * GSV also feed tables of satellites, from which updateGdop() and updateInView() derive two
 * further quantities. Ages are measured on one clock.
 */
#include <models/gnss/NmeaMeasurements.h>
#include <models/engine/Family.h>
#include <models/gnss/Angle.h>
#include <models/gnss/FixQuality.h>
#include <models/gnss/Nmea.h>
#include <models/gnss/NmeaStream.h>
#include <models/core/Figures.h>
#include <models/core/LanguageWatch.h>

#include <QDate>

#include <array>
#include <cmath>
#include <numbers>

namespace models {

namespace Nmea = gnss::Nmea;

namespace {

// A nautical mile over an hour's seconds, about 0.5144: 10 knots are stored as 5.144 and shown as
// 5.14.
constexpr double knot = 1852.0 / 3600.0; // m/s

// Decimals of each numeric quantity unless its param says otherwise.
int defaultDecimals(const QString &quantity)
{
    static const QHash<QString, int> decimals = {
        {QStringLiteral("height"), 3}, {QStringLiteral("age"), 1},        {QStringLiteral("rms"), 3},
        {QStringLiteral("hrms"), 3},   {QStringLiteral("vrms"), 3},       {QStringLiteral("latSigma"), 3},
        {QStringLiteral("lonSigma"), 3}, {QStringLiteral("heightSigma"), 3}, {QStringLiteral("pdop"), 2},
        {QStringLiteral("hdop"), 2},   {QStringLiteral("vdop"), 2},       {QStringLiteral("gdop"), 2},
        {QStringLiteral("azimuth"), 1}, {QStringLiteral("velocity"), 2},  {QStringLiteral("heading"), 1},
        {QStringLiteral("airTemperature"), 1}, {QStringLiteral("humidity"), 1}, {QStringLiteral("pressure"), 1},
    };
    return decimals.value(quantity, 0);
}

// Time of day as shown: "hh:mm:ss" and the fraction the receiver wrote.
QVariant clockOf(const std::optional<Nmea::TimeOfDay> &t)
{
    if (!t)
        return {};
    // Only whole seconds come from ms; the fraction stays as the receiver wrote it. 45319250 ms
    // gives 45319 s: hour 12, minute 755 % 60 = 35, second 19.
    const qint64 s = t->ms / 1000;
    return QStringList{QStringLiteral("%1:%2:%3")
                           .arg(s / 3600 % 24, 2, 10, QLatin1Char('0'))
                           .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                           .arg(s % 60, 2, 10, QLatin1Char('0')),
                       t->fraction};
}

std::optional<double> scaled(const std::optional<double> &v, double factor)
{
    return v ? std::optional<double>(*v * factor) : std::nullopt;
}

// NMEA 4.10 system ids: 1 GPS, 2 GLONASS, 3 Galileo, 4 BeiDou, 5 QZSS, 6 NavIC.
int systemOfTalker(const QString &talker)
{
    // The combined talker "GN" is not listed and gives 0, which makes handle() fall back on the
    // satellite's number.
    static const QHash<QString, int> systems = {
        {QStringLiteral("GP"), 1}, {QStringLiteral("GL"), 2}, {QStringLiteral("GA"), 3}, {QStringLiteral("GB"), 4},
        {QStringLiteral("BD"), 4}, {QStringLiteral("GQ"), 5}, {QStringLiteral("QZ"), 5}, {QStringLiteral("GI"), 6},
    };
    return systems.value(talker, 0);
}

// A combined (GN) sentence of an older receiver names no system: the numbering tells.
int systemOfNumber(int prn)
{
    if (prn >= 1 && prn <= 32)
        return 1;
    if (prn >= 65 && prn <= 96)
        return 2;
    return 0;
}

// Systems reuse numbers, so the key holds both: GPS 5 is 1005, Galileo 5 is 3005. Keys stay
// distinct while numbers are below 1000.
qint64 skyKey(int system, int prn) { return qint64(system) * 1000 + prn; }

// Inverse of a symmetric positive 4 x 4 matrix by Gauss-Jordan elimination; false
// when the geometry gives no solution.
bool invert(std::array<std::array<double, 4>, 4> &m)
{
    // inv starts as the identity and goes through the same row operations as m, so it holds the
    // inverse once m has become the identity. After a false return m is left partly reduced and
    // must not be used.
    std::array<std::array<double, 4>, 4> inv{};
    for (int i = 0; i < 4; ++i)
        inv[i][i] = 1;
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        if (std::fabs(m[pivot][col]) < 1e-9)
            return false;
        std::swap(m[pivot], m[col]);
        std::swap(inv[pivot], inv[col]);
        const double d = m[col][col];
        for (int c = 0; c < 4; ++c) {
            m[col][c] /= d;
            inv[col][c] /= d;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            // Kept aside because the loop overwrites m[r][col]. Rows above the pivot are cleared
            // as well as those below, so no back substitution is needed.
            const double f = m[r][col];
            for (int c = 0; c < 4; ++c) {
                m[r][c] -= f * m[col][c];
                inv[r][c] -= f * inv[col][c];
            }
        }
    }
    m = inv;
    return true;
}

} // namespace

NmeaMeasurements::NmeaMeasurements(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : Node(this, parent)
{
    // The params exist as children only after fill(), so it must come before the search. Their
    // settings are copied into shown here; later changes to them on the node have no effect.
    fill(json, context);
    for (Node *node : findChildren<Node *>()) {
        const QString quantity = node->value(QStringLiteral("nmea")).toString();
        if (quantity.isEmpty())
            continue;
        const QVariant decimals = node->value(QStringLiteral("decimals"));
        shown.append({node, quantity, node->value(QStringLiteral("sensor")).toBool(),
                      decimals.isValid() ? decimals.toInt() : defaultDecimals(quantity),
                      node->value(QStringLiteral("fraction")).toBool()});
    }
    staleMs = json.value(QStringLiteral("@staleMs")).toInt(staleMs);
    expireAll = json.value(QStringLiteral("@expire")).toBool();
    live = json.value(QStringLiteral("@live")).toBool();
    clock.start();
    ageing.setInterval(1000);
    connect(&ageing, &QTimer::timeout, this, &NmeaMeasurements::tick);
    // The immediate tick() fills a newly opened view from the stored values instead of leaving it
    // to wait for the first timeout.
    connect(this, &Node::activated, this, [this] {
        ageing.start();
        tick();
    });
    connect(this, &Node::idled, &ageing, &QTimer::stop);
    if (family) {
        connect(NmeaStream::of(family), &NmeaStream::lineDecoded, this, &NmeaMeasurements::take);
        connect(family, &Family::ended, this, &NmeaMeasurements::clear);
    }
    // Sensor names are shown from their labels, which the tree translates
    // again after the language change has been announced.
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, [this] { QTimer::singleShot(0, this, &NmeaMeasurements::publish); });
}

QObject *NmeaMeasurements::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new NmeaMeasurements(json, parent, context, Family::of(parent));
}

void NmeaMeasurements::set(const QString &quantity, const QVariant &value)
{
    // An empty field blanks the quantity at the next publish() rather than leaving the old value
    // to go stale. A repeated value is stamped anew, which keeps it from ageing.
    if (!value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        values.remove(quantity);
    else
        values.insert(quantity, {value, clock.elapsed()});
}

bool NmeaMeasurements::current(const QString &quantity, bool sensor) const
{
    const auto at = values.constFind(quantity);
    if (at == values.cend())
        return false;
    // Age counts only for sensors or with expireAll; other values stand until replaced or removed.
    // An age of exactly staleMs still passes.
    return !(sensor || expireAll) || clock.elapsed() - at->at <= staleMs;
}

void NmeaMeasurements::take(const Nmea::Line &line)
{
    for (const Nmea::Sentence &s : line.sentences)
        handle(s);
    if (!line.sentences.isEmpty() && (live || isActive()))
        publish();
}

// Where several sentences carry a quantity, such as time or azimuth, the latest to arrive wins;
// only fixMode has a rank, GSA before RMC.
void NmeaMeasurements::handle(const Nmea::Sentence &s)
{
    const qint64 now = clock.elapsed();
    if (const auto g = Nmea::gga(s); g && s.fields.size() >= 14) {
        set(QStringLiteral("time"), clockOf(g->time));
        const QString solution = g->quality ? gnss::FixQuality::name(*g->quality) : QString();
        set(QStringLiteral("solution"), solution.isEmpty() ? g->qualityText : solution);
        set(QStringLiteral("sats"), g->satellites ? QString::number(*g->satellites) : QString());
        set(QStringLiteral("hdop"), g->hdop);
        // An unreadable quality is not equal to 0, so it takes the other branch: the position is
        // stored but does not count as a fix. solutionAge is not among the removed quantities, so
        // the age of the last fix goes on counting.
        if (g->quality == 0) {
            // The receiver has no position: nothing of one is shown.
            for (const char *q : {"lat", "lon", "height", "age", "refId", "station"})
                values.remove(QLatin1String(q));
        } else {
            set(QStringLiteral("lat"), g->lat);
            set(QStringLiteral("lon"), g->lon);
            set(QStringLiteral("height"), g->height);
            set(QStringLiteral("age"), g->age);
            const std::optional<int> ref = Nmea::whole(g->station);
            set(QStringLiteral("refId"), ref ? QString::number(*ref) : QString());
            set(QStringLiteral("station"), g->station);
            if (g->quality.value_or(0) > 0) {
                lastFixAt = now;
                set(QStringLiteral("solutionAge"), QStringLiteral("0"));
            }
        }
    } else if (const auto g = Nmea::gst(s)) {
        set(QStringLiteral("rms"), g->rms);
        // The horizontal error from the latitude and longitude deviations; the
        // vertical one is the altitude's.
        set(QStringLiteral("hrms"), g->sigmaLat && g->sigmaLon ? std::optional<double>(std::hypot(*g->sigmaLat, *g->sigmaLon))
                                                               : std::nullopt);
        set(QStringLiteral("vrms"), g->sigmaHeight);
        set(QStringLiteral("latSigma"), g->sigmaLat);
        set(QStringLiteral("lonSigma"), g->sigmaLon);
        set(QStringLiteral("heightSigma"), g->sigmaHeight);
    } else if (const auto g = Nmea::gsa(s); g && s.fields.size() >= 17) {
        set(QStringLiteral("pdop"), g->pdop);
        set(QStringLiteral("hdop"), g->hdop);
        set(QStringLiteral("vdop"), g->vdop);
        const int mode = g->fixType;
        set(QStringLiteral("fixMode"), mode == 3 ? tr("3D") : mode == 2 ? tr("2D") : mode == 1 ? tr("No fix") : QString());
        gsaAt = now;
        // A system id in the sentence wins over the talker. If neither names a system, the numbers
        // are split by range: 5, 12 and 70 give system 1 the list 5, 12 and system 2 the list 70.
        const int system = g->systemId ? g->systemId : systemOfTalker(s.talker);
        QHash<int, QList<int>> numbers;
        for (int prn : g->numbers)
            numbers[system ? system : systemOfNumber(prn)].append(prn);
        for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
            used.insert(it.key(), {it.value(), now});
        updateGdop();
    } else if (const auto g = Nmea::gsv(s)) {
        const int system = systemOfTalker(s.talker);
        // Each signal has its own GSV cycle and count, so both talker and signal are in the key.
        // The parts of a cycle repeat the count, which merely refreshes its time.
        inView.insert(s.talker + u'/' + g->signal, {g->inView, now});
        for (const Nmea::Gsv::Satellite &sat : g->satellites)
            if (sat.elevation && sat.azimuth)
                sky.insert(skyKey(system ? system : systemOfNumber(sat.number), sat.number),
                           {double(*sat.elevation), double(*sat.azimuth), now});
        updateInView();
    } else if (const auto r = Nmea::rmc(s)) {
        set(QStringLiteral("time"), clockOf(r->time));
        // An invalid fix has no speed to show.
        set(QStringLiteral("velocity"), r->valid ? scaled(r->knots, knot) : std::nullopt);
        set(QStringLiteral("azimuth"), r->course);
        if (r->date.isValid())
            set(QStringLiteral("date"), r->date);
        // A GSA of the last 2 s keeps its finer 2D or 3D. A gsaAt of -1 means that none has come
        // since the start or clear().
        if (gsaAt < 0 || now - gsaAt > 2000) {
            // Without GSA the fix's validity is all the receiver tells.
            set(QStringLiteral("fixMode"), r->valid ? tr("Valid") : tr("Not valid"));
        }
    } else if (s.type == QLatin1String("VTG") && s.fields.size() >= 7) {
        set(QStringLiteral("azimuth"), Nmea::number(s.fields.at(0)));
        // Field 8 is the mode and may be absent; value() then gives an empty string and the speed
        // counts as valid. Field 6 is in km/h, so 36 becomes 10 m/s.
        const bool valid = s.fields.value(8) != QLatin1String("N");
        set(QStringLiteral("velocity"), valid ? scaled(Nmea::number(s.fields.at(6)), 1000.0 / 3600.0) : std::nullopt);
    } else if (s.type == QLatin1String("ZDA") && s.fields.size() >= 4) {
        set(QStringLiteral("time"), clockOf(Nmea::timeOfDay(s.fields.at(0))));
        // Fields 1 to 3 are day, month and year. Text that is no number becomes 0, which makes the
        // date invalid; the length test refuses a year such as "24", which would pass as the year
        // 24.
        const QDate date(s.fields.at(3).toInt(), s.fields.at(2).toInt(), s.fields.at(1).toInt());
        if (!s.fields.at(1).isEmpty() && s.fields.at(3).size() == 4 && date.isValid())
            set(QStringLiteral("date"), date);
    } else if (s.type == QLatin1String("HDT") && s.fields.size() >= 1) {
        set(QStringLiteral("heading"), Nmea::number(s.fields.at(0)));
    } else if (s.type == QLatin1String("XDR")) {
        // Quadruples of transducer type, value, unit and name.
        const QStringList &f = s.fields;
        // A last quadruple without its name is still read, as the test needs only type, value and
        // unit. Both pressure units end in hectopascals: 1.01325 bar times 1000 and 101325 Pa
        // times 0.01 give 1013.25.
        for (int i = 0; i + 2 < f.size(); i += 4) {
            const QString kind = f.at(i), unit = f.at(i + 2);
            const std::optional<double> v = Nmea::number(f.at(i + 1));
            if (kind == QLatin1String("C") && unit == QLatin1String("C"))
                set(QStringLiteral("airTemperature"), v);
            else if (kind == QLatin1String("H") && unit == QLatin1String("P"))
                set(QStringLiteral("humidity"), v);
            else if (kind == QLatin1String("P") && unit == QLatin1String("B"))
                set(QStringLiteral("pressure"), scaled(v, 1000.0));
            else if (kind == QLatin1String("P") && unit == QLatin1String("P"))
                set(QStringLiteral("pressure"), scaled(v, 0.01));
        }
    }
}

void NmeaMeasurements::tick()
{
    const qint64 now = clock.elapsed();
    if (expireAll)
        values.removeIf([&](const auto &v) { return now - v.value().at > staleMs; });
    // Coming after the expiry, this restores solutionAge even if it was just removed, so the age
    // of a lost fix keeps growing. Before the first fix lastFixAt is -1 and no age is set.
    if (lastFixAt >= 0)
        set(QStringLiteral("solutionAge"), QString::number((now - lastFixAt) / 1000));
    updateInView();
    publish();
}

void NmeaMeasurements::updateInView()
{
    // Per system the largest count of its signals: a satellite tracked on two
    // signals is one satellite.
    const qint64 now = clock.elapsed();
    QHash<QString, int> perTalker;
    for (auto it = inView.begin(); it != inView.end();) {
        if (now - it->second > staleMs) {
            it = inView.erase(it);
            continue;
        }
        // With 11 under "GP/1", 8 under "GP/8" and 9 under "GA/7", perTalker holds 11 and 9, and
        // the total is 20.
        const QString talker = it.key().section(u'/', 0, 0);
        perTalker[talker] = std::max(perTalker.value(talker), it->first);
        ++it;
    }
    int total = 0;
    for (int n : std::as_const(perTalker))
        total += n;
    set(QStringLiteral("inView"), perTalker.isEmpty() ? QString() : QString::number(total));
}

void NmeaMeasurements::updateGdop()
{
    // The stream gives no GDOP: the time part comes from the geometry of the
    // satellites in use, with one receiver clock.
    const qint64 now = clock.elapsed();
    // Passing true applies the age limit whatever expireAll says, so an old PDOP is not mixed with
    // fresh geometry.
    const bool havePdop = current(QStringLiteral("pdop"), true);
    const double pdop = havePdop ? values.value(QStringLiteral("pdop")).value.toDouble() : 0;
    std::array<std::array<double, 4>, 4> normal{};
    int n = 0;
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        if (now - it->second > staleMs)
            continue;
        for (int prn : it->first) {
            const auto s = sky.constFind(skyKey(it.key(), prn));
            if (s == sky.cend() || now - s->at > staleMs)
                continue;
            const double el = s->elevation * std::numbers::pi / 180, az = s->azimuth * std::numbers::pi / 180;
            // The negated east, north and up parts of the unit vector towards the satellite, and 1
            // for the clock; one at the zenith gives 0, 0, -1, 1. Only the sums of products are
            // needed, so no row is kept.
            const double g[4] = {-std::cos(el) * std::sin(az), -std::cos(el) * std::cos(az), -std::sin(el), 1.0};
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    normal[r][c] += g[r] * g[c];
            ++n;
        }
    }
    std::optional<double> gdop;
    // Three coordinates and the clock are four unknowns, so fewer than four satellites give no
    // solution. normal is the inverse only after invert() returned true.
    if (n >= 4 && invert(normal)) {
        const double tdop2 = normal[3][3];
        // The inverse's diagonal holds the squared dilutions of east, north, up and time. The
        // receiver's own PDOP is preferred: 1.5 with a time part of 0.64 gives sqrt(2.25 + 0.64) =
        // 1.7.
        const double pdop2 = havePdop ? pdop * pdop : normal[0][0] + normal[1][1] + normal[2][2];
        if (tdop2 >= 0 && pdop2 >= 0)
            gdop = std::sqrt(pdop2 + tdop2);
    }
    set(QStringLiteral("gdop"), gdop);
}

QString NmeaMeasurements::shownValue(const Shown &s) const
{
    if (!current(s.quantity, s.sensor))
        return {};
    const QVariant v = values.value(s.quantity).value;
    if (s.quantity == QLatin1String("lat") || s.quantity == QLatin1String("lon")) {
        const double degrees = v.toDouble();
        const bool negative = std::signbit(degrees);
        const char *hemisphere = s.quantity == QLatin1String("lat") ? (negative ? "S" : "N") : (negative ? "W" : "E");
        return gnss::Angle::text(degrees, 5, QLatin1String(hemisphere));
    }
    switch (v.typeId()) {
    case QMetaType::Double: return figures::decimal(v.toDouble(), s.decimals);
    case QMetaType::QDate: return figures::date(v.toDate());
    case QMetaType::QStringList: {
        // The pair made by clockOf(): clock text, then fraction. A 0 is put before a fraction such
        // as ".25" to make it a full number for deviceDecimal(), and mid(1) takes it off again.
        const QStringList parts = v.toStringList();
        if (!s.fraction || parts.value(1).isEmpty())
            return parts.value(0);
        // The receiver's digits of the second after the language's decimal mark.
        return parts.value(0) + figures::deviceDecimal(u'0' + parts.value(1)).mid(1);
    }
    default: return v.toString();
    }
}

void NmeaMeasurements::publish()
{
    for (const Shown &s : std::as_const(shown)) {
        const QString value = shownValue(s);
        if (s.param->value(QStringLiteral("value")).toString() != value)
            s.param->insert(QStringLiteral("value"), value);
        if (s.sensor) {
            const QString name = current(s.quantity, true) ? s.param->value(QStringLiteral("label")).toString() : QString();
            if (s.param->value(QStringLiteral("name")).toString() != name)
                s.param->insert(QStringLiteral("name"), name);
        }
    }
}

void NmeaMeasurements::clear()
{
    values.clear();
    // -1 stands for never, since 0 is a possible time on the clock. The publish() below runs even
    // with no view active, so the next one finds no old values.
    lastFixAt = -1;
    gsaAt = -1;
    used.clear();
    sky.clear();
    inView.clear();
    publish();
}

} // namespace models
