// The scatter-plot model: fixes from a family's stream become chart series and
// axis ranges, a picked point becomes the information panel's values, and a
// run ends by Stop, by its time limit, by silence or with the connection.
#include "standin_fixture.h"
#include "test_paths.h"

#include <models/engine/Family.h>
#include <models/position/ScatterPlot.h>
#include <models/position/Solution.h>
#include <models/simulation/Simulator.h>

#include <QFile>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <ctime>

using models::position::Fix;
using models::position::ScatterChart;
using models::position::ScatterPlot;
using models::position::TimeRange;
using models::position::ValueRange;
namespace Solution = models::position::Solution;

namespace {

// Reads a capture whole. A file that can't be opened gives an empty array instead of a failure
// here, so a missing capture shows up later, in the caller's check of the stream or of the number
// of fixes.
QByteArray recording(const QString &name)
{
    QFile file(paths::testData(QStringLiteral("/captures/")) + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cast gives null for an axis that is no ValueRange. Both axes of the plane and the y axis of
// the height chart are read this way; the x axis of the height chart is time and goes through
// timeRange().
ValueRange *range(QObject *axis) { return qobject_cast<ValueRange *>(axis); }
TimeRange *timeRange(QObject *axis) { return qobject_cast<TimeRange *>(axis); }

// A GGA sentence of a fix at `utc`, and the RMC that dates it.
QByteArray epoch(const QDateTime &utc, double lat, double lon, double height, int quality)
{
    // Writes an angle as NMEA does, degrees and minutes run together. 59.93863 with two digits is
    // 59 and 0.93863 * 60 = 56.3178, so "5956.3178000,N"; 30.31413 with three is
    // "03018.8478000,E". Padding the minutes to ten characters keeps their leading zero, without
    // which a reader would split the field in the wrong place.
    const auto angle = [](double v, int digits, char pos, char neg) {
        // The sign is dropped before the split and survives in the letter alone: -0.5 becomes 00
        // degrees, 30 minutes and S.
        const double a = std::abs(v);
        const int d = int(a);
        return QByteArray::number(d).rightJustified(digits, '0')
               + QByteArray::number((a - d) * 60, 'f', 7).rightJustified(10, '0') + ',' + (v < 0 ? neg : pos);
    };
    const QByteArray time = utc.toString(QStringLiteral("hhmmss.zzz")).toLatin1();
    const QByteArray where = angle(lat, 2, 'N', 'S') + ',' + angle(lon, 3, 'E', 'W');
    // The RMC goes first, so the date is known when the GGA brings height and quality.
    // timeLimitEndsTheRun takes the second line by its index and depends on this order.
    return models::Nmea::sentence("GNRMC," + time + ",A," + where + ",0.0,,"
                                  + utc.toString(QStringLiteral("ddMMyy")).toLatin1() + ",,,A")
           + models::Nmea::sentence("GNGGA," + time + ',' + where + ',' + QByteArray::number(quality) + ",12,0.8,"
                                    + QByteArray::number(height, 'f', 4) + ",M,14.2,M,,");
}

// Builds a fix for add() directly, with no sentence to parse. Time is in seconds after noon UTC on
// 1 May 2024, turned into the milliseconds that utcMs holds.
Fix fixAt(qint64 seconds, double lat, double lon, double height, int quality = 4)
{
    Fix f;
    f.utcMs = QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::UTC).toMSecsSinceEpoch() + seconds * 1000;
    f.lat = lat;
    f.lon = lon;
    f.height = height;
    f.quality = quality;
    return f;
}

// Counts the points drawn for one quality, told by colour. The marker of a picked fix has the same
// colour in a series of its own, so a series of one selected point is passed over; otherwise it
// could be taken for the fixes. With no series in that colour the count is 0.
qsizetype points(ScatterChart *chart, int quality)
{
    for (QObject *o : chart->series())
        if (auto *s = qobject_cast<QScatterSeries *>(o); s->color() == Solution::color(quality) && !(s->count() == 1 && s->isPointSelected(0)))
            return s->count();
    return 0;
}

} // namespace

// One plot, taken from the model tree, serves the tests that feed bytes through the family; init()
// and cleanup() give each test its own connection. Tests of limits and merging build a ScatterPlot
// of their own from a small JSON object, so that tenths of a second and a handful of points are
// enough. In both cases the checks read back fixes(), the two charts and the axis ranges.
class ScatterPlotTest : public QObject
{
    Q_OBJECT
    models::Main *main = nullptr;
    // Found in the tree of main, like plot, and not deleted here; main itself is a child of the
    // test object.
    models::Family *family = nullptr;
    ScatterPlot *plot = nullptr;

private slots:
    // Walks from the family's tree to its tools and on to the plot. Each step is verified because
    // the tests use these pointers unchecked; when initTestCase fails, Qt Test skips them.
    void initTestCase()
    {
        main = new models::Main(this);
        family = main->familyModel(QStringLiteral("velmar"));
        QVERIFY(family);
        auto *tools = qobject_cast<models::Node *>(family->tree()->value(QStringLiteral("tools")).value<QObject *>());
        QVERIFY(tools);
        plot = qobject_cast<ScatterPlot *>(tools->value(QStringLiteral("scatterPlot")).value<QObject *>());
        QVERIFY(plot);
    }

