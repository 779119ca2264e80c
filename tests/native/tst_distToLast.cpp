// The distance-to-last model: the reference from the last fix, distances and
// azimuth on WGS 84 while the process runs, and its end by Stop, by silence and
// with the connection.
#include "standin_fixture.h"
#include "test_paths.h"

#include <models/position/Position.h>
#include <models/engine/Family.h>
#include <models/position/DistToLast.h>
#include <models/position/Geodesic.h>
#include <models/simulation/Simulator.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using models::position::DistProcess;
using models::position::DistToLast;

namespace {

// A GGA sentence of a fix; "lat" and "lon" as NMEA writes them, with their hemispheres.
QByteArray gga(const QByteArray &lat, const QByteArray &lon, double height, int quality, double separation = 14.2)
{
    // The body is passed without the leading "$" and checksum. Height 8.35 with quality 4 gives
    // ",4,12,0.8,8.350,M,14.2,M,,": the height to the millimetre, the separation to one decimal,
    // and the last two fields empty.
    return models::Nmea::sentence("GNGGA,101500.00," + lat + ',' + lon + ',' + QByteArray::number(quality)
                                  + ",12,0.8," + QByteArray::number(height, 'f', 3) + ",M,"
                                  + QByteArray::number(separation, 'f', 1) + ",M,,");
}

} // namespace

// Main and the tool are made once and shared by all tests; only the connection is begun and ended
// around each. The reference position and the open state therefore carry over, so a test that
// measures sets its reference first, and one that changes the open state puts it back.
class DistToLastTest : public QObject
{
    Q_OBJECT
    models::Main *main = nullptr;
    models::Family *family = nullptr;
    DistToLast *tool = nullptr;

    DistProcess *process() const { return tool->process(); }

private slots:
    void initTestCase()
    {
        main = new models::Main(this);
        family = main->familyModel(QStringLiteral("javad"));
        auto *tools = qobject_cast<models::Node *>(family->tree()->value(QStringLiteral("tools")).value<QObject *>());
        // A failure in initTestCase() keeps the other tests from running, so none of them uses a
        // null tool.
        QVERIFY(tools);
        tool = qobject_cast<DistToLast *>(tools->value(QStringLiteral("distToLast")).value<QObject *>());
        QVERIFY(tool);
    }

    void init() { family->begin(); }
    // Ending the connection also stops a process that a test left running and drops the last fix,
    // so each test begins without either.
    void cleanup() { family->end(); }

    void isASectionModel()
    {
        QCOMPARE(tool->value(QStringLiteral("expanded")).toBool(), false);
        QCOMPARE(tool->value(QStringLiteral("position")).value<QObject *>(), tool->position());
        QCOMPARE(tool->value(QStringLiteral("process")).value<QObject *>(), process());
        // The interface may write its open state, never replace the model's objects.
        tool->setProperty("expanded", true);
        QCOMPARE(tool->value(QStringLiteral("expanded")).toBool(), true);
        tool->setProperty("position", QVariant::fromValue<QObject *>(this));
        tool->setProperty("process", QVariant());
        QCOMPARE(tool->value(QStringLiteral("position")).value<QObject *>(), tool->position());
        QCOMPARE(tool->value(QStringLiteral("process")).value<QObject *>(), process());
        // Put back because the tool is shared with the tests that follow.
        tool->setProperty("expanded", false);
    }

    void autoPosTakesTheLastFix()
    {
        QSignalSpy errors(main, &models::Main::error);
        tool->autoPos();
        QCOMPARE(errors.size(), 1); // nothing received yet
        QCOMPARE(errors[0][0].toString(), QStringLiteral("No position from the receiver yet"));

        // Both sentences arrive in one call, and the later one must win: the reference becomes the
        // southern, western point.
        family->take(gga("5956.317800,N", "03018.847800,E", 8.35, 4) + gga("3352.128000,S", "07039.600000,W", -12.5, 5));
        tool->autoPos();
        const auto *position = tool->position();
        QCOMPARE(position->lat()->degree(), 33);
        QCOMPARE(position->lat()->minute(), 52);
        // NMEA writes degrees and decimal minutes together: 3352.128 is 33 degrees and 52.128
        // minutes, and 0.128 x 60 = 7.68 seconds. The longitude 07039.6 gives 70 degrees, 39
        // minutes and 36 seconds in the same way.
        QCOMPARE(position->lat()->second(), 7.68);
        // The hemisphere is held apart from the figures: degrees stay positive, and index 1 means
        // south here and west for the longitude.
        QCOMPARE(position->lat()->direction()->index(), 1); // south
        QCOMPARE(position->lon()->degree(), 70);
        QCOMPARE(position->lon()->minute(), 39);
        QCOMPARE(position->lon()->second(), 36.0);
        QCOMPARE(position->lon()->direction()->index(), 1); // west
        // The height field is taken as it is, negative sign included, without the separation of
        // 14.2 added.
        QCOMPARE(position->altitude(), -12.5);
        QCOMPARE(errors.size(), 1);
    }

