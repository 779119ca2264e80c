// Positions read out of NMEA 0183 streams: what a GGA sentence says, dated by
// RMC, across midnight, and what is refused; then the real receivers'
// recordings, interleaved binary frames and lost fixes included.
#include "test_paths.h"

#include <models/position/Fix.h>
#include <models/simulation/Simulator.h>

#include <QFile>
#include <QTest>
#include <QTimeZone>

#include <cmath>

using models::position::Fix;
using models::position::FixReader;

namespace {

// Checks how a FixReader turns lines of text into dated positions. Tables of made-up sentences
// cover what is accepted, with the exact values expected, and what is refused; the dating tests
// set the reader's clock or feed it an RMC first; the last test sends whole recordings through
// readAll(). This helper frames a bare body as a sentence and trims the line end, so the rows need
// to state only the fields. A reader remembers the date between calls of take(), so the order of
// lines matters and each run starts with a new reader.
QString sentence(const QByteArray &body) { return QString::fromLatin1(models::Nmea::sentence(body)).trimmed(); }

// Gives the form Fix::utcMs is compared in: milliseconds since the epoch, in UTC.
qint64 utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::UTC).toMSecsSinceEpoch();
}

// The two clocks stand 15 seconds apart on either side of one midnight. They are plain functions
// so that setClock() can be given their address.
QDateTime lateEvening() { return QDateTime(QDate(2024, 3, 9), QTime(23, 59, 50), QTimeZone::UTC); }
QDateTime earlyMorning() { return QDateTime(QDate(2024, 3, 10), QTime(0, 0, 5), QTimeZone::UTC); }

QList<Fix> readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty list, which the count check in recordings()
    // turns into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One reader serves the whole file, because the date from an RMC has to carry over to the
    // lines after it. Splitting on line feeds leaves any carriage return at the end of the line,
    // for the reader to cope with.
    FixReader reader;
    QList<Fix> fixes;
    // As the family splits the stream: on line feeds, bytes as Latin-1 would be
    // any decoding; the binary frames only have to be skipped.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (const auto fix = reader.take(QString::fromLatin1(line)))
            fixes.append(*fix);
    return fixes;
}

} // namespace

class FixReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsGga_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("separation");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("msOfDay");

        // The fields hold degrees and minutes run together: 5541.1956 is 55 degrees and 41.1956
        // minutes, or 55.686593 degrees. The time 081412 is 29652 seconds into the day, or
        // 29652000 ms.
        QTest::newRow("GPS talker, north-east")
            << sentence("GPGGA,081412.000,5541.1956,N,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,")
            << 55 + 41.1956 / 60 << 37 + 37.2877 / 60 << 66.2 << 14.5 << 1 << (8 * 3600 + 14 * 60 + 12) * 1000;
        // S and W make the degrees negative, and height and separation may be below zero
        // themselves. 235959.95 is 86399950 ms, 50 ms before the day ends, so the fraction of a
        // second must survive.
        QTest::newRow("GNSS talker, south-west, RTK fixed")
            << sentence("GNGGA,235959.95,3352.12800,S,07039.60000,W,4,21,0.6,-12.345,M,-29.5,M,1.0,0012")
            << -(33 + 52.128 / 60) << -(70 + 39.6 / 60) << -12.345 << -29.5 << 4 << 86399950;
        // Written out by hand, because sentence() would add the checksum. The empty separation is
        // read as 0, whereas an empty height is refused further down.
        QTest::newRow("no checksum")
            << QStringLiteral("$GNGGA,120000,0000.0000,N,00000.0000,E,5,10,1.0,0.0,M,,M,,") << 0.0 << 0.0 << 0.0 << 0.0
            << 5 << 12 * 3600 * 1000;
        // The sentence has to be found in the middle of the line, and the lone "$" after it must
        // not be taken for the start of another. The checksum is padded to two digits because
        // number() in base 16 drops a leading zero.
        QTest::newRow("binary frames around it")
            << QStringLiteral("\u00b5b\u0001\u0007\u0010$GPGGA,000001,8959.9999,N,17959.9999,W,2,8,1,10,M,5,M,,*")
                   + QString::fromLatin1(QByteArray::number(models::Nmea::checksum(
                                             "GPGGA,000001,8959.9999,N,17959.9999,W,2,8,1,10,M,5,M,,"), 16)
                                             .rightJustified(2, '0')
                                             .toUpper())
                   + QStringLiteral("\u00b5b\u0001$")
            << 89 + 59.9999 / 60 << -(179 + 59.9999 / 60) << 10.0 << 5.0 << 2 << 1000;
    }

    void readsGga()
    {
        QFETCH(QString, line);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, height);
        QFETCH(double, separation);
        QFETCH(int, quality);
        QFETCH(int, msOfDay);
        FixReader reader;
        // Noon keeps every row on the clock's own day: even 235959.95 is less than twelve hours
        // away, so 9 March is nearer than 8 or 10 March.
        reader.setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(12, 0), QTimeZone::UTC); });
        const auto fix = reader.take(line);
        QVERIFY(fix);
        // The tolerance of 1e-12 degrees, about a tenth of a micrometre on the ground, leaves room
        // only for rounding in the division by 60.
        QVERIFY(std::abs(fix->lat - lat) < 1e-12);
        QVERIFY(std::abs(fix->lon - lon) < 1e-12);
        QCOMPARE(fix->height, height);
        QCOMPARE(fix->geoidSeparation, separation);
        QCOMPARE(fix->quality, quality);
        QVERIFY(fix->datedByClock);
        // The nearest day to the clock's noon: the day itself.
        QCOMPARE(fix->utcMs, utc(2024, 3, 9, 0, 0, 0) + msOfDay);
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("line");
        const QByteArray good = "GPGGA,081412.000,5541.1956,N,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,";
        QString wrongSum = sentence(good);
        wrongSum.chop(1);
        wrongSum += wrongSum.endsWith(u'0') ? u'1' : u'0';
        QTest::newRow("wrong checksum") << wrongSum;
        // From this row on the checksum matches the body, so the refusal has to come from the
        // fields themselves.
        QTest::newRow("cut short") << sentence("GPGGA,081412.000,5541.1956,N,03737.2877,E,1,5");
        QTest::newRow("no fix") << sentence("GPGGA,081412.000,5541.1956,N,03737.2877,E,0,0,,,M,,M,,");
        QTest::newRow("empty position") << sentence("GPGGA,,,,,,0,,,,,,,,");
        QTest::newRow("quality out of range") << sentence("GPGGA,081412.000,5541.1956,N,03737.2877,E,9,5,4.87,66.2,M,14.5,M,,");
        // Plain arithmetic would accept this as 56 degrees, so the minutes need a limit of their
        // own.
        QTest::newRow("sixty minutes") << sentence("GPGGA,081412.000,5560.0000,N,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,");
        // 90 degrees and 0.0001 minutes is about 90.0000017, just past the limit; checking whole
        // degrees alone would let it through.
        QTest::newRow("latitude beyond the pole") << sentence("GPGGA,081412.000,9000.0001,N,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,");
        QTest::newRow("no hemisphere") << sentence("GPGGA,081412.000,5541.1956,,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,");
        // Both letters are valid hemispheres, but each stands with the wrong axis.
        QTest::newRow("hemisphere of the other axis") << sentence("GPGGA,081412.000,5541.1956,E,03737.2877,N,1,5,4.87,66.2,M,14.5,M,,");
        QTest::newRow("no height") << sentence("GPGGA,081412.000,5541.1956,N,03737.2877,E,1,5,4.87,,M,14.5,M,,");
        QTest::newRow("hour 24") << sentence("GPGGA,241412.000,5541.1956,N,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,");
        QTest::newRow("not a number") << sentence("GPGGA,081412.000,55x1.1956,N,03737.2877,E,1,5,4.87,66.2,M,14.5,M,,");
        QTest::newRow("infinite height") << sentence("GPGGA,081412.000,5541.1956,N,03737.2877,E,1,5,4.87,inf,M,14.5,M,,");
        QTest::newRow("other sentence") << sentence("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    }

    void refuses()
    {
        QFETCH(QString, line);
        FixReader reader;
        QVERIFY(!reader.take(line));
    }

    void datesFromRmcAcrossMidnight()
    {
        FixReader reader;
        reader.setClock(&earlyMorning); // the computer's clock is of no account once RMC dates the stream
        // An RMC gives no fix of its own; it only leaves its date, 31 December, with the reader.
        QVERIFY(!reader.take(sentence("GNRMC,235959.00,A,5541.1956,N,03737.2877,E,0.0,,311299,,,A")));
        const auto before = reader.take(sentence("GNGGA,235959.00,5541.1956,N,03737.2877,E,1,5,1,66.2,M,14.5,M,,"));
        // No new RMC has come, yet the time falls from 235959 to 000000. The reader has to move on
        // to the next day, or this fix would lie almost 24 hours before the last one.
        const auto after = reader.take(sentence("GNGGA,000000.00,5541.1956,N,03737.2877,E,1,5,1,66.2,M,14.5,M,,"));
        QVERIFY(before && after);
        QCOMPARE(before->utcMs, utc(1999 + 100, 12, 31, 23, 59, 59)); // two-digit years are this century's
        QCOMPARE(after->utcMs, utc(2100, 1, 1, 0, 0, 0));
        QVERIFY(!after->datedByClock);
    }

    void datesFromTheClockUntilRmc_data()
    {
        QTest::addColumn<bool>("morning");
        QTest::addColumn<QString>("time");
        QTest::addColumn<qint64>("expected");
        // The clock says 00:00:05 on 10 March. On that day 23:59:58 would be nearly 24 hours
        // ahead, on 9 March it is 7 seconds back, so the nearer day wins.
        QTest::newRow("a fix of last evening seen just after midnight")
            << true << QStringLiteral("235958.00") << utc(2024, 3, 9, 23, 59, 58);
        // The mirror case: at 23:59:50 on 9 March, 00:00:02 is 12 seconds ahead if it belongs to
        // 10 March, but nearly 24 hours back if it belongs to the 9th.
        QTest::newRow("a fix of this morning seen by a clock still before midnight")
            << false << QStringLiteral("000002.00") << utc(2024, 3, 10, 0, 0, 2);
        QTest::newRow("the same day") << true << QStringLiteral("000004.50") << utc(2024, 3, 10, 0, 0, 4, 500);
    }

    void datesFromTheClockUntilRmc()
    {
        QFETCH(bool, morning);
        QFETCH(QString, time);
        QFETCH(qint64, expected);
        FixReader reader;
        reader.setClock(morning ? &earlyMorning : &lateEvening);
        const auto fix = reader.take(
            sentence("GNGGA," + time.toLatin1() + ",5541.1956,N,03737.2877,E,1,5,1,66.2,M,14.5,M,,"));
        QVERIFY(fix);
        QCOMPARE(fix->utcMs, expected);
        QVERIFY(fix->datedByClock);
    }

    void recordings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("quality");
        QTest::addColumn<double>("firstLat");
        QTest::addColumn<double>("firstLon");
        QTest::addColumn<double>("firstHeight");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("beforeRmc"); // fixes sent before the first dated RMC

        QTest::newRow("SiRF, fix lost and regained") << "bu353-glonass.log" << 8 << 1 << 55 + 41.1956 / 60
                                                     << 37 + 37.2877 / 60 << 66.2 << QDate(2014, 5, 26) << 0;
        QTest::newRow("Quectel, GGA before RMC") << "quectel-eg25-g.log" << 23 << 1 << 36 + 45.876324 / 60
                                                 << 31 + 24.670280 / 60 << -6.7 << QDate(2022, 9, 11) << 1;
        QTest::newRow("SkyTraq, west") << "skytraq-PX1172RH_DS.log" << 9 << 5 << 44 + 4.1271062 / 60
                                       << -(121 + 18.8438377 / 60) << 1127.63 << QDate(2022, 3, 29) << 1;
        QTest::newRow("u-blox M9, RMC before GGA") << "ublox-neo-m9n-nmea.log" << 61 << 2 << 38 + 6.62964 / 60
                                                   << -(122 + 37.61382 / 60) << 83.1 << QDate(2020, 7, 11) << 0;
        QTest::newRow("u-blox F9R, binary frames between") << "ublox-zed-f9r.log" << 30 << 5 << 45 + 3.94632 / 60
                                                           << 7 + 39.54368 / 60 << 257.4 << QDate(2025, 4, 11) << 0;
    }

    void recordings()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(int, quality);
        QFETCH(double, firstLat);
        QFETCH(double, firstLon);
        QFETCH(double, firstHeight);
        QFETCH(QDate, date);
        QFETCH(int, beforeRmc);
        const QList<Fix> fixes = readAll(paths::testData(QStringLiteral("/captures/")) + file);
        // A mismatch leaves the test here, so fixes[0] below is read only when the expected fixes
        // are there; a new row needs a count above 0.
        QCOMPARE(fixes.size(), count);
        QVERIFY(std::abs(fixes[0].lat - firstLat) < 1e-12);
        QVERIFY(std::abs(fixes[0].lon - firstLon) < 1e-12);
        QCOMPARE(fixes[0].height, firstHeight);
        for (qsizetype i = 0; i < fixes.size(); ++i) {
            QCOMPARE(fixes[i].quality, quality);
            // With beforeRmc at 1, fixes[0] must be dated by the clock and everything from
            // fixes[1] on by RMC; a reader that fell back to the clock later would fail.
            QCOMPARE(fixes[i].datedByClock, i < beforeRmc);
            // A fix dated by the clock carries the day the test is run, not the day of the
            // recording, so its date is left out.
            if (!fixes[i].datedByClock)
                QCOMPARE(QDateTime::fromMSecsSinceEpoch(fixes[i].utcMs, QTimeZone::UTC).date(), date);
        }
        // In the order the receiver made them, a few seconds apart at most.
        for (qsizetype i = beforeRmc + 1; i < fixes.size(); ++i) {
            // Starting at beforeRmc + 1 means both fixes of a pair are dated by RMC. The
            // comparison is strict, so one epoch reported twice would fail as well.
            QVERIFY(fixes[i].utcMs > fixes[i - 1].utcMs);
            // A date moved on by mistake would show as a jump of about 86400000 ms, far over this
            // limit.
            QVERIFY(fixes[i].utcMs - fixes[i - 1].utcMs <= 10000);
        }
    }
};

QTEST_GUILESS_MAIN(FixReaderTest)
#include "tst_fixReader.moc"
