/*
 * Loads the simulated devices from a JSON resource and runs each as a link. Timer ticks build
 * epochs of NMEA sentences from a computed sky and a wandering position. Written bytes are cut
 * into lines, which are offered first to the family's behaviour, then to the store and last to the
 * device's command table. Answers and epochs leave through one emission step, which can put noise
 * in front. The running flag gates both directions: a queued start sets it, and closing, a restart
 * or a dropped connection clears it.
 */
#include <models/simulation/Simulator.h>
#include <models/simulation/SimulatedCaster.h>
#include <models/simulation/javad/SimulatedJavad.h>
#include <models/simulation/sino/SimulatedReceiver.h>
#include <models/simulation/velmar/SimulatedFiles.h>
#include <models/core/Clock.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QSet>
#include <QTimeZone>
#include <QTimer>

#include <cmath>

namespace models {

namespace SimulatedDevices {

namespace {

// The parsed resource, with the command table each device names already copied into it, so a link
// needs nothing but its own device object.
struct Catalogue
{
    QJsonObject root;
    QList<QJsonObject> devices;

    Catalogue()
    {
        QFile file(QStringLiteral(":/models/data/simulated.json"));
        // The data is a resource inside the program, so a failure to open it ends the program
        // instead of leaving an empty list of devices.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("missing simulated device data");
        root = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue &v : root.value("devices").toArray()) {
            QJsonObject device = v.toObject();
            // A device names its command table; the tables are shared.
            device.insert("commands", root.value(device.value("commands").toString()));
            devices.append(device);
        }
    }
};

const Catalogue &catalogue()
{
    // Loaded on the first use; C++ runs this initialization once even when two threads arrive
    // together.
    static const Catalogue instance;
    return instance;
}

} // namespace

QList<QJsonObject> all() { return catalogue().devices; }

bool isSimulated(const QString &portName) { return !device(portName).isEmpty(); }

QJsonObject device(const QString &portName)
{
    for (const QJsonObject &d : catalogue().devices)
        if (d.value("port").toString() == portName)
            return d;
    // An empty object stands for "no such device"; isSimulated() and SimulatedServer::serve() test
    // for it.
    return {};
}

QString location() { return text(catalogue().root.value("location")); }

namespace {
// Down times belong to the process and not to a link, so a new link to the same port still finds
// its device away. The mutex is held for each access to the table.
QMutex downMutex;
QHash<QString, QDeadlineTimer> downPorts;
} // namespace

void setDown(const QString &portName, int milliseconds)
{
    const QMutexLocker lock(&downMutex);
    downPorts.insert(portName, QDeadlineTimer(milliseconds));
}

bool isDown(const QString &portName)
{
    const QMutexLocker lock(&downMutex);
    const auto it = downPorts.constFind(portName);
    // An entry is not removed when its time is up; it counts as expired until the next restart
    // overwrites it.
    return it != downPorts.cend() && !it->hasExpired();
}

QString text(const QJsonValue &value)
{
    const QString text = value.toString();
    if (!text.startsWith(QLatin1String("tr:")))
        return text;
    // The translation context comes from the data too, and the text after the three characters of
    // "tr:" is the source string looked up in it.
    const QString context = catalogue().root.value("@context").toString();
    return QCoreApplication::translate(context.toUtf8().constData(), text.mid(3).toUtf8().constData());
}

} // namespace SimulatedDevices

namespace {

constexpr double orbitSeconds = 43082.0; // half a sidereal day: a GNSS satellite's pace
constexpr double pi = 3.14159265358979323846;

// GLONASS numbers start at 65 in NMEA: slot 1 becomes 65 and slot 24 becomes 88. The other systems
// keep their numbers.
int prnBase(const QByteArray &talker) { return talker == "GL" ? 64 : 0; }

// The behaviour of the simulated devices of `family`, or null: one place names
// the behaviour of every family that has one.
DeviceBehaviour *behaviourOf(const QString &family, const QJsonObject &device, QObject *parent)
{
    if (family == QLatin1String("javad"))
        return new javad::SimulatedJavad(device, parent);
    if (family == QLatin1String("velmar"))
        return new velmar::SimulatedFiles(device, parent);
    if (family == QLatin1String("sino"))
        return new sino::SimulatedReceiver(parent);
    return nullptr;
}

} // namespace