    void measuresWhileRunning_data()
    {
        QTest::addColumn<QByteArray>("refLat");
        QTest::addColumn<QByteArray>("refLon");
        QTest::addColumn<QByteArray>("lat");
        QTest::addColumn<QByteArray>("lon");
        QTest::addColumn<double>("dist2d");     // GeodSolve -i (data/geodesic/inverse.txt)
        QTest::addColumn<QString>("azimuth");
        // The point lies 0.0006 minutes north and 0.0012 minutes east. Near 60 degrees a minute of
        // longitude is half as long as one of latitude, so both come to about 1.1 m and the
        // azimuth is close to 45.
        QTest::newRow("a metre and a half, north-east")
            << QByteArray("5956.317800,N") << QByteArray("03018.847800,E") << QByteArray("5956.318400,N")
            << QByteArray("03018.849000,E") << 1.578391094 << QStringLiteral("45.1015");
        QTest::newRow("1.3 km") << QByteArray("5956.317800,N") << QByteArray("03018.847800,E")
                                << QByteArray("5956.857800,N") << QByteArray("03019.807800,E") << 1343.592408504
                                << QStringLiteral("41.7235");
        // Azimuths run from 0 to 360, so a direction west of north is 320.1232 and not a negative
        // angle.
        QTest::newRow("Moscow to St Petersburg, azimuth west of north")
            << QByteArray("5545.074640,N") << QByteArray("03737.105380,E") << QByteArray("5956.317800,N")
            << QByteArray("03018.847800,E") << 636215.317157024 << QStringLiteral("320.1232");
        // Two equal points have no direction between them, so a dash stands in place of a number.
        QTest::newRow("the reference itself") << QByteArray("5956.317800,N") << QByteArray("03018.847800,E")
                                              << QByteArray("5956.317800,N") << QByteArray("03018.847800,E") << 0.0
                                              << QStringLiteral("—");
    }

    void measuresWhileRunning()
    {
        QFETCH(QByteArray, refLat);
        QFETCH(QByteArray, refLon);
        QFETCH(QByteArray, lat);
        QFETCH(QByteArray, lon);
        QFETCH(double, dist2d);
        QFETCH(QString, azimuth);
        // Height and separation are both zero here, unlike in gga(), which puts the two points on
        // the ellipsoid and lets the 2D and 3D distances be compared.
        const auto sentence = [&](const QByteArray &la, const QByteArray &lo, int quality) {
            return models::Nmea::sentence("GNGGA,101500.00," + la + ',' + lo + ',' + QByteArray::number(quality)
                                          + ",12,0.8,0.000,M,0.0,M,,");
        };
        // The reference has quality 4 and the measured fix 5, so "RTK float" below can only come
        // from the new fix.
        family->take(sentence(refLat, refLon, 4));
        tool->autoPos();

        // Attached before the start, so a result from the start itself may count too; hence at
        // least one change is asked for, not exactly one.
        QSignalSpy changed(process(), &DistProcess::resultChanged);
        tool->startProcess();
        QVERIFY(process()->isActive());
        family->take(sentence(lat, lon, 5));
        QVERIFY(changed.size() >= 1);
        QVERIFY2(std::abs(process()->dist2d() - dist2d) < 1e-3, qPrintable(QString::number(process()->dist2d(), 'f', 6)));
        // Both on the ellipsoid: the straight line runs a little under the curved one.
        QVERIFY(process()->dist3d() <= process()->dist2d() + 1e-9);
        // Over the longest row, 636 km, the chord is only some 260 m shorter than the arc, well
        // within one percent. The 1e-9 above leaves room for rounding, and at distance zero both
        // bounds hold as equalities.
        QVERIFY(process()->dist3d() >= process()->dist2d() * 0.99);
        QCOMPARE(process()->azimuth(), azimuth);
        QCOMPARE(process()->solution(), QStringLiteral("RTK float"));

        tool->stopProcess();
        QVERIFY(!process()->isActive());
    }

