// The simulated receivers' stream: standard NMEA 0183 sentences with correct
// checksums, consistent satellite counts, and a sky and a position that move
// slowly, as a real receiver's do.
#include "standin_fixture.h"

#include <models/simulation/Simulator.h>

#include <QTest>

#include <cmath>

using models::SimulatedLink;
namespace Sim = models::SimulatedDevices;

namespace {

// Whole numbers, as GSV gives them. An empty field reads as 0, which the signal check in the tests
// would catch.
struct Satellite
{
    int elevation, azimuth, snr;
};

// What parse() gets out of one second of the stream. Satellites are keyed by talker and number, so
// GP12 and GL12 stay apart. Without a GGA the position stays at 0, 0.
struct Epoch
{
    QList<QByteArrayList> sentences; // fields, the first being "GNGGA" etc.
    QHash<QString, Satellite> sky;   // "GP12" -> satellite
    double lat = 0, lon = 0;
};

// Splits an NMEA angle by the number of degree digits, 2 for latitude and 3 for longitude:
// "3113.824" is 31 + 13.824 / 60 = 31.2304. South and west come out negative.
double degrees(const QByteArray &value, const QByteArray &hemisphere, int degreeDigits)
{
    const double d = value.left(degreeDigits).toDouble() + value.mid(degreeDigits).toDouble() / 60.0;
    return hemisphere == "S" || hemisphere == "W" ? -d : d;
}

// Parses an epoch, failing the test on any malformed sentence.
Epoch parse(const QByteArray &stream)
{
    Epoch epoch;
    for (const QByteArray &line : stream.split('\n')) {
        if (line.isEmpty())
            continue;
        // A failing QVERIFY returns from the function it stands in, which must therefore return
        // nothing, and parse() returns an Epoch. Inside this lambda it leaves just the one line;
        // the loop goes on, and the caller has to ask whether the test failed.
        [&] {
            QVERIFY2(line.startsWith('$') && line.endsWith('\r'), line.constData());
            const qsizetype star = line.lastIndexOf('*');
            // From the star to the end there are four characters: the star, two hex digits and the
            // carriage return that splitting at the line feed left.
            QVERIFY2(star > 0 && line.size() - star == 4, line.constData());
            const QByteArray body = line.mid(1, star - 1);
            QCOMPARE(QByteArray::number(models::Nmea::checksum(body), 16).rightJustified(2, '0').toUpper(),
                     line.mid(star + 1, 2));
            epoch.sentences.append(body.split(','));
        }();
    }
    QHash<QByteArray, int> announced;
    for (const QByteArrayList &f : std::as_const(epoch.sentences)) {
        if (f[0] == "GNGGA") {
            epoch.lat = degrees(f[2], f[3], 2);
            epoch.lon = degrees(f[4], f[5], 3);
        }
        if (f[0].endsWith("GSV")) {
            const QByteArray talker = f[0].left(2);
            announced[talker] = f[3].toInt();
            // Satellites come in groups of four fields after the first four: number, elevation,
            // azimuth, signal. The condition i + 3 < size leaves out a last field that fills no
            // group, such as a signal number.
            for (qsizetype i = 4; i + 3 < f.size(); i += 4)
                epoch.sky.insert(QString::fromLatin1(talker + f[i]), {f[i + 1].toInt(), f[i + 2].toInt(), f[i + 3].toInt()});
        }
    }
    // Compares the announced total of each talker with the distinct satellites listed for it. A
    // mismatch is added as a made-up sentence, which the test then looks for among the kinds.
    for (auto it = announced.cbegin(); it != announced.cend(); ++it) {
        int listed = 0;
        for (const QString &key : epoch.sky.keys())
            listed += key.startsWith(QLatin1String(it.key()));
        if (listed != it.value())
            epoch.sentences.append({"count mismatch"});
    }
    return epoch;
}

} // namespace