// A device with a "sky" is a receiver and streams; one without only answers. Noise has a random
// generator of its own, so drawing garbage does not shift the sequence behind the sky and the
// position jitter.
SimulatedLink::SimulatedLink(const QJsonObject &device, QObject *parent)
    : Link(parent), device(device),
      store(std::make_unique<DeviceStore>(device.value("family").toString())),
      behaviour(behaviourOf(device.value("family").toString(), device, this)),
      receiver(device.contains("sky")),
      epochTimer(new QTimer(this)), commandGap(new QTimer(this)),
      random(quint32(device.value("seed").toInt(1))),
      noise(quint32(device.value("garbage").toObject().value("seed").toInt(7)))
{
    const QJsonObject fault = device.value("fault").toObject();
    if (!fault.isEmpty()) {
        faultAfter.setPattern(fault.value("after").toString());
        // A faultCount of 0 means that no fault is pending, so a configured fault needs at least
        // 1.
        faultCount = std::max(1, fault.value("count").toInt(1));
    }
    noisy = device.contains("garbage");

    const QJsonObject position = device.value("position").toObject();
    lat = lat0 = position.value("lat").toDouble();
    lon = lon0 = position.value("lon").toDouble();
    alt = alt0 = position.value("alt").toDouble();

    // The sky: each satellite rises and sets on its own track, fixed by the seed.
    const QJsonObject sky = device.value("sky").toObject();
    for (const char *talker : {"GP", "GL", "GA", "GB"}) {
        const int count = sky.value(QLatin1String(talker)).toInt();
        QList<int> prns;
        // Redraws until the numbers are distinct. The count in the data must not exceed the range,
        // 24 for GL and 32 for the others, or this loop would not end.
        while (prns.size() < count) {
            const int prn = 1 + int(random.bounded(talker == QByteArray("GL") ? 24 : 32));
            if (!prns.contains(prn))
                prns.append(prn);
        }
        for (int i = 0; i < count; ++i) {
            // Peak elevations lie between 25 and 85 degrees. Phases are spread over the orbit with
            // one random offset per slot, so the satellites of a system do not rise together: of
            // eight, the one with i = 2 starts between 90 and 135 degrees. Azimuth drifts either
            // way, at 0.5 to 1.5 turns per orbit.
            satellites.append({talker, prnBase(talker) + prns[i], 25.0 + random.bounded(60.0),
                               2 * pi * (i + random.bounded(1.0)) / count, random.bounded(360.0),
                               (random.bounded(2) ? 1 : -1) * (360.0 / orbitSeconds) * (0.5 + random.bounded(1.0))});
        }
    }

    // NMEA 4.10: one GSV cycle per signal a system is tracked on.
    const QJsonObject signalIds = device.value("signals").toObject();
    for (auto it = signalIds.begin(); it != signalIds.end(); ++it)
        for (const QJsonValue &id : it.value().toArray())
            signals_[it.key().toLatin1()].append(id.toString().toLatin1());

    epochTimer->setInterval(1000);
    connect(epochTimer, &QTimer::timeout, this, &SimulatedLink::tick);
    commandGap->setSingleShot(true);
    // A command without a line end is taken after 300 ms of quiet; each write that leaves a
    // partial line starts the wait again.
    commandGap->setInterval(300);
    connect(commandGap, &QTimer::timeout, this, &SimulatedLink::takeCommand);
    if (behaviour) {
        connect(behaviour, &DeviceBehaviour::send, this, [this](const QByteArray &bytes) {
            // A behaviour answers from timers of its own, so its bytes can come due after the link
            // has closed or fallen silent. They are dropped then.
            if (running && !silent)
                emitAnswer(bytes);
        });
        connect(behaviour, &DeviceBehaviour::restartRequested, this, &SimulatedLink::restart);
    }
}

SimulatedLink::~SimulatedLink() = default;

// Neither outcome is signalled inside the call: opened and failed are both emitted from the event
// loop, after open() has returned. A port within its down time fails without starting anything.
void SimulatedLink::open()
{
    if (const QString port = device.value("port").toString(); SimulatedDevices::isDown(port)) {
        QTimer::singleShot(0, this, [this, port] { emit failed(tr("%1 is not available: the device is restarting").arg(port)); });
        return;
    }
    startCaster();
    QTimer::singleShot(0, this, [this] {
        emit opened();
        start();
    });
}

