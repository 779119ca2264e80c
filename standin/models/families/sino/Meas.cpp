/*
 * Follows the receiver's NMEA lines and keeps the measurement rows of the tree up to date with
 * them. A line goes through take, which checks it and hands its fields to the handler of its type;
 * the handlers write rows through set, which stamps each value with the time. GSV stores where
 * satellites stand and GSA which are in use, and updateDops joins the two by system and number to
 * work out the GDOP. While a view is active, a timer clears rows that have gone quiet; satellite
 * data is checked for age where it is used.
 */
#include <models/families/sino/Meas.h>
#include <models/families/Family.h>

#include <QDate>
#include <QLocale>
#include <QTime>

#include <array>
#include <cmath>

namespace models {

namespace {

// The longest age of a shown value, and also of the satellite positions, lists in use, counts in
// view and PDOP behind the computed rows.
constexpr qint64 staleMs = 5000;
constexpr double pi = 3.14159265358979323846;

// Each entry is a group and a row in it. bindRows looks all of them up and ends the program if one
// is missing, so this list and the model data must change together.
const char *const rowPaths[] = {
    "position.lat", "position.lon", "position.hgt", "position.positionType", "position.solutionStatus",
    "position.latSigma", "position.lonSigma", "position.hgtSigma", "position.idBase", "position.diffAge",
    "position.solAge", "position.sv", "position.svSolution", "velocity.sum", "dop.gdop", "dop.pdop",
    "clock.time", "clock.date",
};

// The sentence's fields without its checksum, or nothing when the line holds no
// whole sentence: binary data may stand before the '$' of the last sentence.
std::optional<QStringList> fieldsOf(const QString &line)
{
    const qsizetype start = line.lastIndexOf(u'$');
    const qsizetype star = line.lastIndexOf(u'*');
    // Exactly two characters must follow the '*', so a line still carrying its line ending is
    // refused. A line without '*' fails as well, since -1 lies before the '$'.
    if (start < 0 || star < start || star + 3 != line.size())
        return std::nullopt;
    quint8 sum = 0;
    for (qsizetype i = start + 1; i < star; ++i) {
        const QChar c = line.at(i);
        // Beyond printable ASCII the line is damaged or binary; the check also means the cast to 8
        // bits loses nothing.
        if (c.unicode() > 0x7e || c.unicode() < 0x20)
            return std::nullopt;
        sum ^= quint8(c.unicode());
    }
    bool ok = false;
    // `ok` is needed besides the comparison: text that is not hexadecimal converts to 0, which
    // would match a sum of 0.
    if (line.mid(star + 1, 2).toUInt(&ok, 16) != sum || !ok)
        return std::nullopt;
    QStringList fields = line.mid(start + 1, star - start - 1).split(u',');
    // Two characters of talker and three of type; take cuts the address at that place.
    if (fields.first().size() != 5)
        return std::nullopt;
    return fields;
}

// NMEA 4.10 system ids: 1 GPS, 2 GLONASS, 3 Galileo, 4 BeiDou, 5 QZSS, 6 NavIC.
int systemOfTalker(const QString &talker)
{
    static const QHash<QString, int> systems = {
        {QStringLiteral("GP"), 1}, {QStringLiteral("GL"), 2}, {QStringLiteral("GA"), 3}, {QStringLiteral("GB"), 4},
        {QStringLiteral("BD"), 4}, {QStringLiteral("GQ"), 5}, {QStringLiteral("QZ"), 5}, {QStringLiteral("GI"), 6},
    };
    // 0 stands for no single system, as with the combined talker GN; callers then go by the
    // satellite's number.
    return systems.value(talker, 0);
}

// A combined (GN) GSA of an older receiver names no system: the numbering tells.
int systemOfNumber(int prn)
{
    if (prn >= 1 && prn <= 32)
        return 1;
    if (prn >= 65 && prn <= 96)
        return 2;
    return 0;
}

// GSA and GSV must build the same key to meet: satellite 11 of system 3 is 3011. Keys stay
// distinct while numbers are below 1000.
qint64 skyKey(int system, int prn) { return qint64(system) * 1000 + prn; }

std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    // An empty field gives nothing instead of 0, so a missing value clears its row. Infinity and
    // NaN are turned away too.
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// "ddmm.mmmm" with its hemisphere as degrees, minutes and seconds.
QString angle(const QString &text, const QString &hemisphere, int degreeDigits)
{
    const std::optional<double> v = number(text);
    // The place of the point shows that degrees and minutes have their full digits: index 4 for a
    // latitude, 5 for a longitude.
    if (!v || text.indexOf(u'.') != degreeDigits + 2 || hemisphere.isEmpty())
        return {};
    // "3112.3456" with N gives 31 degrees and 12.3456 minutes; the fraction gives 20.736 seconds,
    // shown as 31°12'20.73600" N.
    const int degrees = int(*v / 100);
    const double minutes = *v - degrees * 100;
    if (minutes >= 60)
        return {};
    double seconds = (minutes - int(minutes)) * 60;
    int wholeMinutes = int(minutes);
    int wholeDegrees = degrees;
    // The carry can run through to the degrees: "3059.99999999" leaves 59.9999994 seconds, so the
    // result is 31°00'00.00000".
    if (seconds >= 59.999995) { // rounding would print 60 seconds
        seconds = 0;
        if (++wholeMinutes == 60) {
            wholeMinutes = 0;
            ++wholeDegrees;
        }
    }
    return QStringLiteral("%1\u00B0%2'%3\" %4")
        .arg(wholeDegrees)
        .arg(wholeMinutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 8, 'f', 5, QLatin1Char('0'))
        .arg(hemisphere);
}

QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

// Inverse of a symmetric positive 4 x 4 matrix by Gauss-Jordan elimination; false
// when the geometry gives no solution.
bool invert(std::array<std::array<double, 4>, 4> &m)
{
    // Starts as the identity; each row operation on `m` is repeated here, so when `m` has become
    // the identity this holds the inverse.
    std::array<std::array<double, 4>, 4> inv{};
    for (int i = 0; i < 4; ++i)
        inv[i][i] = 1;
    for (int col = 0; col < 4; ++col) {
        // The largest entry left in the column becomes the pivot, which keeps the division below
        // from magnifying rounding errors.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        // Nearly zero means the rows depend on each other. `m` is then left partly reduced, so the
        // caller must not use it after false.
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

SinoMeas::SinoMeas(QObject *parent) : Node(this, parent)
{
    // All ages are measured on this one running timer, so a change of the system clock does not
    // make values stale.
    elapsed.start();
    clock.setInterval(1000);
    connect(&clock, &QTimer::timeout, this, &SinoMeas::tick);
    connect(this, &Node::activated, this, [this] {
        // What went quiet while no view was active is cleared before it shows.
        tick();
        // A repeated activation must not restart the second in progress.
        if (!clock.isActive())
            clock.start();
    });
    connect(this, &Node::idled, &clock, &QTimer::stop);
}

QObject *SinoMeas::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    auto *meas = new SinoMeas(parent);
    // The rows come from the data, so fill has to run before bindRows looks for them, and both
    // before lines can arrive.
    meas->fill(json, context);
    meas->bindRows();
    if (Family *family = Family::of(parent)) {
        // The stream is followed all the time: a view opened later starts
        // with the latest epoch.
        connect(family, &Family::lineReceived, meas, &SinoMeas::take);
        connect(family, &Family::ended, meas, &SinoMeas::clear);
    }
    return meas;
}

void SinoMeas::bindRows()
{
    for (const char *path : rowPaths) {
        const QStringList parts = QString::fromLatin1(path).split(u'.');
        Node *group = child(parts.at(0));
        Node *row = group ? group->child(parts.at(1)) : nullptr;
        if (!row)
            qFatal("the Sino measurements lack \"%s\"", path);
        // -1 marks a row with nothing to expire; tick passes over it.
        rows.insert(QString::fromLatin1(path), {row, -1});
    }
}

void SinoMeas::set(const QString &path, const QString &value)
{
    // The path must be one bindRows entered: an unknown one would add a row without a node, which
    // is used just below.
    Row &row = rows[path];
    // The time is renewed even when the value is the same, so a steady value does not expire,
    // while the node is written only on a change.
    row.setAt = value.isEmpty() ? -1 : elapsed.elapsed();
    if (row.node->value(QStringLiteral("value")).toString() != value)
        row.node->insert(QStringLiteral("value"), value);
}

void SinoMeas::clear()
{
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        it->setAt = -1;
        it->node->insert(QStringLiteral("value"), QString());
    }
    // The satellite data goes with the rows, so a new connection does not compute from the old
    // one's geometry.
    lastFixAt = -1;
    reportedPdop = -1;
    pdopAt = -1;
    gsaAt = -1;
    used.clear();
    usedAt.clear();
    sky.clear();
    inView.clear();
    clock.stop();
}

void SinoMeas::tick()
{
    const qint64 now = elapsed.elapsed();
    // set changes a row that exists and adds none, so the loop's iterator stays valid.
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (it->setAt >= 0 && now - it->setAt > staleMs)
            set(it.key(), QString());
    // This row counts on after the fix is lost: a fix at 12000 ms seen at 19500 ms gives 7
    // seconds.
    if (lastFixAt >= 0)
        set(QStringLiteral("position.solAge"), QString::number((now - lastFixAt) / 1000));
}

void SinoMeas::take(const QString &line)
{
    const std::optional<QStringList> fields = fieldsOf(line);
    if (!fields)
        return;
    const QString address = fields->first();
    if (address.startsWith(u'P'))
        return; // a maker's own sentence
    const QString talker = address.left(2);
    const QString type = address.mid(2);
    // The size tests are what lets the handlers index their fields without checking: GGA reads up
    // to field 14, so it needs 15.
    if (type == QLatin1String("GGA") && fields->size() >= 15)
        gga(*fields);
    else if (type == QLatin1String("RMC") && fields->size() >= 10)
        rmc(*fields);
    else if (type == QLatin1String("GSA") && fields->size() >= 18)
        gsa(talker, *fields);
    else if (type == QLatin1String("GST") && fields->size() >= 9)
        gst(*fields);
    else if (type == QLatin1String("GSV") && fields->size() >= 4)
        gsv(talker, *fields);
}

void SinoMeas::gga(const QStringList &f)
{
    static const char *const qualities[] = {
        QT_TR_NOOP("No fix"), QT_TR_NOOP("Single"), QT_TR_NOOP("Differential"), QT_TR_NOOP("PPS"),
        QT_TR_NOOP("RTK fixed"), QT_TR_NOOP("RTK float"), QT_TR_NOOP("Dead reckoning"), QT_TR_NOOP("Manual"),
        QT_TR_NOOP("Simulation"),
    };
    bool ok = false;
    const int quality = f.at(6).toInt(&ok);
    // Keeps the index within the nine names; a sentence with another quality changes no row.
    if (!ok || quality < 0 || quality > 8)
        return;
    set(QStringLiteral("position.positionType"), tr(qualities[quality]));
    if (quality == 0) {
        // The receiver has no position: nothing of one is shown.
        for (const char *path : {"position.lat", "position.lon", "position.hgt", "position.diffAge", "position.idBase"})
            set(QLatin1String(path), QString());
    } else {
        set(QStringLiteral("position.lat"), angle(f.at(2), f.at(3), 2));
        set(QStringLiteral("position.lon"), angle(f.at(4), f.at(5), 3));
        const std::optional<double> height = number(f.at(9));
        set(QStringLiteral("position.hgt"), height ? fixed(*height, 3) : QString());
        const std::optional<double> age = number(f.at(13));
        set(QStringLiteral("position.diffAge"), age ? fixed(*age, 1) : QString());
        set(QStringLiteral("position.idBase"), f.at(14));
        // Only a sentence with a position sets this, so without one the age keeps growing from the
        // last fix.
        lastFixAt = elapsed.elapsed();
        set(QStringLiteral("position.solAge"), QStringLiteral("0"));
    }
    const int count = f.at(7).toInt(&ok);
    set(QStringLiteral("position.svSolution"), ok ? QString::number(count) : QString());
    // Whole seconds are parsed and up to two decimals are put back as text: "123519.25" becomes
    // 12:35:19.25.
    const QTime time = QTime::fromString(f.at(1).left(6), QStringLiteral("hhmmss"));
    if (time.isValid())
        set(QStringLiteral("clock.time"), time.toString(QStringLiteral("HH:mm:ss")) + f.at(1).mid(6, 3));
}

void SinoMeas::rmc(const QStringList &f)
{
    // Knots become metres per second, so 10 knots show as 5.144. The speed is shown only when the
    // sentence is marked valid.
    const std::optional<double> knots = number(f.at(7));
    set(QStringLiteral("velocity.sum"), knots && f.at(2) == QLatin1String("A") ? fixed(*knots * 1852.0 / 3600.0, 3)
                                                                              : QString());
    // Qt reads a two-digit year as 19yy, so 24 arrives as 1924 and the added century makes it
    // 2024.
    const QDate date = QDate::fromString(f.at(9), QStringLiteral("ddMMyy")).addYears(100);
    if (date.isValid())
        set(QStringLiteral("clock.date"), date.toString(QStringLiteral("yyyy-MM-dd")));
    // GSA tells 2D from 3D, so RMC writes this row only when no GSA came in the last 2 seconds.
    if (gsaAt < 0 || elapsed.elapsed() - gsaAt > 2000) {
        // Without GSA the fix's validity is all the receiver tells.
        set(QStringLiteral("position.solutionStatus"), f.at(2) == QLatin1String("A") ? tr("Valid") : tr("Not valid"));
    }
}

void SinoMeas::gsa(const QString &talker, const QStringList &f)
{
    const int mode = f.at(2).toInt();
    const QString status = mode == 3 ? tr("3D") : mode == 2 ? tr("2D") : mode == 1 ? tr("No fix") : QString();
    set(QStringLiteral("position.solutionStatus"), status);
    gsaAt = elapsed.elapsed();
    // The system is taken from the sentence's own field if it has one, then from the talker, and
    // at last from each satellite's number.
    int system = f.size() >= 19 ? f.at(18).toInt() : 0;
    if (system == 0)
        system = systemOfTalker(talker);
    // Grouped first, because one combined sentence can list satellites of several systems.
    QHash<int, QList<int>> numbers;
    for (int i = 3; i <= 14; ++i) {
        bool ok = false;
        const int prn = f.at(i).toInt(&ok);
        if (ok && prn > 0)
            numbers[system ? system : systemOfNumber(prn)].append(prn);
    }
    const qint64 now = elapsed.elapsed();
    for (auto it = numbers.begin(); it != numbers.end(); ++it) {
        // The new list replaces the system's old one. A system without satellites here keeps its
        // old list until that is too old to use.
        used.insert(it.key(), it.value());
        usedAt.insert(it.key(), now);
    }
    if (const std::optional<double> pdop = number(f.at(15))) {
        reportedPdop = *pdop;
        pdopAt = now;
    }
    updateDops();
}

void SinoMeas::gst(const QStringList &f)
{
    const std::optional<double> lat = number(f.at(6));
    const std::optional<double> lon = number(f.at(7));
    const std::optional<double> hgt = number(f.at(8));
    set(QStringLiteral("position.latSigma"), lat ? fixed(*lat, 3) : QString());
    set(QStringLiteral("position.lonSigma"), lon ? fixed(*lon, 3) : QString());
    set(QStringLiteral("position.hgtSigma"), hgt ? fixed(*hgt, 3) : QString());
}

void SinoMeas::gsv(const QString &talker, const QStringList &f)
{
    const int system = systemOfTalker(talker);
    // Four leading fields, then four per satellite: 21 fields make 4 satellites with one left
    // over, the signal's id.
    const qsizetype satellites = (f.size() - 4) / 4;
    // NMEA 4.10 ends the sentence with the signal's id; each signal has its cycle.
    const QString signal = (f.size() - 4) % 4 == 1 ? f.last() : QString();
    bool ok = false;
    const int count = f.at(3).toInt(&ok);
    const qint64 now = elapsed.elapsed();
    // Each sentence of a cycle repeats the total, so the count does not depend on receiving the
    // whole cycle.
    if (ok)
        inView.insert(talker + u'/' + signal, {count, now});
    for (qsizetype i = 0; i < satellites; ++i) {
        const int prn = f.at(4 + i * 4).toInt();
        const std::optional<double> el = number(f.at(5 + i * 4));
        const std::optional<double> az = number(f.at(6 + i * 4));
        // A satellite without elevation or azimuth is not stored; an earlier position of it ages
        // out by its time.
        if (prn > 0 && el && az)
            sky.insert(skyKey(system ? system : systemOfNumber(prn), prn), {*el, *az, now});
    }
    updateInView();
}

void SinoMeas::updateInView()
{
    // Per system the largest count of its signals: a satellite tracked on two
    // signals is one satellite.
    const qint64 now = elapsed.elapsed();
    QHash<QString, int> perTalker;
    for (auto it = inView.begin(); it != inView.end();) {
        if (now - it->second > staleMs) {
            it = inView.erase(it);
            continue;
        }
        const QString talker = it.key().section(u'/', 0, 0);
        // With 9 and 7 satellites on two GP signals and 6 on one GL signal, the total is 9 + 6 =
        // 15.
        perTalker[talker] = std::max(perTalker.value(talker), it->first);
        ++it;
    }
    int total = 0;
    for (int n : std::as_const(perTalker))
        total += n;
    set(QStringLiteral("position.sv"), perTalker.isEmpty() ? QString() : QString::number(total));
}

void SinoMeas::updateDops()
{
    const qint64 now = elapsed.elapsed();
    // The negative start value means no PDOP was reported yet.
    const bool havePdop = reportedPdop >= 0 && now - pdopAt <= staleMs;
    set(QStringLiteral("dop.pdop"), havePdop ? fixed(reportedPdop, 1) : QString());

    // The stream gives no GDOP: the time part comes from the geometry of the
    // satellites in use, with one receiver clock.
    std::array<std::array<double, 4>, 4> normal{};
    int n = 0;
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        if (now - usedAt.value(it.key()) > staleMs)
            continue;
        for (int prn : it.value()) {
            // A satellite in use adds to the geometry only if a recent GSV told where it stands.
            const auto s = sky.constFind(skyKey(it.key(), prn));
            if (s == sky.cend() || now - s->seenAt > staleMs)
                continue;
            const double el = s->elevation * pi / 180, az = s->azimuth * pi / 180;
            // The direction to the satellite as east, north and up, negated, with 1 for the
            // receiver clock. Summing the products of these rows gives the matrix to invert.
            const double g[4] = {-std::cos(el) * std::sin(az), -std::cos(el) * std::cos(az), -std::sin(el), 1.0};
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    normal[r][c] += g[r] * g[c];
            ++n;
        }
    }
    QString gdop;
    // Four unknowns need at least four satellites. Otherwise `gdop` stays empty and clears the
    // row.
    if (n >= 4 && invert(normal)) {
        const double tdop2 = normal[3][3];
        // `normal` now holds the inverse, whose last diagonal entry is the time part. The reported
        // PDOP is preferred to the computed one: 1.5 with a time part of 0.64 gives the root of
        // 2.89, shown as 1.7.
        const double pdop2 = havePdop ? reportedPdop * reportedPdop : normal[0][0] + normal[1][1] + normal[2][2];
        // Rounding could leave a negative sum, which has no root.
        if (tdop2 >= 0 && pdop2 >= 0)
            gdop = fixed(std::sqrt(pdop2 + tdop2), 1);
    }
    set(QStringLiteral("dop.gdop"), gdop);
}

} // namespace models