    void init() { family->begin(); }

    // Runs after a failed test too, so a run left active can't leak into the next one. After
    // connectionEndClearsAndStops the family has ended already, so stop() and end() have to bear
    // being called twice.
    void cleanup()
    {
        plot->stop();
        family->end();
    }

    // Follows a whole run: bytes before start() are ignored, those after it are collected, stop()
    // keeps the fixes but takes no more, and a second start() empties them.
    void collectsTheStreamWhileActive()
    {
        const QByteArray stream = recording(QStringLiteral("ublox-neo-m9n-nmea.log"));
        QVERIFY(!stream.isEmpty());
        family->take(stream.left(stream.size() / 2));
        QCOMPARE(plot->fixes().size(), size_t(0)); // Start not pressed

        // The spy is in place before the run starts, so the announcement of the first series can't
        // be missed.
        QSignalSpy announced(plot->plane(), &ScatterChart::addSeries);
        plot->start();
        QVERIFY(plot->isActive());
        family->take(stream);
        // The recording covers 60 seconds, and 61 fixes come of it with both ends counted.
        QCOMPARE(plot->fixes().size(), size_t(61));

        // The axes span exactly the data.
        QCOMPARE(plot->fixes()[0].lat, 38 + 6.62964 / 60);
        // The seeds lie at or beyond the limits of the values, so the first fix replaces them all.
        double minLon = 180, maxLon = -180, minH = 1e9, maxH = -1e9;
        for (const Fix &f : plot->fixes()) {
            minLon = std::min(minLon, f.lon);
            maxLon = std::max(maxLon, f.lon);
            minH = std::min(minH, f.height);
            maxH = std::max(maxH, f.height);
        }
        QCOMPARE(range(plot->plane()->xAxis())->min(), minLon);
        QCOMPARE(range(plot->plane()->xAxis())->max(), maxLon);
        QCOMPARE(range(plot->height()->yAxis())->min(), minH);
        QCOMPARE(range(plot->height()->yAxis())->max(), maxH);
        QCOMPARE(timeRange(plot->height()->xAxis())->duration(), QStringLiteral("1.0")); // 22:37:45 to 22:38:45

        // One DGNSS series, announced once, in the solution's colour.
        QCOMPARE(announced.size(), 1);
        auto *series = qobject_cast<QScatterSeries *>(announced[0][0].value<QObject *>());
        QVERIFY(series);
        QCOMPARE(series->color(), Solution::color(2));
        // Fixes that fall together on the chart share a point, so the series may hold fewer than
        // 61 but never more.
        QVERIFY(series->count() > 1 && series->count() <= 61);

        plot->stop();
        QVERIFY(!plot->isActive());
        family->take(stream);
        QCOMPARE(plot->fixes().size(), size_t(61)); // kept, and nothing added

        plot->start();
        QCOMPARE(plot->fixes().size(), size_t(0)); // a new run
        // The series seen in the first run is emptied and not replaced, so the pointer a view
        // holds stays good over a restart.
        QCOMPARE(series->count(), 0);
        // The axes may follow a little after start() returns, hence the waiting comparison.
        QTRY_COMPARE(range(plot->plane()->yAxis())->max(), 0.0);
    }