// The device's NTRIP client points at a caster of its own on this machine.
void SimulatedLink::startCaster()
{
    const QJsonObject data = store ? store->caster() : QJsonObject();
    // The caster is made once and kept, so opening the link again does not start a second one.
    if (data.isEmpty() || caster)
        return;
    caster = new SimulatedCaster(data.value("sourceTable").toVariant().toStringList(), this);
    // With port 0 the store keeps the address and port its data gave.
    if (caster->port() == 0)
        return;
    store->setValue(data.value("address").toString(), QStringLiteral("127.0.0.1"));
    store->setValue(data.value("port").toString(), QString::number(caster->port()));
}

void SimulatedLink::start()
{
    running = true;
    // Forgetting the last epoch lets the first tick stream even when the clock has not moved, as
    // after a restart on a fixed clock.
    lastEpochAt.reset();
    if (receiver) {
        emit received(Nmea::sentence("GPTXT,01,01,02," + device.value("identity").toString().toLatin1()));
        // The first epoch follows the greeting at once; the timer would bring it a second later.
        tick();
        epochTimer->start();
    } else {
        emit received(device.value("identity").toString().toLatin1() + "\r\nREADY\r\n");
    }
}

// The device reboots: it goes quiet, then greets again. A device whose data
// gives it a down time ("restartDownMs") drops its link instead, as a receiver
// on USB does, and cannot be opened again until it is back.
void SimulatedLink::restart()
{
    // The wait lets the answer to the restart command out first: answers from the command table
    // leave after 30 ms, and once running is false they would be dropped.
    QTimer::singleShot(40, this, [this] {
        running = false;
        epochTimer->stop();
        // The up time of the family counts from this moment again.
        DeviceStore::powerCycle(device.value("family").toString());
        const int downMs = device.value("restartDownMs").toInt();
        if (downMs <= 0) {
            // Without a down time the link stays open and greets again after 1.5 seconds. What is
            // written in between is ignored, because running is false.
            QTimer::singleShot(1500, this, &SimulatedLink::start);
            return;
        }
        // Recorded before failed is emitted, so a listener that opens the port again at once is
        // already turned away.
        SimulatedDevices::setDown(device.value("port").toString(), downMs);
        emit failed(tr("%1 restarted and dropped the connection").arg(device.value("port").toString()));
    });
}

// Answers already scheduled are not cancelled here; each one checks running when it comes due.
void SimulatedLink::close()
{
    running = false;
    epochTimer->stop();
    commandGap->stop();
}

void SimulatedLink::tick()
{
    if (!running)
        return;
    // One epoch for each instant of the receiver's clock: a fixed clock, which
    // stands still, gives one.
    const qint64 now = Clock::msecsSinceEpoch();
    if (lastEpochAt == now)
        return;
    lastEpochAt = now;
    // A behaviour may rewrite the epoch or hold it back; an empty result sends nothing, not even
    // noise.
    const QByteArray out = behaviour ? behaviour->stream(epoch(now), now) : epoch(now);
    if (!out.isEmpty())
        emitAnswer(out);
}

void SimulatedLink::emitAnswer(const QByteArray &bytes)
{
    emit received(noisy ? garbage() + bytes : bytes);
}

// Noise a device in trouble sends: random bytes, then lines that start like
// each family's protocol or NMEA but hold no valid message. It always ends
// with a line end, so the answer behind it still arrives whole.
QByteArray SimulatedLink::garbage()
{
    static const char *const malformed[] = {
        "#VAL", "#ROW,", "#END,files,x", "#ERR", "%VAL,,", "%FER", "&ROW,,,", "&END,,", "!VAL,fw.block",
        "!ERR", "!END,changes,-", "$GNGGA,,,*ZZ", "$GPGSV,9,9,99,,,,", "READY?", "#SET", "",
    };
    // The upper bound is exclusive: 1 to 23 random bytes, and below 1 to 3 malformed lines.
    QByteArray out(qsizetype(noise.bounded(1, 24)), Qt::Uninitialized);
    for (char &c : out)
        c = char(noise.bounded(256));
    out += "\r\n";
    for (int i = int(noise.bounded(1, 4)); i > 0; --i)
        out += QByteArray(malformed[noise.bounded(int(std::size(malformed)))]) + "\r\n";
    return out;
}

