// Distances and azimuths on the WGS 84 ellipsoid against GeographicLib's own
// tools (tables made by data/geodesic/make-tables.sh): short, long, nearly
// antipodal and polar lines agree to a millimetre.
#include "test_paths.h"

#include <models/position/Geodesic.h>
#include <models/gnss/Earth.h>

#include <QFile>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// Reads a table of blank-separated numbers. Lines with any other number of fields are dropped,
// which covers blank lines and the empty piece after the last newline. A file that cannot be
// opened gives an empty list and no error, so the callers check the row count first.
QList<QList<double>> table(const QString &name, int columns)
{
    QList<QList<double>> rows;
    QFile file(paths::testData(QStringLiteral("/geodesic/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // simplified() strips the ends and turns each run of blanks into one, so splitting leaves
        // no empty fields to upset the count.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != columns)
            continue;
        QList<double> row;
        // A field that is not a number becomes 0 here and its row is kept.
        for (const QByteArray &f : fields)
            row.append(f.toDouble());
        rows.append(row);
    }
    return rows;
}

// Difference of two azimuths in degrees, across the +-180 seam.
double azimuthDifference(double a, double b)
{
    // remainder() brings the difference into -180 to 180 first: 179.9 and -179.9 differ by 359.8,
    // which becomes -0.2 and then 0.2.
    return std::abs(std::remainder(a - b, 360.0));
}

} // namespace

class GeodesicTest : public QObject
{
    Q_OBJECT

private slots:
    void inverseAgreesWithGeodSolve_data()
    {
        QTest::addColumn<QList<double>>("row");
        const auto rows = table(QStringLiteral("inverse.txt"), 7);
        // An unreadable or shortened table has to fail here, as table() does not report it.
        QVERIFY(rows.size() >= 30);
        for (const QList<double> &r : rows)
            QTest::addRow("%g,%g -> %g,%g", r[0], r[1], r[2], r[3]) << r;
    }

    void inverseAgreesWithGeodSolve()
    {
        QFETCH(QList<double>, row);
        // Column order of inverse.txt: both points as latitude and longitude, the azimuths at the
        // two ends, then the distance.
        const double lat1 = row[0], lon1 = row[1], lat2 = row[2], lon2 = row[3];
        const double azi1 = row[4], azi2 = row[5], s12 = row[6];
        const models::geodesic::Line line = models::geodesic::inverse(lat1, lon1, lat2, lon2);

        QVERIFY2(std::abs(line.distance - s12) < 1e-3,
                 qPrintable(QStringLiteral("distance %1, expected %2").arg(line.distance, 0, 'f', 6).arg(s12, 0, 'f', 6)));

        // Exactly antipodal points away from the equator are joined by more than
        // one shortest line, and a point has no azimuth to itself.
        const bool antipodal = lat1 == -lat2 && std::abs(std::remainder(lon2 - lon1, 360.0)) == 180;
        // For 30, 0 -> -30, 180 the latitudes are opposite and remainder(180, 360) is 180, so the
        // distance alone is judged. The comparisons are exact: a line that misses the antipode by
        // a fraction of a degree still has its azimuths checked.
        if (antipodal || s12 == 0)
            return;
        // An azimuth error moves the far end sideways by about the distance times
        // the error: a millimetre at most.
        const double allowed = std::max(1e-3 / std::max(s12, 1.0) * 180 / std::numbers::pi, 1e-12);
        // For 1000 m the allowance is about 5.7e-5 degrees. Lines under a metre are judged as if a
        // metre long, about 0.057 degrees, which also keeps the division away from tiny lengths.
        QVERIFY2(azimuthDifference(line.azimuth1, azi1) < allowed,
                 qPrintable(QStringLiteral("azi1 %1, expected %2").arg(line.azimuth1, 0, 'g', 17).arg(azi1, 0, 'g', 17)));
        QVERIFY2(azimuthDifference(line.azimuth2, azi2) < allowed,
                 qPrintable(QStringLiteral("azi2 %1, expected %2").arg(line.azimuth2, 0, 'g', 17).arg(azi2, 0, 'g', 17)));
    }

    void lineIsSymmetric()
    {
        // Swapping the ends gives the same length and the reversed azimuths.
        const auto forth = models::geodesic::inverse(-41.2865, 174.7762, 41.28, -5.22);
        const auto back = models::geodesic::inverse(41.28, -5.22, -41.2865, 174.7762);
        QVERIFY(std::abs(forth.distance - back.distance) < 1e-6);
        // At the shared end one azimuth leaves along the line and the other arrives, so they are
        // 180 degrees apart; azimuthDifference() takes out any full turn the addition causes.
        QVERIFY(azimuthDifference(forth.azimuth1, back.azimuth2 + 180) < 1e-9);
    }

    void cartesianAgreesWithCartConvert()
    {
        const auto rows = table(QStringLiteral("cartesian.txt"), 6);
        QVERIFY(rows.size() >= 10);
        for (const QList<double> &r : rows) {
            const auto p = models::gnss::earth::toEcef({r[0], r[1], r[2]});
            // The tolerance is a tenth of a millimetre on each axis. A failure leaves the test at
            // that row, so the message carries the input that tells which row it was.
            QVERIFY2(std::abs(p.x - r[3]) < 1e-4 && std::abs(p.y - r[4]) < 1e-4 && std::abs(p.z - r[5]) < 1e-4,
                     qPrintable(QStringLiteral("%1 %2 %3: %4 %5 %6").arg(r[0]).arg(r[1]).arg(r[2])
                                    .arg(p.x, 0, 'f', 6).arg(p.y, 0, 'f', 6).arg(p.z, 0, 'f', 6)));
        }
    }

    void chordIsTheStraightLine_data()
    {
        // Both columns are row numbers in cartesian.txt, counted from 0 over the rows table()
        // keeps. A row inserted there shifts these pairs.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("a metre and a bit, with height") << 0 << 1;
        QTest::newRow("Moscow to St Petersburg") << 0 << 2;
        QTest::newRow("pole to pole") << 4 << 5;
        QTest::newRow("antipodes") << 8 << 9;
    }

    void chordIsTheStraightLine()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        const auto rows = table(QStringLiteral("cartesian.txt"), 6);
        QVERIFY(rows.size() > std::max(first, second));
        const QList<double> &p = rows[first], &q = rows[second];
        // The expected length comes from the tabulated x, y and z, not from toEcef(), so an error
        // in the conversion cannot cancel itself out.
        const double expected = std::sqrt((p[3] - q[3]) * (p[3] - q[3]) + (p[4] - q[4]) * (p[4] - q[4])
                                          + (p[5] - q[5]) * (p[5] - q[5]));
        const double d = models::geodesic::chord(p[0], p[1], p[2], q[0], q[1], q[2]);
        QVERIFY2(std::abs(d - expected) < 1e-3, qPrintable(QString::number(d - expected)));
    }
};

QTEST_GUILESS_MAIN(GeodesicTest)
#include "tst_geodesic.moc"