    // Before the first fix the axes read 0 to 0, not the infinities a running minimum and maximum
    // often start from. After one fix both ends are that fix, a range of no width that still has
    // to be finite.
    void rangesAreNumbersFromTheFirstPoint()
    {
        plot->start();
        QTRY_COMPARE(range(plot->plane()->xAxis())->min(), 0.0);
        QCOMPARE(range(plot->plane()->xAxis())->max(), 0.0);
        // Two seconds before midnight: six seconds later it is 00:00:04 on 2 May. By time of day
        // alone the step would be -86394 seconds; the date in the RMC makes it 6000 ms, shown as
        // 0.1 minute.
        const QDateTime utc(QDate(2024, 5, 1), QTime(23, 59, 58), QTimeZone::UTC);
        family->take(epoch(utc, 59.93863, 30.31413, 8.35, 5));
        QCOMPARE(plot->fixes().size(), size_t(1));
        QTRY_COMPARE(range(plot->plane()->xAxis())->min(), 30.31413);
        for (QObject *axis : {plot->plane()->xAxis(), plot->plane()->yAxis(), plot->height()->yAxis()}) {
            QVERIFY(std::isfinite(range(axis)->min()));
            QCOMPARE(range(axis)->min(), range(axis)->max());
        }
        const TimeRange *time = timeRange(plot->height()->xAxis());
        QCOMPARE(time->min(), time->max());
        QCOMPARE(time->duration(), QStringLiteral("0.0"));

        // Past midnight, the axis goes on into the next day.
        family->take(epoch(utc.addSecs(6), 59.93863, 30.31413, 8.35, 5));
        QTRY_COMPARE(time->duration(), QStringLiteral("0.1"));
        QCOMPARE(time->min().msecsTo(time->max()), 6000);
    }