// Asks a link for the epoch of a given moment, so hours of sky can be tested without waiting. Each
// test makes its own link and nothing is shared.
class SimulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void eachEpochIsValidNmeaWithGgaRmcAndGsv_data()
    {
        QTest::addColumn<QString>("port");
        QTest::newRow("Javad") << "SIM-JAVAD";
        QTest::newRow("Sino") << "SIM-SINO";
        QTest::newRow("Velmar") << "SIM-VELMAR";
    }

    void eachEpochIsValidNmeaWithGgaRmcAndGsv()
    {
        QFETCH(QString, port);
        SimulatedLink link(Sim::device(port));
        // A fixed moment, which has to come back as 123456.00 in the GGA and as 010326, day first,
        // in the RMC.
        const qint64 t = QDateTime(QDate(2026, 3, 1), QTime(12, 34, 56), QTimeZone::UTC).toMSecsSinceEpoch();
        const QByteArray stream = link.epoch(t);
        const Epoch epoch = parse(stream);
        // A malformed sentence ended just the lambda inside parse(), so the test has to stop here
        // by itself.
        if (QTest::currentTestFailed())
            return;

        QStringList kinds;
        for (const QByteArrayList &f : epoch.sentences)
            kinds << QString::fromLatin1(f[0]);
        QCOMPARE(kinds.count(QStringLiteral("GNGGA")), 1);
        QCOMPARE(kinds.count(QStringLiteral("GNRMC")), 1);
        QVERIFY(kinds.filter(QStringLiteral("GSV")).size() >= 2);
        QVERIFY2(!kinds.contains(QStringLiteral("count mismatch")), "a GSV announces another number of satellites than it lists");

        for (const QByteArrayList &f : epoch.sentences) {
            if (f[0] == "GNGGA") {
                QCOMPARE(f[1], QByteArray("123456.00"));
                QCOMPARE(f.size(), 15);
                QVERIFY(f[7].toInt() >= 4); // satellites used
            } else if (f[0] == "GNRMC") {
                QCOMPARE(f[2], QByteArray("A"));
                QCOMPARE(f[9], QByteArray("010326"));
            }
        }
        // The expected position is the device's own setting. 0.0001 degree is about 11 metres of
        // latitude, room for the slow movement.
        const QJsonObject position = Sim::device(port).value("position").toObject();
        QVERIFY(std::fabs(epoch.lat - position.value("lat").toDouble()) < 0.0001);
        QVERIFY(std::fabs(epoch.lon - position.value("lon").toDouble()) < 0.0001);
        QVERIFY(epoch.sky.size() >= 6);
        for (const Satellite &s : epoch.sky) {
            QVERIFY(s.elevation >= 1 && s.elevation <= 90);
            QVERIFY(s.azimuth >= 0 && s.azimuth < 360);
            QVERIFY(s.snr > 20 && s.snr < 60);
        }
    }

    void theSkyAndThePositionMoveSlowly()
    {
        SimulatedLink link(Sim::device(QStringLiteral("SIM-VELMAR")));
        const qint64 t0 = QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::UTC).toMSecsSinceEpoch();
        const Epoch a = parse(link.epoch(t0));
        const Epoch b = parse(link.epoch(t0 + 60 * 1000));
        const Epoch later = parse(link.epoch(t0 + 3 * 3600 * 1000));

        int common = 0;
        for (auto it = a.sky.cbegin(); it != a.sky.cend(); ++it) {
            if (!b.sky.contains(it.key()))
                continue;
            ++common;
            const Satellite &s = b.sky[it.key()];
            // Azimuth wraps at north: from 359 to 0 the plain difference is 359, and the smaller
            // of 359 and 1 is the real step.
            const int az = std::abs(s.azimuth - it->azimuth);
            QVERIFY2(std::abs(s.elevation - it->elevation) <= 1 && std::min(az, 360 - az) <= 1, qPrintable(it.key()));
        }
        // Without this the loop would also pass when the two skies had no satellite in common.
        QVERIFY(common >= 6);
        // Over hours satellites rise and set.
        QVERIFY(later.sky.keys() != a.sky.keys());

        // A degree of latitude is about 111320 metres; a degree of longitude is shorter by the
        // cosine of the latitude. In one minute the position moves less than a metre, yet it has
        // to move.
        const double metresNorth = (b.lat - a.lat) * 111320.0;
        const double metresEast = (b.lon - a.lon) * 111320.0 * std::cos(a.lat * M_PI / 180);
        QVERIFY(std::hypot(metresNorth, metresEast) < 1.0);
        QVERIFY(a.lat != b.lat || a.lon != b.lon);
    }
};

int main(int argc, char **argv)
{
    // Comes before the application and the models are created.
    fixture::isolate();
    QCoreApplication app(argc, argv);
    SimulatorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_simulator.moc"
