/*
 * Follows a receiver's NMEA 0183 stream and shows it as ready texts in the params below this node.
 * Each line goes to take(), where fieldsOf() checks and splits it and small helpers format the
 * fields; set() stores the texts by quantity and publish() copies them into the params. Lines are
 * stored also while no view is active, but take() then leaves the params alone. Sensor quantities
 * carry the time they were last heard, so that silent ones can be blanked.
 */
#include <models/core/NmeaMeasurements.h>
#include <models/families/Family.h>
#include <models/shell/LanguageWatch.h>

#include <QLocale>

#include <cmath>

namespace models {

namespace {

// "DDMM.mmmm" (or "DDDMM.mmmm") and a hemisphere, as degrees, minutes and seconds.
QString angle(const QString &field, const QString &hemisphere)
{
    // The field packs degrees and minutes into one number: "4807.038" with "N" splits into 48
    // degrees and 7.038 minutes and shows as 48°07'02.28000" N.
    bool ok = false;
    const double raw = QLocale::c().toDouble(field, &ok);
    if (!ok || hemisphere.isEmpty())
        return {};
    int degrees = int(raw / 100);
    const double minutesTotal = raw - degrees * 100;
    int minutes = int(minutesTotal);
    double seconds = std::round((minutesTotal - minutes) * 60 * 1e5) / 1e5;
    // Rounding can fill up the minute: 5959.99999999 leaves 59.9999994 seconds, which round to 60,
    // so one is carried into the minutes and from there into the degrees.
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++degrees;
    }
    return QStringLiteral("%1°%2'%3\" %4")
        .arg(degrees)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 8, 'f', 5, QLatin1Char('0'))
        .arg(hemisphere);
}

// `factor` converts the unit before rounding: 10.0 knots times 1852.0 / 3600.0 with two decimals
// gives "5.14" metres per second. An empty field gives an empty text, not zero.
QString number(const QString &field, int decimals, double factor = 1.0)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(field, &ok);
    return ok ? QString::number(value * factor, 'f', decimals) : QString();
}

// Drops a fraction of a second: "123519.00" becomes "12:35:19".
QString clock(const QString &field)
{
    if (field.size() < 6)
        return {};
    return field.left(2) + u':' + field.mid(2, 2) + u':' + field.mid(4, 2);
}

// The caller keeps empty fields away, since toInt() makes 0 of them and they would read "No fix".
// A number outside 0 to 8 is shown as it came.
QString solution(const QString &quality)
{
    switch (quality.toInt()) {
    case 0: return NmeaMeasurements::tr("No fix");
    case 1: return NmeaMeasurements::tr("Single");
    case 2: return NmeaMeasurements::tr("DGNSS");
    case 3: return NmeaMeasurements::tr("PPS");
    case 4: return NmeaMeasurements::tr("RTK fixed");
    case 5: return NmeaMeasurements::tr("RTK float");
    case 6: return NmeaMeasurements::tr("Dead reckoning");
    case 7: return NmeaMeasurements::tr("Manual");
    case 8: return NmeaMeasurements::tr("Simulation");
    default: return quality;
    }
}

// The fields of a sentence whose checksum holds, without the address's talker;
// empty for anything else.
QStringList fieldsOf(QString line, QString *type)
{
    line = line.trimmed();
    const qsizetype start = line.indexOf(u'$');
    if (start < 0)
        return {};
    line = line.mid(start + 1);
    const qsizetype star = line.lastIndexOf(u'*');
    if (star >= 0) {
        const QByteArray body = line.left(star).toLatin1();
        quint8 sum = 0;
        for (char c : body)
            sum ^= quint8(c);
        bool ok = false;
        // Unreadable digits parse as 0, which a sum of 0 would match, so `ok` has to hold as well.
        if (line.mid(star + 1, 2).toUInt(&ok, 16) != sum || !ok)
            return {};
        line = line.left(star);
    }
    QStringList fields = line.split(u',');
    // Two talker characters and three of type: "GPGGA" and "GNGGA" both yield "GGA". The address
    // stays in the list as field 0, so data fields count from 1.
    if (fields.first().size() != 5)
        return {};
    *type = fields.first().mid(2);
    return fields;
}

} // namespace