    // A pick gives a colour and a position in chart coordinates, and the plot answers with the
    // index of a fix. The four fixes cover two that share a colour, one in another, and one in the
    // south and west.
    void selectsTheFixAPointStandsFor()
    {
        plot->start();
        const QDateTime t0(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::UTC);
        const double lats[] = {59.9386300, 59.9386310, 59.9386290, -0.5};
        const int qualities[] = {4, 4, 5, 1};
        for (int i = 0; i < 4; ++i)
            family->take(epoch(t0.addSecs(i), lats[i], i == 3 ? -70.25 : 30.31413 + i * 1e-7, 8 + i * 0.25,
                               qualities[i]));
        QCOMPARE(plot->fixes().size(), size_t(4));

        // The second fix is 0.000001 degree north of the first, about 11 cm, so the pick has to
        // tell close neighbours of one colour apart.
        const Fix second = plot->fixes()[1];
        plot->plane()->selectByPos(Solution::color(4), second.lon, second.lat);
        QCOMPARE(plot->selectedFix(), 1);
        auto *info = plot->info();
        QVERIFY(info->hasSelection());
        // 59.938631 degrees leave 0.938631 * 60 = 56.31786 minutes, and 0.31786 * 60 = 19.0716
        // seconds, shown with five decimals.
        QCOMPARE(info->lat(), QStringLiteral("59°56'19.07160\" N"));
        QCOMPARE(info->lon(), QStringLiteral("30°18'50.86836\" E"));
        QCOMPARE(info->hgt(), QStringLiteral("8.250"));
        QCOMPARE(info->sol(), QStringLiteral("RTK fixed"));
        QCOMPARE(info->time(), QStringLiteral("2024-05-01 10:00:01"));

        // Shown in both charts, in a point of its own marked as selected.
        for (ScatterChart *chart : {plot->plane(), plot->height()}) {
            const QPointF p = chart->project(second);
            bool found = false;
            // The marker is recognised by being alone in its series, selected, at exactly the
            // projected position and in the colour of the fix.
            for (QObject *o : chart->series())
                if (auto *s = qobject_cast<QScatterSeries *>(o); s->count() == 1 && s->isPointSelected(0) && s->at(0) == p && s->color() == Solution::color(4))
                    found = true;
            QVERIFY(found);
        }

        // By the height chart, south and west, autonomous.
        const Fix last = plot->fixes()[3];
        // In the height chart a point is time in milliseconds against height, so the position has
        // to come from that chart's project(), not from longitude and latitude.
        const QPointF h = plot->height()->project(last);
        plot->height()->selectByPos(Solution::color(1), h.x(), h.y());
        QCOMPARE(plot->selectedFix(), 3);
        QCOMPARE(info->lat(), QStringLiteral("0°30'00.00000\" S"));
        QCOMPARE(info->lon(), QStringLiteral("70°15'00.00000\" W"));
        QCOMPARE(info->sol(), QStringLiteral("Single"));

        // A colour no fix is drawn in changes nothing; a point a little off finds the nearest.
        plot->plane()->selectByPos(Solution::color(7), second.lon, second.lat);
        QCOMPARE(plot->selectedFix(), 3);
        const Fix third = plot->fixes()[2];
        // The third fix is the only one of quality 5, so the small offset can't lead to another.
        plot->plane()->selectByPos(Solution::color(5), third.lon + 1e-9, third.lat);
        QCOMPARE(plot->selectedFix(), 2);
        QCOMPARE(info->sol(), QStringLiteral("RTK float"));
    }

    void mergesPointsAViewWouldDrawTogether()
    {
        // Four cells along each axis: fixes a hair apart share one point; all
        // of them can still be picked.
        ScatterPlot own(QJsonObject{{"cells", 4}, {"points", 1000}}, nullptr);
        own.start();
        // Five fixes at longitudes 0, 0.25, 0.5, 0.75 and 1 stand on the borders of four cells.
        // The 50 that follow lie between 0.01 and 0.0149, all next to the point at 0, so 55 fixes
        // are drawn as 5 points.
        for (int i = 0; i <= 4; ++i)
            own.add(fixAt(i, 0, i * 0.25, 10));
        for (int i = 0; i < 50; ++i)
            own.add(fixAt(10 + i, 0, 0.01 + i * 1e-4, 10));
        QCOMPARE(own.fixes().size(), size_t(55));
        QCOMPARE(points(own.plane(), 4), 5);
        // Steps of seven pick index 0 and then seven fixes from the crowd that shares one point.
        // Each has to come back as itself, so picking must go by the fixes and not by the drawn
        // points.
        for (size_t i = 0; i < own.fixes().size(); i += 7) {
            const QPointF p = own.plane()->project(own.fixes()[i]);
            own.plane()->selectByPos(Solution::color(4), p.x(), p.y());
            QCOMPARE(own.selectedFix(), qsizetype(i));
        }

        // Over its budget a chart draws coarser: a lattice of 10 by 10 fixes
        // 0.1 apart would take 100 points, and 40 are allowed.
        ScatterPlot small(QJsonObject{{"cells", 16}, {"points", 40}}, nullptr);
        small.start();
        // At 16 cells over 0.9 degree a cell is about 0.056 wide, less than the spacing of 0.1, so
        // no two of these fixes would merge without the budget.
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                small.add(fixAt(i * 10 + j, j * 0.1, i * 0.1, 10));
        const qsizetype drawn = points(small.plane(), 4);
        // The lower bound matters as much as the upper: a chart thinned to a few points would keep
        // its budget and show nothing of the lattice.
        QVERIFY2(drawn <= 40 && drawn >= 16, qPrintable(QString::number(drawn)));
        QVERIFY(small.height()->drawnPoints() <= 40);
        for (size_t k = 0; k < small.fixes().size(); k += 9) {
            const QPointF p = small.plane()->project(small.fixes()[k]);
            small.plane()->selectByPos(Solution::color(4), p.x(), p.y());
            QCOMPARE(small.selectedFix(), qsizetype(k));
        }
    }