    void heightCountsInThreeDimensions()
    {
        family->take(gga("5956.317800,N", "03018.847800,E", 8.35, 4));
        tool->autoPos();
        // No new sentence is sent after the start: the process measures from the fix that
        // autoPos() also used.
        tool->startProcess();
        // The fix from a moment ago is measured at once: the same place (to
        // the microsecond of arc the reference keeps).
        QVERIFY(process()->dist2d() < 1e-6);
        QVERIFY(process()->dist3d() < 1e-6);
        // The same place, 3 m higher (11.35 - 8.35): the 2D distance stays at zero and the 3D
        // distance is the height difference alone.
        family->take(gga("5956.317800,N", "03018.847800,E", 11.35, 4));
        QVERIFY(process()->dist2d() < 1e-6);
        QVERIFY(std::abs(process()->dist3d() - 3.0) < 1e-6);
        QCOMPARE(process()->solution(), QStringLiteral("RTK fixed"));
        // A reference typed in above the antenna.
        tool->stopProcess();
        // The last fix is at 11.35, so a reference at 15.35 lies 4 m above it, and the distance
        // stays positive. The restart measures against the new reference without needing another
        // fix.
        tool->position()->setAlt(QStringLiteral("15.35"));
        tool->startProcess();
        QVERIFY(std::abs(process()->dist3d() - 4.0) < 1e-6);
    }

    void straightLineAgreesWithCartConvert()
    {
        // Points 0 and 1 of data/geodesic/cartesian.txt, heights on the ellipsoid
        // (no geoid separation given).
        QFile file(paths::testData(QStringLiteral("/geodesic/cartesian.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = file.readAll().split('\n');
        const QList<QByteArray> p = rows[0].split(' '), q = rows[1].split(' ');
        // Pins the two rows by their heights, so a reordered data file fails here and not with a
        // puzzling distance below.
        QCOMPARE(p.value(2), QByteArray("8.35"));
        QCOMPARE(q.value(2), QByteArray("9.10"));
        double expected = 0;
        // Fields 3 to 5 are the cartesian coordinates; the square root of the summed squared
        // differences is the straight line expected.
        for (int i = 3; i < 6; ++i)
            expected += std::pow(p[i].toDouble() - q[i].toDouble(), 2);
        expected = std::sqrt(expected);

        // With a separation of 0 the height in the sentence is the height above the ellipsoid, as
        // in the data file.
        family->take(gga("5956.317800,N", "03018.847800,E", 8.35, 4, 0));
        tool->autoPos();
        tool->startProcess();
        family->take(gga("5956.318400,N", "03018.849000,E", 9.10, 4, 0));
        QVERIFY2(std::abs(process()->dist3d() - expected) < 1e-3, qPrintable(QString::number(process()->dist3d() - expected)));
        tool->stopProcess();
    }

    void silenceEndsTheProcessOnce()
    {
        // A model of its own, with a time limit of 0.2 s, so the test is short and no fix reaches
        // it but those given to it here.
        DistToLast own(QJsonObject{{"timeoutS", 0.2}}, nullptr, QStringLiteral("models"));
        QSignalSpy silence(&own, &DistToLast::interruptedByTimeout);
        own.startProcess();
        QVERIFY(own.process()->isActive());
        QTRY_COMPARE(silence.size(), 1);
        QVERIFY(!own.process()->isActive()); // nobody else stopped it: the model did
        // Twice the time limit: a timer that kept running after the stop would signal again in
        // this span.
        QTest::qWait(400);
        QCOMPARE(silence.size(), 1);

        // Fixes keep it alive.
        own.startProcess();
        QTimer feed;
        connect(&feed, &QTimer::timeout, &own,
                [&] { own.take(QString::fromLatin1(gga("5956.317800,N", "03018.847800,E", 8.35, 4))); });
        // A fix every 50 ms against a limit of 200 ms. The 500 ms that follow span more than two
        // limits, so the process would have ended if fixes did not restart the wait.
        feed.start(50);
        QTest::qWait(500);
        QCOMPARE(silence.size(), 1);
        QVERIFY(own.process()->isActive());
    }

    void connectionEndStopsAndForgetsTheFix()
    {
        family->take(gga("5956.317800,N", "03018.847800,E", 8.35, 4));
        tool->autoPos();
        tool->startProcess();
        QVERIFY(process()->isActive());
        family->end();
        QVERIFY(!process()->isActive());
        QCOMPARE(process()->solution(), QString());
        // A new connection must not offer the old one's fix as a position, so autoPos() reports an
        // error until a sentence has come in.
        family->begin();
        QSignalSpy errors(main, &models::Main::error);
        tool->autoPos();
        QCOMPARE(errors.size(), 1);
        // The operator's reference stays for the next connection.
        QCOMPARE(tool->position()->lat()->degree(), 59);
    }
};

QTEST_MAIN(DistToLastTest)
#include "tst_distToLast.moc"