// The device's fault of its data strikes.
void SimulatedLink::trip()
{
    if (device.value("fault").toObject().value("then").toString() == QLatin1String("silent")) {
        // Only answers stop: tick() looks at running alone, so a receiver goes on streaming.
        silent = true;
        return;
    }
    // Gone at once: the line that tripped it is neither taken nor answered.
    running = false;
    epochTimer->stop();
    commandGap->stop();
    // Emitted from the event loop, so that write(), which called this, finishes its loop before a
    // listener reacts to the lost link.
    QTimer::singleShot(0, this, [this] {
        emit failed(tr("%1 closed the connection").arg(device.value("port").toString()));
    });
}

int SimulatedLink::elevationMask() const
{
    bool ok = false;
    const int mask = store->value(QStringLiteral("sat.elMask")).toInt(&ok);
    // A store without the key, or with text that is no whole number, means no mask.
    return ok ? mask : 0;
}

// The quality of the fix: the device's own, or the one its positioning mode
// gives (`fix`: the key of the mode and the quality of each of its values).
int SimulatedLink::fixQuality() const
{
    const QJsonObject rule = device.value("fix").toObject();
    const QString mode = store->value(rule.value("key").toString());
    const QJsonValue quality = rule.value("quality").toObject().value(mode);
    // If the rule gives the stored mode a number, such as 4, that is the quality. A mode it does
    // not list, or a device without a rule, falls back to "fixQuality" and then to 1.
    return quality.isDouble() ? quality.toInt() : device.value("fixQuality").toInt(1);
}

// Counts the satellites at time t in seconds. With `gsv` it also appends a row for each one in
// view: system, number, elevation, azimuth, signal strength. The system is 0 to 3 for GP, GL, GA
// and GB, the order epoch() relies on.
SimulatedLink::Sky SimulatedLink::skyAt(double t, QList<QList<int>> *gsv) const
{
    Sky sky;
    // The receiver reports only what stands above its elevation mask, of the
    // systems it is set to use.
    const double mask = std::max(1.0, double(elevationMask()));
    // Maps a talker to the store key that switches its system. Only a stored "0" switches it off;
    // an unlisted system stays on.
    const QJsonObject systemKeys = device.value("systems").toObject();
    QSet<QByteArray> switchedOff;
    for (auto it = systemKeys.begin(); it != systemKeys.end(); ++it)
        if (store->value(it.value().toString()) == QLatin1String("0"))
            switchedOff.insert(it.key().toLatin1());
    for (const Satellite &s : satellites) {
        if (switchedOff.contains(s.talker))
            continue;
        // Elevation follows a sine over the orbit, so a satellite spends half of it below the
        // horizon. With a peak of 60 degrees and an angle of 30 degrees it stands at 30.
        const double el = s.elMax * std::sin(s.phase + 2 * pi * t / orbitSeconds);
        if (el < mask)
            continue;
        ++sky.inView;
        // Satellites below 10 degrees are in view but not used in the fix; a higher mask raises
        // that limit. Without a mask, one at 7 degrees counts in inView alone.
        if (el >= std::max(10.0, mask))
            ++sky.used;
        if (gsv) {
            // fmod keeps the sign of a negative angle, so a turn is added and the result reduced
            // again: -30 becomes 330.
            const double az = std::fmod(std::fmod(s.az0 + s.azRate * t, 360.0) + 360.0, 360.0);
            // Signal strength grows with elevation, with a little scintillation.
            const int snr = int(28 + 20 * std::sin(el * pi / 180) + std::sin(t * 0.7 + s.prn) * 2);
            // The row order matters to the sort and the column indexes in epoch().
            gsv->append({s.talker == "GP" ? 0 : s.talker == "GL" ? 1 : s.talker == "GA" ? 2 : 3, s.prn, int(el),
                         int(az) % 360, snr});
        }
    }
    return sky;
}

