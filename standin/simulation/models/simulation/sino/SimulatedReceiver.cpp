/*
 * Plays a receiver whose output table decides what the link carries. Commands come in through
 * take(), which passes them to answer(); that changes the table, the ports or the base position at
 * once, while the reply leaves after the store's delay. stream() is called with an epoch of NMEA
 * text: it adds the outputs that have fallen due, remembers the position, makes up the sentence
 * types the epoch lacks, and returns what the table asks for on the link's own port. The two sides
 * meet in the table, the queue of automatic outputs and the last fix.
 */
#include <models/simulation/sino/SimulatedReceiver.h>
#include <models/simulation/device/DeviceStore.h>
#include <models/gnss/Nmea.h>
#include <models/simulation/device/NmeaWriter.h>
#include <models/core/Clock.h>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>
#include <QTimer>

#include <cmath>

namespace models::sino {

namespace {

// Goes through QVariant so that numbers in the JSON become text too; a value that is not an array
// gives an empty list.
QStringList strings(const QJsonValue &array)
{
    QStringList out;
    for (const QJsonValue &v : array.toArray())
        out << v.toVariant().toString();
    return out;
}

// Works bit by bit from the high end, starting at 0. The polynomial has bit 24 set itself, so the
// XOR also clears the bit that was just shifted out and the remainder stays within 24 bits.
quint32 crc24q(const QByteArray &bytes)
{
    quint32 crc = 0;
    for (char c : bytes) {
        crc ^= quint32(quint8(c)) << 16;
        for (int i = 0; i < 8; ++i) {
            crc <<= 1;
            if (crc & 0x1000000)
                crc ^= 0x1864CFB;
        }
    }
    return crc & 0xFFFFFF;
}

// An RTCM 3 frame of the message number: preamble, length, the number in the
// first 12 bits of an otherwise empty payload, CRC-24Q.
QByteArray rtcmFrame(int number)
{
    QByteArray payload(number == 1005 || number == 1006 ? 19 : 8, '\0');
    // The number fills the first byte and the upper half of the second: 1005 is 0x3ED, which gives
    // 0x3E and 0xD0.
    payload[0] = char((number >> 4) & 0xff);
    payload[1] = char((number & 0x0f) << 4);
    QByteArray frame;
    frame += char(0xD3);
    // The length takes ten bits, the top two here and the other eight in the next byte.
    frame += char((payload.size() >> 8) & 0x03);
    frame += char(payload.size() & 0xff);
    frame += payload;
    // The checksum covers the preamble and length as well as the payload, so it has to be taken
    // before its own bytes are added. With a 19-byte payload the whole frame is 25 bytes.
    const quint32 crc = crc24q(frame);
    frame += char((crc >> 16) & 0xff);
    frame += char((crc >> 8) & 0xff);
    frame += char(crc & 0xff);
    return frame;
}

// A binary log of the receiver's own: sync bytes, the log's name, an empty body.
QByteArray rawFrame(const QString &name)
{
    QByteArray frame("\xAA\x44\x12\x1C", 4);
    // Short names are filled up to 12 bytes, for a frame of 32 in all; a longer name is not cut
    // and makes the frame longer.
    frame += name.toLatin1().leftJustified(12, '\0');
    frame += QByteArray(16, '\0');
    return frame;
}

// Reads with the C locale, so the decimal sign is a point whatever the system's language; infinity
// and NaN count as no number.
std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace

SimulatedReceiver::SimulatedReceiver(QObject *parent)
    : SimulatedReceiver(Protocol::fromResource(QStringLiteral("sino")), readJsonObject(QStringLiteral(":/models/data/sino/device.json")),
                 parent)
{
}

SimulatedReceiver::SimulatedReceiver(const Protocol &protocol, const QJsonObject &device, QObject *parent)
    : DeviceBehaviour(parent), proto(protocol)
{
    ownPort = device.value(QStringLiteral("ownPort")).toString(QStringLiteral("COM1"));
    for (const QJsonValue &row : device.value(QStringLiteral("outputTable")).toArray()) {
        const QStringList f = strings(row);
        // Rows without exactly five fields are passed over. The type is not in the data: it is
        // derived from the name, as turnOn() does, so both kinds of rows are streamed alike.
        if (f.size() == 5)
            table.append({f.at(0), f.at(1), typeOf(f.at(1)), f.at(2), f.at(3), f.at(4)});
    }
    for (const QJsonValue &row : device.value(QStringLiteral("ports")).toArray())
        ports.append(strings(row));
    const QJsonObject modes = device.value(QStringLiteral("modes")).toObject();
    rxModes = strings(modes.value(QStringLiteral("rx")));
    txModes = strings(modes.value(QStringLiteral("tx")));
    responses = strings(modes.value(QStringLiteral("response")));
    turnedOff = modes.value(QStringLiteral("turnedOff")).toString(QStringLiteral("OFF"));
    const QStringList base = device.value(QStringLiteral("basePosition")).toString().split(u' ', Qt::SkipEmptyParts);
    // Without exactly three parts the base position stays at zero.
    if (base.size() == 3) {
        baseLat = base.at(0).toDouble();
        baseLon = base.at(1).toDouble();
        baseHgt = base.at(2).toDouble();
    }
    // The member's own initial value is the default, so it stands when the data gives none.
    autoAfterMs = device.value(QStringLiteral("automaticAfterMs")).toInteger(autoAfterMs);
}

// The type picks the kind of bytes stream() sends: RTCM1005 gives RTCM3, GPGGA gives NMEA, and a
// name that fits neither pattern gives RAW.
QString SimulatedReceiver::typeOf(const QString &name)
{
    if (name.startsWith(QLatin1String("RTCM")))
        return QStringLiteral("RTCM3");
    if (name.size() == 5 && name.startsWith(u'G'))
        return QStringLiteral("NMEA");
    return QStringLiteral("RAW");
}

// Gives -1 for an unknown port; value(0) lets an empty row simply not match.
int SimulatedReceiver::portRow(const QString &name) const
{
    for (int i = 0; i < ports.size(); ++i)
        if (ports.at(i).value(0) == name)
            return i;
    return -1;
}

// Port and message name together identify an output, so the same message may run on several ports.
int SimulatedReceiver::outputRow(const QString &port, const QString &name) const
{
    for (int i = 0; i < table.size(); ++i)
        if (table.at(i).port == port && table.at(i).name == name)
            return i;
    return -1;
}

QByteArray SimulatedReceiver::reply(Protocol::Kind kind, const QString &key, const QString &value) const
{
    return proto.format(kind, key, value);
}

QString SimulatedReceiver::position() const
{
    return QStringLiteral("%1 %2 %3").arg(baseLat, 0, 'f', 9).arg(baseLon, 0, 'f', 9).arg(baseHgt, 0, 'f', 3);
}

// A refusal from the store comes before answer(), so a refused command changes nothing here. No
// reply leaves the line to others, while an empty one counts as handled but sends nothing. The
// timer has this object as its context, so a reply still waiting is dropped when the object is
// destroyed.
bool SimulatedReceiver::take(const QString &line, DeviceStore &store)
{
    // What the device's data refuses, it refuses of the receiver's commands too.
    const std::optional<QByteArray> refused = store.refusal(line);
    const std::optional<QByteArray> reply = refused ? refused : answer(line, Clock::msecsSinceEpoch());
    if (!reply)
        return false;
    // At the store's pace, so that answers keep the order of the requests.
    if (!reply->isEmpty())
        QTimer::singleShot(store.delayMs(), this, [this, bytes = *reply] { emit send(bytes); });
    return true;
}

// Takes the time as an argument instead of reading the clock; it is needed only to date the
// automatic outputs that turnOn() queues.
std::optional<QByteArray> SimulatedReceiver::answer(const QString &line, qint64 now)
{
    const Protocol::Message m = proto.parse(line);
    if (m.kind == Protocol::List && m.key == QLatin1String("msg.table")) {
        QByteArray out;
        // Each row begins with an id made of port and name, for example
        // "COM1.GPGGA,COM1,GPGGA,NMEA,ONTIME,1,0".
        for (const Output &o : std::as_const(table))
            out += reply(Protocol::Row, m.key,
                         QStringList{o.port + u'.' + o.name, o.port, o.name, o.type, o.trigger, o.period, o.offset}.join(u','));
        return out + reply(Protocol::End, m.key, QString::number(table.size()));
    }
    if (m.kind == Protocol::List && m.key == QLatin1String("ports")) {
        QByteArray out;
        for (const QStringList &p : std::as_const(ports))
            out += reply(Protocol::Row, m.key, p.join(u','));
        return out + reply(Protocol::End, m.key, QString::number(ports.size()));
    }
    if (m.kind == Protocol::Query && m.key == QLatin1String("base.position"))
        return reply(Protocol::Answer, m.key, position());
    if (m.kind == Protocol::Query && m.key == QLatin1String("base.refauto"))
        return reply(Protocol::Answer, m.key, refAuto ? QStringLiteral("1") : QStringLiteral("0"));
    if (m.kind != Protocol::Set)
        return std::nullopt;
    if (m.key == QLatin1String("msg.on"))
        return turnOn(m.key, m.value, now);
    if (m.key == QLatin1String("msg.off"))
        return turnOff(m.key, m.value);
    // Set lines under "port." and "base." always get a reply from here, a refusal at worst, and so
    // are never left to the store.
    if (m.key.startsWith(QLatin1String("port.")))
        return setPort(m.key, m.value);
    if (m.key.startsWith(QLatin1String("base.")))
        return setPosition(m.key, m.value);
    return std::nullopt;
}

// Takes a value such as "COM1 RTCM1005 ONTIME 1 0". The checks all come before the first change,
// so a refused command leaves the table and the queue as they were. Empty parts are kept in the
// split: a doubled space makes six fields and is refused.
QByteArray SimulatedReceiver::turnOn(const QString &key, const QString &value, qint64 now)
{
    const QStringList f = value.split(u' ');
    if (f.size() != 5)
        return reply(Protocol::Refusal, key, QStringLiteral("expected port, message, trigger, period, offset"));
    const int port = portRow(f.at(0));
    if (port < 0)
        return reply(Protocol::Refusal, key, QStringLiteral("no port ") + f.at(0));
    if (ports.at(port).value(3) == turnedOff)
        return reply(Protocol::Refusal, key, QStringLiteral("port ") + f.at(0) + QStringLiteral(" is off"));
    const std::optional<double> period = number(f.at(3));
    const std::optional<double> offset = number(f.at(4));
    if (!period || *period <= 0 || !offset || *offset < 0)
        return reply(Protocol::Refusal, key, QStringLiteral("bad period or offset"));
    if (f.at(2) != QLatin1String("ONTIME") && f.at(2) != QLatin1String("ONCHANGED"))
        return reply(Protocol::Refusal, key, QStringLiteral("bad trigger"));
    const Output output{f.at(0), f.at(1), typeOf(f.at(1)), f.at(2), f.at(3), f.at(4)};
    // Turning on a message that is already there replaces its row in place, so the port keeps one
    // row for it and the order of the table holds.
    const int row = outputRow(output.port, output.name);
    if (row >= 0)
        table[row] = output;
    else
        table.append(output);
    // A station position goes with its receiver and antenna descriptors.
    if (output.name == QLatin1String("RTCM1005") || output.name == QLatin1String("RTCM1006")) {
        // The copy keeps the port, trigger, period and offset of the station message. It only
        // enters the queue here; stream() moves it to the table once autoAfterMs has passed.
        Output descriptors = output;
        descriptors.name = QStringLiteral("RTCM1033");
        automatic.append({now + autoAfterMs, descriptors});
    }
    return reply(Protocol::Answer, key, value);
}

QByteArray SimulatedReceiver::turnOff(const QString &key, const QString &value)
{
    if (value == QLatin1String("ALL")) {
        table.clear();
        // The queue is emptied too, or a waiting RTCM1033 would turn up in the table after
        // everything was turned off.
        automatic.clear();
        return reply(Protocol::Answer, key, value);
    }
    const QStringList f = value.split(u' ');
    const int row = f.size() == 2 ? outputRow(f.at(0), f.at(1)) : -1;
    if (row < 0)
        return reply(Protocol::Refusal, key, QStringLiteral("not in the output table"));
    table.removeAt(row);
    return reply(Protocol::Answer, key, value);
}

// The key has three parts, as in "port.COM1.rx". Rows of ports need their four entries, since the
// new mode is written by index.
QByteArray SimulatedReceiver::setPort(const QString &key, const QString &value)
{
    const QStringList parts = key.split(u'.');
    const int row = parts.size() == 3 ? portRow(parts.at(1)) : -1;
    if (row < 0)
        return reply(Protocol::Refusal, key, QStringLiteral("no such port"));
    const QString what = parts.at(2);
    QStringList &port = ports[row];
    // The response mode is tried before the check for a port that is off, because setting it is
    // the way to turn such a port on again.
    if (what == QLatin1String("rsp") && responses.contains(value))
        port[3] = value;
    else if (port.value(3) == turnedOff && (what == QLatin1String("rx") || what == QLatin1String("tx")))
        return reply(Protocol::Refusal, key, QStringLiteral("the port is off"));
    else if (what == QLatin1String("rx") && rxModes.contains(value))
        port[1] = value;
    else if (what == QLatin1String("tx") && txModes.contains(value))
        port[2] = value;
    else
        return reply(Protocol::Refusal, key, QStringLiteral("no such mode"));
    return reply(Protocol::Answer, key, value);
}

// Each branch checks its value before storing it, and a key or value that no branch accepts ends
// in the refusal at the bottom.
QByteArray SimulatedReceiver::setPosition(const QString &key, const QString &value)
{
    if (key == QLatin1String("base.refauto") && (value == QLatin1String("1") || value == QLatin1String("0"))) {
        refAuto = value == QLatin1String("1");
        return reply(Protocol::Answer, key, value);
    }
    if (key == QLatin1String("base.mode") && value == QLatin1String("AUTO")) {
        // AUTO copies the last position that stream() read from a GGA sentence. It is copied once:
        // the base does not follow later fixes, and before the first fix there is nothing to copy.
        if (!haveFix)
            return reply(Protocol::Refusal, key, QStringLiteral("no position yet"));
        baseLat = lat;
        baseLon = lon;
        baseHgt = alt;
        return reply(Protocol::Answer, key, value);
    }
    if (key == QLatin1String("base.position")) {
        const QStringList f = value.split(u' ');
        const std::optional<double> la = f.size() == 3 ? number(f.at(0)) : std::nullopt;
        const std::optional<double> lo = f.size() == 3 ? number(f.at(1)) : std::nullopt;
        const std::optional<double> h = f.size() == 3 ? number(f.at(2)) : std::nullopt;
        if (!la || !lo || !h || std::fabs(*la) > 90 || std::fabs(*lo) > 180)
            return reply(Protocol::Refusal, key, QStringLiteral("not a position"));
        baseLat = *la;
        baseLon = *lo;
        baseHgt = *h;
        // The answer shows the position as stored, not as typed: "45 9 100" comes back as
        // "45.000000000 9.000000000 100.000".
        return reply(Protocol::Answer, key, position());
    }
    return reply(Protocol::Refusal, key, QStringLiteral("unknown"));
}

// The steps build on each other: due outputs join the table first so that they can go out in this
// very call, then the epoch is read, then missing sentences are made from its GGA, RMC and GSV,
// and last the table picks from the result.
QByteArray SimulatedReceiver::stream(const QByteArray &epoch, qint64 now)
{
    for (auto it = automatic.begin(); it != automatic.end();) {
        if (now < it->due) {
            ++it;
            continue;
        }
        // A message turned on by command in the meantime keeps its own row and is not doubled. The
        // queue entry is erased either way.
        if (outputRow(it->output.port, it->output.name) < 0 && portRow(it->output.port) >= 0)
            table.append(it->output);
        it = automatic.erase(it);
    }

    // The epoch's sentences by type; the position and sky they report.
    QHash<QByteArray, QByteArray> sentences;
    QList<QByteArray> gga, rmc;
    QList<std::pair<int, QList<int>>> used; // system id, numbers above 10 degrees
    for (const QByteArray &line : epoch.split('\n')) {
        const QByteArray text = line.trimmed();
        if (!text.startsWith('$') || text.size() < 7)
            continue;
        // The two talker letters are skipped, so GPGGA and GNGGA are both kept under "GGA".
        const QByteArray type = text.mid(3, 3);
        sentences[type] += text + "\r\n";
        // Field 0 is the "$" with the address, so the indexes below match the field numbers of the
        // sentence. The checksum is cut off first, or it would stick to the last field.
        const QList<QByteArray> f = text.left(text.indexOf('*')).split(',');
        if (type == "GGA" && f.size() >= 10) {
            gga = f;
            const QList<gnss::Nmea::Sentence> read = gnss::Nmea::sentences(QString::fromLatin1(text));
            const std::optional<gnss::Nmea::Gga> g = read.isEmpty() ? std::nullopt : gnss::Nmea::gga(read.first());
            // Quality 0 means no fix; the last good position is then kept.
            if (g && g->quality.value_or(0) > 0 && g->lat && g->lon) {
                lat = *g->lat;
                lon = *g->lon;
                alt = g->height.value_or(0);
                haveFix = true;
            }
        } else if (type == "RMC" && f.size() >= 10) {
            rmc = f;
        } else if (type == "GSV") {
            const QByteArray talker = text.mid(1, 2);
            // These are the NMEA system ids for GPS, GLONASS, Galileo and BeiDou, written at the
            // end of each GSA made below. Other talkers are left out.
            const int system = talker == "GP" ? 1 : talker == "GL" ? 2 : talker == "GA" ? 3 : talker == "GB" ? 4 : 0;
            if (system == 0)
                continue;
            auto at = std::find_if(used.begin(), used.end(), [system](const auto &u) { return u.first == system; });
            if (at == used.end())
                at = used.insert(used.end(), {system, {}});
            // Satellites come in groups of four fields from field 4 on: number, elevation,
            // azimuth, signal strength. An incomplete group is not read, so a lone signal id at
            // the end is not taken for a satellite. One that is listed again for another signal is
            // counted once.
            for (qsizetype i = 4; i + 3 < f.size(); i += 4)
                if (f.at(i + 1).toInt() >= 10 && !at->second.contains(f.at(i).toInt()))
                    at->second.append(f.at(i).toInt());
        }
    }

    const double t = now / 1000.0;
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(now, QTimeZone::UTC);
    // Keeps hundredths by cutting the last digit: 12:34:56.789 becomes "123456.78".
    const QByteArray time = utc.toString(QStringLiteral("hhmmss.zzz")).left(9).toLatin1();
    if (!sentences.contains("GSA") && gga.size() >= 9) {
        const double hdop = gga.at(8).toDouble();
        // The vertical value is made up from the horizontal one, and the position value follows as
        // the root of their squares: 1.0 gives 1.6 and 1.9.
        const double vdop = hdop * 1.6;
        const QByteArray dops = QByteArray::number(std::sqrt(hdop * hdop + vdop * vdop), 'f', 1) + ','
                                + QByteArray::number(hdop, 'f', 1) + ',' + QByteArray::number(vdop, 'f', 1);
        for (const auto &[system, numbers] : std::as_const(used)) {
            // A GSA sentence has twelve satellite places, and unused ones stay empty. Fourteen
            // satellites make two sentences, the second with two numbers and ten empty fields.
            for (qsizetype from = 0; from < numbers.size(); from += 12) {
                QByteArray body = "GNGSA,A,3";
                for (qsizetype i = from; i < from + 12; ++i)
                    body += ',' + (i < numbers.size() ? QByteArray::number(numbers.at(i)).rightJustified(2, '0') : QByteArray());
                sentences["GSA"] += gnss::Nmea::sentence(body + ',' + dops + ',' + QByteArray::number(system));
            }
        }
    }
    if (!sentences.contains("GST") && gga.size() >= 7) {
        const int quality = gga.at(6).toInt();
        // The error in metres follows the fix quality and sways by 15 percent: an RTK fix stays
        // between 0.0102 and 0.0138. Different phases keep the figures from moving together.
        const double scale = quality == 4 ? 0.012 : quality == 5 ? 0.25 : quality == 2 ? 0.45 : 1.6;
        const auto sigma = [&](double phase) {
            return QByteArray::number(scale * (1 + 0.15 * std::sin(t / 40 + phase)), 'f', 3);
        };
        sentences["GST"] += gnss::Nmea::sentence("GNGST," + time + ',' + sigma(0.3) + ',' + sigma(0.9) + ',' + sigma(1.7) + ",35.0,"
                                     + sigma(2.1) + ',' + sigma(2.9) + ',' + QByteArray::number(scale * 1.7, 'f', 3));
    }
    // rmc is either empty or has at least ten fields, so the course in field 8 is there whenever
    // this runs. A knot is 1.852 km/h: 10 knots give 18.52.
    if (!sentences.contains("VTG") && rmc.size() >= 8) {
        const double knots = rmc.at(7).toDouble();
        sentences["VTG"] += gnss::Nmea::sentence("GNVTG," + rmc.at(8) + ",T,,M," + QByteArray::number(knots, 'f', 2) + ",N,"
                                     + QByteArray::number(knots * 1.852, 'f', 2) + ",K,D");
    }
    // Needs only the clock, so it is there even when the epoch is empty.
    if (!sentences.contains("ZDA"))
        sentences["ZDA"] += gnss::Nmea::sentence("GNZDA," + time + ',' + utc.toString(QStringLiteral("dd,MM,yyyy")).toLatin1() + ",00,00");

    // What the table puts out on this link's port, due this second.
    const qint64 second = now / 1000;
    QByteArray out;
    for (const Output &o : std::as_const(table)) {
        if (o.port != ownPort)
            continue;
        const double period = number(o.period).value_or(1);
        // Periods are rounded to whole seconds: 2.5 counts as 3.
        const qint64 every = std::max<qint64>(1, std::llround(period));
        const qint64 offset = std::llround(number(o.offset).value_or(0));
        // With period 5 and offset 2 an output goes out at second 12 and not at 13. A period of 1
        // or less skips the test and goes out at each call.
        if (period > 1 && ((second - offset) % every + every) % every != 0)
            continue;
        // The talker is dropped here as well, so a GPGGA output sends whatever GGA the epoch had,
        // and a type without sentences adds nothing.
        if (o.type == QLatin1String("NMEA"))
            out += sentences.value(o.name.mid(2).toLatin1());
        else if (o.type == QLatin1String("RTCM3"))
            out += rtcmFrame(o.name.mid(4).toInt());
        else
            out += rawFrame(o.name);
    }
    return out;
}

} // namespace models::sino