    void aDayStaysWithinTheBudget()
    {
        ScatterPlot own(QJsonObject{{"cells", 128}, {"points", 400}}, nullptr);
        own.start();
        // 20000 fixes a second apart are a little over five and a half hours. The sines spread
        // them over a small patch, and every third fix has quality 5, so the budget has to hold
        // with two series in a chart.
        for (int i = 0; i < 20000; ++i)
            own.add(fixAt(i, 59.9 + 1e-4 * std::sin(i * 0.37), 30.3 + 1e-4 * std::cos(i * 0.53),
                          8 + std::sin(i * 0.11), i % 3 ? 4 : 5));
        QVERIFY(own.plane()->drawnPoints() <= 400);
        QVERIFY(own.height()->drawnPoints() <= 400);
        QVERIFY(own.plane()->drawnPoints() > 100); // coarser, not empty
        QCOMPARE(own.fixes().size(), size_t(20000));
    }

    // The silence limit of 5 s is far longer than the run of 0.3 s, and a sentence comes every 30
    // ms, so the time limit alone can end it.
    void timeLimitEndsTheRun()
    {
        ScatterPlot own(QJsonObject{{"timeLimitS", 0.3}, {"timeoutS", 5}}, nullptr);
        QSignalSpy byTime(&own, &ScatterPlot::interruptByTime);
        QSignalSpy bySilence(&own, &ScatterPlot::interruptedByTimeout);
        own.start();
        QDateTime t(QDate(2024, 5, 1), QTime(9, 0), QTimeZone::UTC);
        QTimer feed;
        QObject::connect(&feed, &QTimer::timeout, &own, [&] {
            t = t.addSecs(1);
            own.take(QString::fromLatin1(epoch(t, 10, 10, 1, 1)).section(u'\n', 1, 1));
        });
        feed.start(30);
        QTRY_COMPARE(byTime.size(), 1);
        QVERIFY(!own.isActive());
        // Read while the feed still runs: during the next 100 ms about three more sentences
        // arrive, and none may be added.
        const size_t kept = own.fixes().size();
        QVERIFY(kept > 2);
        QTest::qWait(100);
        QCOMPARE(own.fixes().size(), kept); // nothing more after the end
        QCOMPARE(byTime.size(), 1);
        QCOMPARE(bySilence.size(), 0);
    }

    void silenceEndsTheRun()
    {
        ScatterPlot own(QJsonObject{{"timeLimitS", 60}, {"timeoutS", 0.2}}, nullptr);
        QSignalSpy bySilence(&own, &ScatterPlot::interruptedByTimeout);
        QSignalSpy byTime(&own, &ScatterPlot::interruptByTime);
        own.start();
        QTRY_COMPARE(bySilence.size(), 1);
        // With no tool to stop it, the model stops the run itself, and says so once.
        QVERIFY(!own.isActive());
        // Twice the silence limit, time enough for a second signal if the timer were still going.
        QTest::qWait(400);
        QCOMPARE(bySilence.size(), 1);
        QCOMPARE(byTime.size(), 0);
    }