// Builds the sentences of one instant and moves lat, lon and alt, which fill() reports afterwards.
// Each call draws new jitter, so two calls for the same instant can differ by a few centimetres.
QByteArray SimulatedLink::epoch(qint64 msecsSinceEpochUtc)
{
    const double t = msecsSinceEpochUtc / 1000.0;
    // The antenna wanders a metre or two, as an autonomous fix does.
    const double north = 1.2 * std::sin(t / 700.0 + lat0) + (random.bounded(1.0) - 0.5) * 0.04;
    const double east = 1.2 * std::cos(t / 900.0 + lon0) + (random.bounded(1.0) - 0.5) * 0.04;
    lat = lat0 + north / 111320.0;
    // A degree of latitude is about 111320 metres, and a degree of longitude shrinks with the
    // cosine of the latitude. At 60 degrees, one metre east is about 0.000018 degrees, twice the
    // value for one metre north.
    lon = lon0 + east / (111320.0 * std::cos(lat0 * pi / 180));
    alt = alt0 + 0.5 * std::sin(t / 500.0) + (random.bounded(1.0) - 0.5) * 0.06;

    // Where the device is now, for requests that ask it (not a protocol key).
    store->setValue(QStringLiteral("@position"), QStringLiteral("%1;%2;%3")
                                                     .arg(lat, 0, 'f', 9).arg(lon, 0, 'f', 9).arg(alt, 0, 'f', 4));

    QList<QList<int>> visible;
    const Sky sky = skyAt(t, &visible);
    // Rows compare element by element, so this orders them by system and then by satellite number.
    std::sort(visible.begin(), visible.end());

    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(msecsSinceEpochUtc, QTimeZone::UTC);
    // Nine characters keep hundredths of a second: 123519.487 becomes 123519.48, cut and not
    // rounded.
    const QByteArray time = utc.toString(QStringLiteral("hhmmss.zzz")).left(9).toLatin1();
    const QByteArray date = utc.toString(QStringLiteral("ddMMyy")).toLatin1();
    const QByteArray position = Nmea::coordinate(lat, 2, 'N', 'S') + ',' + Nmea::coordinate(lon, 3, 'E', 'W');
    const int quality = fixQuality();
    store->setValue(QStringLiteral("@fix"), QString::number(quality));
    const QByteArray hdop = QByteArray::number(0.6 + 0.3 * std::fabs(std::sin(t / 300.0)), 'f', 1);
    // From quality 2 up the fix counts as corrected, which fills the age and station fields of
    // GGA; below that both stay empty.
    const bool differential = quality >= 2;

    QByteArray out;
    out += Nmea::sentence("GNGGA," + time + ',' + position + ',' + QByteArray::number(quality) + ','
                          + QByteArray::number(sky.used).rightJustified(2, '0') + ',' + hdop + ','
                          + QByteArray::number(alt, 'f', 3) + ",M,14.2,M,"
                          + (differential ? QByteArray("1.0,0000") : QByteArray(",")));
    // The mode letter of RMC has to agree with the quality in GGA: R for fixed RTK, F for float, D
    // for other corrected fixes, A for the rest.
    const char mode = quality == 4 ? 'R' : quality == 5 ? 'F' : differential ? 'D' : 'A';
    out += Nmea::sentence("GNRMC," + time + ",A," + position + ",0.02,0.0," + date + ",,," + mode);

    // Sentences some receivers add: error statistics and the readings of their
    // sensors.
    const QJsonArray extra = device.value("extraSentences").toArray();
    const auto wants = [&extra](const char *name) { return extra.contains(QLatin1String(name)); };
    if (wants("GST")) {
        // An RTK float solution: centimetres to decimetres.
        const double scale = quality == 4 ? 0.01 : quality == 5 ? 0.08 : quality == 2 ? 0.5 : 1.5;
        const double sLat = scale * (1.0 + 0.2 * std::sin(t / 60.0)), sLon = scale * (1.1 + 0.2 * std::cos(t / 70.0));
        // The larger error goes out as the major axis of the ellipse and the smaller as the minor,
        // whichever of latitude and longitude it is.
        out += Nmea::sentence("GNGST," + time + ',' + QByteArray::number(scale * 4, 'f', 3) + ','
                              + QByteArray::number(std::max(sLat, sLon), 'f', 3) + ','
                              + QByteArray::number(std::min(sLat, sLon), 'f', 3) + ",12.5,"
                              + QByteArray::number(sLat, 'f', 3) + ',' + QByteArray::number(sLon, 'f', 3) + ','
                              + QByteArray::number(scale * 1.8, 'f', 3));
    }
    const QJsonObject sensors = device.value("sensors").toObject();
    if (wants("HDT") && sensors.contains("heading"))
        out += Nmea::sentence("GNHDT," + QByteArray::number(std::fmod(sensors["heading"].toDouble() + std::sin(t / 40.0), 360.0), 'f', 2) + ",T");
    if (wants("XDR")) {
        QByteArray body = "WIXDR";
        if (sensors.contains("air"))
            body += ",C," + QByteArray::number(sensors["air"].toDouble() + 0.3 * std::sin(t / 400.0), 'f', 1) + ",C,AIR";
        if (sensors.contains("humidity"))
            body += ",H," + QByteArray::number(sensors["humidity"].toDouble() + std::sin(t / 500.0), 'f', 1) + ",P,HUM";
        // XDR gives pressure in bar (unit B), hence the division: a reading of 1013.2 goes out as
        // about 1.0132.
        if (sensors.contains("pressure"))
            body += ",P," + QByteArray::number((sensors["pressure"].toDouble() + 0.2 * std::sin(t / 900.0)) / 1000.0, 'f', 5) + ",B,BARO";
        // Longer than the five letters of "WIXDR" means that at least one reading was added;
        // without one there is no sentence.
        if (body.size() > 5)
            out += Nmea::sentence(body);
    }

    static const char *const talkers[] = {"GP", "GL", "GA", "GB"};
    // The satellites in the fix, one GSA per system with its NMEA 4.10 system id,
    // with the dilutions of the fix.
    const double h = hdop.toDouble();
    // The vertical dilution follows from p² = h² + v². The rounded HDOP is the base, so the fields
    // agree with GGA: 0.6 gives a PDOP of 1.02, sent as 1.0, and a VDOP of 0.8.
    const double p = h * 1.7;
    const QByteArray dops = QByteArray::number(p, 'f', 1) + ',' + hdop + ','
                            + QByteArray::number(std::sqrt(p * p - h * h), 'f', 1);
    // The same limit skyAt() uses for its used count. It is a whole number, so comparing
    // elevations cut to whole degrees picks the same satellites.
    const double usedAbove = std::max(10, elevationMask());
    for (int system = 0; system < 4; ++system) {
        QByteArray numbers;
        int listed = 0;
        for (const QList<int> &s : std::as_const(visible))
            if (s[0] == system && s[2] >= usedAbove && listed < 12) {
                numbers += QByteArray::number(s[1]).rightJustified(2, '0') + ',';
                ++listed;
            }
        // GSA has twelve satellite fields. Each listed number brought its own comma, and the empty
        // fields are filled here: nine listed leave three more commas.
        numbers += QByteArray(12 - listed, ',');
        out += Nmea::sentence("GNGSA,A,3," + numbers + dops + ',' + QByteArray::number(system + 1));
    }
    for (int system = 0; system < 4; ++system) {
        QList<QList<int>> own;
        for (const QList<int> &s : visible)
            if (s[0] == system)
                own.append(s);
        // Nothing in view is reported too, as one sentence listing none.
        const int messages = std::max(1, int((own.size() + 3) / 4));
        QList<QByteArray> ids = signals_.value(talkers[system]);
        if (ids.isEmpty())
            ids.append(QByteArray()); // a receiver of NMEA before 4.10
        // Each signal repeats the whole list of the system in a cycle of its own.
        for (int signal = 0; signal < ids.size(); ++signal) {
            for (int m = 0; m < messages; ++m) {
                QByteArray body = QByteArray(talkers[system]) + "GSV," + QByteArray::number(messages) + ','
                                  + QByteArray::number(m + 1) + ',' + QByteArray::number(own.size()).rightJustified(2, '0');
                // Four satellites to a sentence: nine in view make three sentences, and the last
                // lists only the ninth.
                for (int i = m * 4; i < std::min<int>(own.size(), m * 4 + 4); ++i) {
                    // A further signal comes a little weaker than the first.
                    const int snr = own[i][4] - (signal > 0 ? 2 + own[i][1] % 3 : 0);
                    body += ',' + QByteArray::number(own[i][1]).rightJustified(2, '0') + ','
                            + QByteArray::number(own[i][2]).rightJustified(2, '0') + ','
                            + QByteArray::number(own[i][3]).rightJustified(3, '0') + ','
                            + QByteArray::number(snr).rightJustified(2, '0');
                }
                if (!ids[signal].isEmpty())
                    body += ',' + ids[signal];
                out += Nmea::sentence(body);
            }
        }
    }
    return out;
}