NmeaMeasurements::NmeaMeasurements(const QJsonObject &json, QObject *parent, const QString &context)
    : Node(this, parent)
{
    fill(json, context);
    // Has to follow fill(), which makes the params. The search covers all levels, so a param may
    // sit in a nested node.
    for (Node *node : findChildren<Node *>()) {
        const QString quantity = node->value(QStringLiteral("nmea")).toString();
        if (!quantity.isEmpty())
            shown.append({node, quantity, node->value(QStringLiteral("sensor")).toBool()});
    }
    staleMs = json.value(QStringLiteral("@staleMs")).toInt(staleMs);
    // A sensor that falls silent sends no line that would lead to publish(), so a tick each second
    // checks its age.
    ageing.setInterval(1000);
    connect(&ageing, &QTimer::timeout, this, &NmeaMeasurements::publish);
    // Lines taken while no view was active were only stored; this publish() brings them to the
    // view that opens.
    connect(this, &Node::activated, this, [this] {
        ageing.start();
        publish();
    });
    connect(this, &Node::idled, &ageing, &QTimer::stop);
    if (Family *family = Family::of(this)) {
        connect(family, &Family::lineReceived, this, &NmeaMeasurements::take);
        connect(family, &Family::ended, this, &NmeaMeasurements::clear);
    }
    // Sensor names are shown from their labels, which the tree translates
    // again after the language change has been announced.
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, [this] { QTimer::singleShot(0, this, &NmeaMeasurements::publish); });
}

QObject *NmeaMeasurements::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new NmeaMeasurements(json, parent, context);
}

// An empty text is stored too, so a blank field wipes the previous value, but it does not renew a
// sensor's time. Only heading, airTemperature, humidity and pressure are set with `sensor` true,
// so only for these can a param marked as a sensor show anything.
void NmeaMeasurements::set(const QString &quantity, const QString &value, bool sensor)
{
    values.insert(quantity, value);
    if (sensor && !value.isEmpty())
        heard.insert(quantity, QDateTime::currentMSecsSinceEpoch());
}

bool NmeaMeasurements::present(const QString &quantity) const
{
    const auto at = heard.constFind(quantity);
    return at != heard.cend() && QDateTime::currentMSecsSinceEpoch() - *at <= staleMs;
}

