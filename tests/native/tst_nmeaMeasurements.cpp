// Measurements read from NMEA 0183: recordings of real receivers (GPSD's
// regression captures, see data/captures/COPYING) and the sentences the
// simulated receivers add, through the Velmar measurement model's data.
#include "test_paths.h"

#include <models/gnss/NmeaMeasurements.h>
#include <models/simulation/Simulator.h>

#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace models;

namespace {

// Reads the model's data from the resources built into the test and returns its "meas" object. A
// missing resource aborts the run through qFatal. A tree without "meas" gives an empty object
// instead, which then shows up as failed comparisons.
QJsonObject measData()
{
    QFile file(QStringLiteral(":/models/data/velmar/tree.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing the Velmar tree");
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("meas")).toObject();
}

// Latin-1 turns each byte into one character, so binary bytes in a recording survive the
// conversion. Splitting on the line feed alone leaves a carriage return, where the recording has
// one, at the end of the line for the reader to cope with. A missing recording stops the run.
QStringList capture(const QString &name)
{
    QFile file(paths::testData(QStringLiteral("/captures/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing capture %s", qPrintable(name));
    return QString::fromLatin1(file.readAll()).split(u'\n');
}

// Frames a body with its start and a computed checksum, so the tests write only the fields and a
// sentence is never refused for its framing.
QString line(const QByteArray &body)
{
    return QString::fromLatin1(Nmea::sentence(body));
}

} // namespace

// Each test works on a fresh model built by init(): feed() hands it lines through take(), and
// shown() reads the resulting texts back from the node tree, the same way a view would.
class NmeaMeasurementsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<NmeaMeasurements> meas;

    // Walks down from the root one key at a time: "position.lat" is the child "position", then its
    // child "lat". The path must exist in the tree, as the steps are not checked. An unset value
    // converts to an empty string, so comparing with QString() means "nothing to show".
    QString shown(const QString &path, const char *member = "value")
    {
        Node *at = meas.get();
        for (const QString &key : path.split(u'.'))
            at = at->child(key);
        return at->value(QLatin1String(member)).toString();
    }

    void feed(const QStringList &lines)
    {
        for (const QString &l : lines)
            meas->take(l);
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so no value or sensor
        // carries over from an earlier one.
        meas = std::make_unique<NmeaMeasurements>(measData(), nullptr, QStringLiteral("models::Velmar"));
        // Makes the model active. Without this call the values taken from the sentences would stay
        // unpublished and shown() would read empty texts; publishedWhileAViewIsActive() relies on
        // that difference.
        meas->update();
    }

    void cleanup()
    {
        meas.reset();
        // The default locale belongs to the whole process. Qt Test runs cleanup() after a failed
        // test too, so the Russian locale of one test cannot put decimal commas into the next.
        QLocale::setDefault(QLocale::c());
    }

    void realReceiverEpoch()
    {
        // The whole recording is fed, so the values below are those left after its last lines: the
        // clock ends at 22:38:45, while the recording starts at 22:37:45.
        feed(capture(QStringLiteral("ublox-neo-m9n-nmea.log")));
        // Sentences carry degrees and decimal minutes, the row shows seconds: 37.80360 seconds are
        // 0.63006 of a minute, which a sentence writes as 3806.63006.
        QCOMPARE(shown("position.lat"), QStringLiteral("38°06'37.80360\" N"));
        QCOMPARE(shown("position.lon"), QStringLiteral("122°37'36.92280\" W"));
        QCOMPARE(shown("position.height"), QStringLiteral("81.800"));
        QCOMPARE(shown("position.solution"), QStringLiteral("DGNSS"));
        // An empty age field gives an empty text, not a zero, which would read as a correction
        // that has just arrived.
        QCOMPARE(shown("position.age"), QString());
        // The station is shown as a number, without its leading zeros: "0000" becomes "0".
        QCOMPARE(shown("position.refId"), QStringLiteral("0"));
        QCOMPARE(shown("dop.sats"), QStringLiteral("12"));
        QCOMPARE(shown("dop.pdop"), QStringLiteral("1.05"));
        QCOMPARE(shown("dop.hdop"), QStringLiteral("0.56"));
        QCOMPARE(shown("rms.rms"), QStringLiteral("225199.000"));
        QCOMPARE(shown("velocity.velocity"), QStringLiteral("0.01"));
        QCOMPARE(shown("velocity.azimuth"), QString()); // no course while standing
        QCOMPARE(shown("clock.time"), QStringLiteral("22:38:45"));
        QCOMPARE(shown("clock.date"), QStringLiteral("2020-07-11"));
        QCOMPARE(shown("position.lat", "name"), QStringLiteral("Latitude"));
        // This receiver has no sensors: their rows have no name.
        for (const char *sensor : {"heading.value", "temperature.air", "humidity.relative", "barometer.pressure"}) {
            // Both members are checked because the name alone tells whether a row is present; a
            // leftover value under a missing name would be a fault of its own.
            QCOMPARE(shown(QLatin1String(sensor), "name"), QString());
            QCOMPARE(shown(QLatin1String(sensor)), QString());
        }
    }

    void headingOfARealReceiver()
    {
        feed(capture(QStringLiteral("skytraq-PX1172RH_DS.log")));
        QCOMPARE(shown("heading.value", "name"), QStringLiteral("Heading, °"));
        QCOMPARE(shown("heading.value"), QStringLiteral("244.7"));
        // Sensor rows appear one by one: a heading brings only its own row, and the temperature
        // stays without a name.
        QCOMPARE(shown("temperature.air", "name"), QString());
        QCOMPARE(shown("position.solution"), QStringLiteral("RTK float"));
        QCOMPARE(shown("position.age"), QStringLiteral("1.0"));
        QCOMPARE(shown("velocity.azimuth"), QStringLiteral("171.0"));
        QCOMPARE(shown("dop.pdop"), QStringLiteral("1.70"));
        QCOMPARE(shown("clock.date"), QStringLiteral("2022-03-29"));
    }

    void sensorsOfTheSimulatedReceiver()
    {
        // XDR carries groups of four fields: kind, value, unit and sensor name. One sentence
        // therefore fills three rows, and the pressure in bar is converted: 1.01320 bar × 1000 =
        // 1013.2 hPa.
        feed({line("WIXDR,C,21.4,C,AIR,H,43.0,P,HUM,P,1.01320,B,BARO")});
        QCOMPARE(shown("temperature.air", "name"), QStringLiteral("Air temperature, °C"));
        QCOMPARE(shown("temperature.air"), QStringLiteral("21.4"));
        QCOMPARE(shown("humidity.relative"), QStringLiteral("43.0"));
        QCOMPARE(shown("barometer.pressure"), QStringLiteral("1013.2"));
        QCOMPARE(shown("barometer.pressure", "name"), QStringLiteral("Pressure, hPa"));
        // The same sensor reported in pascals by another talker: 101400 / 100 = 1014.0 hPa. The
        // unit field decides the factor, so a reader that assumed bar would be far off here.
        feed({line("YXXDR,P,101400,P,BARO")});
        QCOMPARE(shown("barometer.pressure"), QStringLiteral("1014.0"));
        QCOMPARE(shown("heading.value", "name"), QString());
    }

    // A sensor that goes quiet is taken for absent: its row loses its name.
    void quietSensorGoesAway()
    {
        // A limit of 50 ms against a wait of 120 ms makes the heading stale without slowing the
        // run, and leaves room for a coarse timer.
        meas->setStaleAfter(50);
        feed({line("GNHDT,12.5,T")});
        QCOMPARE(shown("heading.value", "name"), QStringLiteral("Heading, °"));
        QTest::qWait(120);
        // This sentence says nothing about the heading, so only the age of the last HDT can remove
        // the row. The position must still be taken as usual.
        feed({line("GNGGA,101010.00,5956.31800,N,03018.84780,E,1,10,0.7,8.4,M,14.2,M,,")});
        QCOMPARE(shown("heading.value", "name"), QString());
        QCOMPARE(shown("heading.value"), QString());
        QCOMPARE(shown("position.solution"), QStringLiteral("Single"));
        // An empty heading field reports no sensor either.
        feed({line("GNHDT,,T")});
        QCOMPARE(shown("heading.value", "name"), QString());
    }

    void brokenSentencesAreIgnored_data()
    {
        QTest::addColumn<QString>("text");
        // The fields are well formed and place the receiver at 1° north, so accepting the sentence
        // would visibly move the position that the test checks.
        QTest::newRow("bad checksum") << QStringLiteral("$GNGGA,101010.00,0100.0,N,00200.0,E,4,10,0.7,1.0,M,0,M,,*00");
        QTest::newRow("cut short") << QStringLiteral("$GNGGA,101010.00,0100.0,N");
        // The length is given because the text contains a null byte, at which the constructor
        // would otherwise stop. The 14 bytes are the 13 written ones and the literal's closing
        // null.
        QTest::newRow("binary noise") << QString::fromLatin1(QByteArray("\xb5\x62\x01\x07$GN\x00\xff,,,*", 14));
        QTest::newRow("no address") << QStringLiteral("$,1,2,3");
        QTest::newRow("empty") << QString();
    }

    void brokenSentencesAreIgnored()
    {
        QFETCH(QString, text);
        // A good position goes in first, so that "ignored" means the earlier values stay: a broken
        // line must neither replace nor clear them. 5956.31800 is 59°56' and 0.318 × 60 = 19.08
        // seconds.
        meas->take(line("GNGGA,101010.00,5956.31800,N,03018.84780,E,5,10,0.7,8.4,M,14.2,M,1.0,0021"));
        meas->take(text);
        QCOMPARE(shown("position.lat"), QStringLiteral("59°56'19.08000\" N"));
        QCOMPARE(shown("position.refId"), QStringLiteral("21"));
    }

    // Values reach the views while one is active; a view that opens later
    // starts with the latest epoch.
    void publishedWhileAViewIsActive()
    {
        // init() has activated the model, so it is put to rest first. The sentence is still taken
        // meanwhile: update() alone, with no further input, brings its height out.
        meas->idle();
        feed({line("GNGGA,101010.00,5956.31800,N,03018.84780,E,5,10,0.7,8.4,M,14.2,M,1.0,0021")});
        QCOMPARE(shown("position.height"), QString());
        meas->update();
        QCOMPARE(shown("position.height"), QStringLiteral("8.400"));
    }

    void clearEmptiesEverything()
    {
        feed({line("GNGGA,101010.00,5956.31800,N,03018.84780,E,5,10,0.7,8.4,M,14.2,M,1.0,0021"),
              line("GNHDT,12.5,T")});
        meas->clear();
        // Clearing treats two kinds of rows differently: a sensor row loses its name along with
        // its value, while a fixed row such as the latitude keeps its name and only goes blank.
        QCOMPARE(shown("position.lat"), QString());
        QCOMPARE(shown("heading.value", "name"), QString());
        QCOMPARE(shown("position.lat", "name"), QStringLiteral("Latitude"));
    }

    // In Russian the same epoch reads with decimal commas and the Russian
    // date form; texts of the receiver's own stay as they are.
    void realReceiverEpochInRussian()
    {
        // The model already exists at this point, so its texts must follow the default locale in
        // force when they are formed, not the one at construction.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        feed(capture(QStringLiteral("ublox-neo-m9n-nmea.log")));
        const QList<std::pair<const char *, const char *>> expected = {
            {"position.lat", "38°06'37,80360\" N"}, {"position.lon", "122°37'36,92280\" W"},
            {"position.height", "81,800"},          {"dop.pdop", "1,05"},
            {"rms.rms", "225199,000"},              {"velocity.velocity", "0,01"},
            {"clock.time", "22:38:45"},             {"clock.date", "11.07.2020"},
            {"position.refId", "0"},
        };
        // The expected texts go through fromUtf8 because of the degree sign, which takes two bytes
        // in the source; the paths are plain ASCII.
        for (const auto &[path, text] : expected)
            QCOMPARE(shown(QLatin1String(path)), QString::fromUtf8(text));
    }

    // The simulated receiver's own stream parses whole.
    void simulatedStream()
    {
        SimulatedLink link(SimulatedDevices::device(QStringLiteral("SIM-VELMAR")));
        // A fixed UTC instant makes the date and time predictable on any machine; a local time
        // zone would shift the clock row.
        const QDateTime at(QDate(2026, 5, 1), QTime(12, 0, 1), QTimeZone::UTC);
        feed(QString::fromLatin1(link.epoch(at.toMSecsSinceEpoch())).split(u'\n'));
        // Only degrees and minutes are compared, which leaves the simulated position free to
        // differ in the seconds.
        QVERIFY(shown("position.lat").startsWith(QStringLiteral("59°56'")));
        QCOMPARE(shown("clock.date"), QStringLiteral("2026-05-01"));
        QCOMPARE(shown("clock.time"), QStringLiteral("12:00:01"));
        QVERIFY(!shown("rms.rms").isEmpty());
        // PDOP combines the horizontal and vertical parts, so it must exceed HDOP. An empty PDOP
        // converts to 0 and fails here as well.
        QVERIFY(shown("dop.pdop").toDouble() > shown("dop.hdop").toDouble());
        for (const char *sensor : {"heading.value", "temperature.air", "humidity.relative", "barometer.pressure"})
            QVERIFY2(!shown(QLatin1String(sensor), "name").isEmpty(), sensor);
    }
};

QTEST_GUILESS_MAIN(NmeaMeasurementsTest)
#include "tst_nmeaMeasurements.moc"