// Collects bytes until a line is complete, then offers it in a fixed order: fault, behaviour,
// store, command table. The first of them to take the line settles it.
void SimulatedLink::write(const QByteArray &bytes)
{
    if (!running)
        return;
    commandBuffer += bytes;
    // A command ends with a line end, or with a pause (the modem's "+++" and "p"
    // come without one).
    qsizetype end;
    // The line feed is looked for first, so "\r\n" ends one line and trimmed() drops the carriage
    // return. A carriage return counts as the end only when the buffer holds no line feed.
    while ((end = commandBuffer.indexOf('\n')) >= 0 || (end = commandBuffer.indexOf('\r')) >= 0) {
        const QString command = QString::fromUtf8(commandBuffer.left(end)).trimmed();
        commandBuffer.remove(0, end + 1);
        // A line feed that arrives after its carriage return was already taken leaves an empty
        // line here.
        if (!command.isEmpty()) {
            // The count goes down only on a matching line and stops at 0, so the fault strikes
            // once: with a count of 3, on the third match.
            if (faultCount > 0 && faultAfter.match(command).hasMatch() && --faultCount == 0)
                trip();
            // The loop goes on after a fault so that the remaining lines are still taken off the
            // buffer, unanswered.
            if (silent || !running)
                continue;
            if (behaviour && store->isValid() && behaviour->take(command, *store))
                continue;
            // No value means the line is not a request of the family's protocol, and the command
            // table gets it. An empty array means the key stays silent, and nothing is sent.
            const std::optional<QByteArray> fromStore = store->isValid() ? store->answer(command) : std::nullopt;
            const QByteArray answer = fromStore ? *fromStore : reply(command);
            if (answer.isEmpty())
                continue; // a key this device never answers
            QTimer::singleShot(fromStore ? store->delayMs() : 30, this, [this, answer] {
                if (running && !silent)
                    emitAnswer(answer);
            });
        }
    }
    // Input that never brings a line end is thrown away beyond 4096 bytes, so the buffer cannot
    // grow without limit.
    if (commandBuffer.size() > 4096)
        commandBuffer.clear();
    if (!commandBuffer.isEmpty())
        commandGap->start();
}