void NmeaMeasurements::take(const QString &line)
{
    QString type;
    const QStringList f = fieldsOf(line, &type);
    if (f.isEmpty())
        return;
    // Gives an empty text beyond the last field. The size tests below count the address too: 15
    // for GGA means data up to field 14. A shorter sentence changes nothing.
    const auto at = [&f](int i) { return f.value(i); };
    if (type == QLatin1String("GGA") && f.size() >= 15) {
        set(QStringLiteral("time"), clock(at(1)));
        set(QStringLiteral("lat"), angle(at(2), at(3)));
        set(QStringLiteral("lon"), angle(at(4), at(5)));
        set(QStringLiteral("solution"), at(6).isEmpty() ? QString() : solution(at(6)));
        set(QStringLiteral("sats"), at(7).isEmpty() ? QString() : QString::number(at(7).toInt()));
        set(QStringLiteral("hdop"), number(at(8), 2));
        set(QStringLiteral("height"), number(at(9), 3));
        set(QStringLiteral("age"), number(at(13), 1));
        set(QStringLiteral("refId"), at(14).isEmpty() ? QString() : QString::number(at(14).toInt()));
    } else if (type == QLatin1String("GST") && f.size() >= 9) {
        set(QStringLiteral("rms"), number(at(2), 3));
        // The horizontal error from the latitude and longitude deviations; the
        // vertical one is the altitude's.
        bool okLat = false, okLon = false;
        // Deviations of 0.030 and 0.040 give "0.050"; if either is missing, the text is empty.
        const double sLat = QLocale::c().toDouble(at(6), &okLat), sLon = QLocale::c().toDouble(at(7), &okLon);
        set(QStringLiteral("hrms"), okLat && okLon ? QString::number(std::hypot(sLat, sLon), 'f', 3) : QString());
        set(QStringLiteral("vrms"), number(at(8), 3));
    } else if (type == QLatin1String("GSA") && f.size() >= 18) {
        set(QStringLiteral("pdop"), number(at(15), 2));
        set(QStringLiteral("hdop"), number(at(16), 2));
        set(QStringLiteral("vdop"), number(at(17), 2));
    } else if (type == QLatin1String("RMC") && f.size() >= 10) {
        set(QStringLiteral("time"), clock(at(1)));
        set(QStringLiteral("velocity"), number(at(7), 2, 1852.0 / 3600.0));
        set(QStringLiteral("azimuth"), number(at(8), 1));
        // "230326" becomes "23.03.2026". A date of another length leaves the earlier one standing.
        const QString d = at(9);
        if (d.size() == 6)
            set(QStringLiteral("date"), d.left(2) + u'.' + d.mid(2, 2) + QStringLiteral(".20") + d.mid(4, 2));
    } else if (type == QLatin1String("VTG") && f.size() >= 8) {
        set(QStringLiteral("azimuth"), number(at(1), 1));
        set(QStringLiteral("velocity"), number(at(7), 2, 1000.0 / 3600.0));
    } else if (type == QLatin1String("ZDA") && f.size() >= 5) {
        set(QStringLiteral("time"), clock(at(1)));
        // Without a day or a four-digit year the earlier date stays.
        if (!at(2).isEmpty() && at(4).size() == 4)
            set(QStringLiteral("date"), at(2).rightJustified(2, u'0') + u'.' + at(3).rightJustified(2, u'0') + u'.' + at(4));
    } else if (type == QLatin1String("HDT") && f.size() >= 2) {
        set(QStringLiteral("heading"), number(at(1), 1), true);
    } else if (type == QLatin1String("XDR")) {
        // Quadruples of transducer type, value, unit and name.
        for (int i = 1; i + 2 < f.size(); i += 4) {
            // Only type, value and unit are needed, so a last group without its name still counts.
            // Both pressure units end as hectopascals: 1.013 bar and 101300 pascals each show
            // "1013.0".
            const QString kind = at(i), unit = at(i + 2);
            if (kind == QLatin1String("C") && unit == QLatin1String("C"))
                set(QStringLiteral("airTemperature"), number(at(i + 1), 1), true);
            else if (kind == QLatin1String("H") && unit == QLatin1String("P"))
                set(QStringLiteral("humidity"), number(at(i + 1), 1), true);
            else if (kind == QLatin1String("P") && unit == QLatin1String("B"))
                set(QStringLiteral("pressure"), number(at(i + 1), 1, 1000.0), true);
            else if (kind == QLatin1String("P") && unit == QLatin1String("P"))
                set(QStringLiteral("pressure"), number(at(i + 1), 1, 0.01), true);
        }
    } else {
        return;
    }
    if (isActive())
        publish();
}

// Compares before it inserts, so that unchanged params are not written on every line and tick. A
// sensor's name goes and returns together with its value; other params keep their name.
void NmeaMeasurements::publish()
{
    for (const Shown &s : std::as_const(shown)) {
        const bool absent = s.sensor && !present(s.quantity);
        const QString value = absent ? QString() : values.value(s.quantity);
        if (s.param->value(QStringLiteral("value")).toString() != value)
            s.param->insert(QStringLiteral("value"), value);
        if (s.sensor) {
            const QString name = absent ? QString() : s.param->value(QStringLiteral("label")).toString();
            if (s.param->value(QStringLiteral("name")).toString() != name)
                s.param->insert(QStringLiteral("name"), name);
        }
    }
}

// Publishes even while no view is active, so the params do not keep texts of an ended stream.
void NmeaMeasurements::clear()
{
    values.clear();
    heard.clear();
    publish();
}

} // namespace models