    // The end of the connection does more than stop(): fixes, selection and drawn points go as
    // well.
    void connectionEndClearsAndStops()
    {
        plot->start();
        family->take(recording(QStringLiteral("ublox-zed-f9r.log")));
        QCOMPARE(plot->fixes().size(), size_t(30)); // binary frames between the sentences
        // A copy, since the fixes are gone after end().
        const Fix f = plot->fixes()[5];
        plot->plane()->selectByPos(Solution::color(5), f.lon, f.lat);
        QVERIFY(plot->info()->hasSelection());

        family->end();
        QVERIFY(!plot->isActive());
        QCOMPARE(plot->fixes().size(), size_t(0));
        QVERIFY(!plot->info()->hasSelection());
        QCOMPARE(plot->plane()->drawnPoints(), 0);
        QCOMPARE(plot->height()->drawnPoints(), 0);
    }

    // Connects after the series exist. A view made late must still be handed them through
    // addSeries, though not necessarily before connect() returns.
    void aLateViewIsGivenTheSeries()
    {
        plot->start();
        family->take(recording(QStringLiteral("skytraq-PX1172RH_DS.log")));
        QVERIFY(plot->fixes().size() >= 8);
        QList<QObject *> given;
        const auto c = connect(plot->plane(), &ScatterChart::addSeries, this, [&](QObject *s) { given.append(s); });
        QTRY_COMPARE(given.size(), 1);
        QCOMPARE(qobject_cast<QScatterSeries *>(given[0])->color(), Solution::color(5));
        // The lambda writes to a local list, while the plot outlives this test; left connected, it
        // would later write to memory that is gone.
        disconnect(c);
    }

    // A fix with no date yet can be dated by the computer's clock alone. Once the receiver's date
    // is known, such a fix must not stay as it was: it would stretch the axis from 2022 to the day
    // of the run.
    void clockDatedFixesGiveWayToTheReceiversDate()
    {
        // SkyTraq sends its first GGA before the RMC that dates it.
        plot->start();
        family->take(recording(QStringLiteral("skytraq-PX1172RH_DS.log")));
        QCOMPARE(plot->fixes().size(), size_t(8));
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(plot->fixes()[0].utcMs, QTimeZone::UTC).date(), QDate(2022, 3, 29));
        QTRY_COMPARE(timeRange(plot->height()->xAxis())->duration(), QStringLiteral("0.1"));
    }

    // The first comparison proves that the zone is in force, noon UTC being 17:30 local time.
    // Without it the test would also pass on a machine running in UTC and show nothing.
    void timeAxisReadsInUtcWhereverItRuns()
    {
        // This program runs with TZ at India's +5:30 (see main); the axis ends
        // are the fixes' UTC all the same.
        QCOMPARE(QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::UTC).toLocalTime().time(), QTime(17, 30));
        plot->start();
        const QDateTime t(QDate(2024, 5, 1), QTime(12, 0, 30), QTimeZone::UTC);
        family->take(epoch(t, 12.97, 77.59, 920, 1) + epoch(t.addSecs(600), 12.97, 77.59, 921, 1));
        const TimeRange *time = timeRange(plot->height()->xAxis());
        QTRY_COMPARE(time->duration(), QStringLiteral("10.0"));
        QCOMPARE(time->min().toString(QStringLiteral("hh:mm:ss")), QStringLiteral("12:00:30"));
        QCOMPARE(time->max().toString(QStringLiteral("hh:mm:ss")), QStringLiteral("12:10:30"));
        // The chart's points stand where the axis puts their times.
        QCOMPARE(plot->height()->project(plot->fixes()[0]).x(), double(time->min().toMSecsSinceEpoch()));
    }
};

int main(int argc, char **argv)
{
    // In this notation the sign is reversed: -5:30 means five and a half hours ahead of UTC.
    // tzset() makes the C library read the variable, and both come before the application so that
    // no local time is worked out in the old zone.
    qputenv("TZ", "IST-5:30");
    tzset();
    fixture::isolate();
    QGuiApplication app(argc, argv);
    ScatterPlotTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scatterPlot.moc"