void SimulatedLink::takeCommand()
{
    // The timer may still run from a partial line whose end has arrived since.
    if (commandBuffer.isEmpty())
        return;
    // With the line end added, an empty write sends the command down the same path as any other
    // line.
    commandBuffer += '\n';
    write({});
}

QByteArray SimulatedLink::reply(const QString &command)
{
    for (const QJsonValue &v : device.value("commands").toArray()) {
        const QRegularExpression match(v["match"].toString(), QRegularExpression::CaseInsensitiveOption);
        if (!match.match(command).hasMatch())
            continue;
        // The restart only schedules itself, so the reply below is still filled and sent. The
        // first matching entry wins, so the order of the table matters.
        if (v["action"].toString() == QLatin1String("restart"))
            restart();
        return fill(v["reply"].toString(), command).toLatin1() + "\r\n";
    }
    return fill(device.value("unknown").toString(), command).toLatin1() + "\r\n";
}

QString SimulatedLink::fill(QString text, const QString &command) const
{
    // The satellites are counted for the present moment, while lat, lon and alt are those of the
    // last epoch, or the start position before the first.
    const Sky sky = skyAt(Clock::msecsSinceEpoch() / 1000.0);
    const QList<std::pair<const char *, QString>> values = {
        {"{identity}", device.value("identity").toString()},
        {"{model}", device.value("model").toString()},
        {"{serial}", device.value("serialNumber").toString()},
        {"{firmware}", device.value("firmware").toString()},
        {"{lat}", QString::number(lat, 'f', 8)},
        {"{lon}", QString::number(lon, 'f', 8)},
        {"{alt}", QString::number(alt, 'f', 3)},
        {"{sats}", QString::number(sky.inView)},
        {"{used}", QString::number(sky.used)},
        {"{utc}", Clock::utc().toString(Qt::ISODate)},
    };
    for (const auto &[key, value] : values)
        text.replace(QLatin1String(key), value);
    // The command goes last: its text is never read for placeholders.
    return text.replace(QLatin1String("{command}"), command.left(80));
}

} // namespace models
