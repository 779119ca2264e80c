// The scatter plot with a day of fixes: 86,400 GGA fixes at 1 Hz (half a day of
// a static receiver's scatter in RTK fixed, float and autonomous, half a day of
// a receiver driving loops) fed through the Velmar family's line stream into an
// open scatter plot. Prints the model's time per added fix, the longest frame
// while both charts are panned, the memory the day costs, and checks that
// every sampled fix can still be picked with selectByPos.
//
//   tools/dev bench scatter
#include "Common.h"
#include "MainApplication.h"

#include <models/Main.h>
#include <models/core/Node.h>
#include <models/engine/Family.h>
#include <models/position/ScatterPlot.h>
#include <models/position/Solution.h>
#include <models/simulation/Simulator.h>

#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QValueAxis>
#include <QDateTimeAxis>

#include <algorithm>
#include <atomic>
#include <thread>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace {

constexpr int fixes = 86400;
constexpr int fixesPerTurn = 600;  // ten minutes of fixes between two frames
constexpr int panFrames = 240;
constexpr double frameGoalMs = 33;
constexpr double memoryGoalMiB = 100;

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

QByteArray coordinate(double value, int degreeDigits, char positive, char negative)
{
    const char hemisphere = value >= 0 ? positive : negative;
    value = std::fabs(value);
    int degrees = int(value);
    double minutes = (value - degrees) * 60.0;
    if (minutes >= 59.99999995) {
        minutes = 0;
        ++degrees;
    }
    return QByteArray::number(degrees).rightJustified(degreeDigits, '0')
           + QByteArray::number(minutes, 'f', 7).rightJustified(10, '0') + ',' + hemisphere;
}

struct Epoch
{
    qint64 utcMs;
    double lat, lon, height;
    int quality;
};

// A day at the receiver: the first half standing on a mark, the second driving
// a 400 m loop two kilometres to the north-east.
std::vector<Epoch> day()
{
    std::mt19937 random(20250601);
    std::normal_distribution<double> gauss;
    const qint64 start = QDateTime(QDate(2025, 6, 1), QTime(0, 0), QTimeZone::UTC).toMSecsSinceEpoch();
    const double lat0 = 59.938630, lon0 = 30.314130, h0 = 8.35;
    const double mPerDegLat = 111320.0, mPerDegLon = 111320.0 * std::cos(lat0 * std::numbers::pi / 180);
    std::vector<Epoch> out;
    out.reserve(fixes);
    for (int i = 0; i < fixes; ++i) {
        Epoch e{start + i * qint64(1000), 0, 0, 0, 4};
        double north = 0, east = 0, up = 0;
        if (i < fixes / 2) {
            // Fixed most of the time, float after a loss of lock, autonomous now and then.
            const int minute = i / 60;
            e.quality = minute % 37 == 0 ? 1 : minute % 11 < 2 ? 5 : 4;
            const double sigma = e.quality == 4 ? 0.008 : e.quality == 5 ? 0.06 : 1.2;
            north = gauss(random) * sigma;
            east = gauss(random) * sigma;
            up = gauss(random) * sigma * 2;
        } else {
            const double t = (i - fixes / 2) / 240.0; // a lap in four minutes
            e.quality = (i / 90) % 23 == 0 ? 5 : 4;
            north = 1500 + 400 * std::sin(t * 2 * std::numbers::pi) + gauss(random) * 0.02;
            east = 1500 + 400 * std::cos(t * 2 * std::numbers::pi) + gauss(random) * 0.02;
            up = 3 * std::sin(t * 2 * std::numbers::pi) + gauss(random) * 0.04;
        }
        e.lat = lat0 + north / mPerDegLat;
        e.lon = lon0 + east / mPerDegLon;
        e.height = h0 + up;
        out.push_back(e);
    }
    return out;
}

QByteArray sentences(const Epoch &e)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(e.utcMs, QTimeZone::UTC);
    const QByteArray time = utc.toString(QStringLiteral("hhmmss.zz")).left(9).toLatin1();
    const QByteArray position = coordinate(e.lat, 2, 'N', 'S') + ',' + coordinate(e.lon, 3, 'E', 'W');
    // RMC first, as u-blox receivers send an epoch: every GGA has its date.
    return models::Nmea::sentence("GNRMC," + time + ",A," + position + ",0.02,0.0,"
                                  + utc.toString(QStringLiteral("ddMMyy")).toLatin1() + ",,,R")
           + models::Nmea::sentence("GNGGA," + time + ',' + position + ',' + QByteArray::number(e.quality)
                                    + ",18,0.7," + QByteArray::number(e.height, 'f', 4) + ",M,14.2,M,1.0,0000");
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown\n");
    const QList<QByteArray> f = file.readAll().split(' ');
    return QStringLiteral("%1 runnable on average over the last minute, %2 processors\n")
        .arg(QString::fromLatin1(f.value(0)))
        .arg(std::thread::hardware_concurrency());
}

QList<QQuickItem *> graphsViews(QQuickItem *root)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    if (QByteArray(root->metaObject()->className()).contains("GraphsView") && root->property("axisX").isValid())
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found += graphsViews(child);
    return found;
}

struct Frame
{
    double wallMs = 0; // from the request to the swap
    double cpuMs = 0;  // the work of the GUI and the render thread for it
};

// Renders one frame. The processor time the two threads spend on it is the
// figure a machine shared with other work cannot spoil.
Frame frame(QQuickWindow *window)
{
    QElapsedTimer clock;
    clock.start();
    std::atomic<bool> swapped = false;
    std::atomic<double> renderStart = 0, renderCpu = 0;
    const auto begin = QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                                        [&] { renderStart = bench::threadCpuMs(); }, Qt::DirectConnection);
    const auto end = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        renderCpu = bench::threadCpuMs() - renderStart;
        swapped = true;
    }, Qt::DirectConnection);
    const double guiStart = bench::threadCpuMs();
    window->update();
    while (!swapped && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double guiCpu = bench::threadCpuMs() - guiStart;
    QObject::disconnect(begin);
    QObject::disconnect(end);
    return {clock.nsecsElapsed() / 1e6, guiCpu + renderCpu};
}

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[std::min(values.size() - 1, qsizetype(values.size() * p))];
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::isolate(home);
    MainApplication app(argc, argv, QUrl(QStringLiteral("qrc:/bench/ScatterBench.qml")));
    QQuickWindow *window = nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if ((window = qobject_cast<QQuickWindow *>(w)))
            break;
    auto *main = window ? qobject_cast<models::Main *>(
                              qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("mainModel")).value<QObject *>())
                        : nullptr;
    if (!main) {
        std::fprintf(stderr, "bench_scatter: the window did not load\n");
        return 1;
    }
    models::Family *family = main->familyModel(QStringLiteral("velmar"));
    auto *tools = qobject_cast<models::Node *>(family->tree()->value(QStringLiteral("tools")).value<QObject *>());
    auto *plot = qobject_cast<models::position::ScatterPlot *>(tools->value(QStringLiteral("scatterPlot")).value<QObject *>());
    // What a frame costs here with nothing plotted: the floor under every figure below.
    QList<double> idle, idleCpu;
    for (int i = 0; i < 60; ++i) {
        const Frame f = frame(window);
        idle.append(f.wallMs);
        idleCpu.append(f.cpuMs);
    }

    const std::vector<Epoch> epochs = day();
    family->begin();
    plot->start();
    const long rssBefore = residentKiB();

    // Feed, a turn of the event loop and a frame every ten minutes of fixes.
    double feedNs = 0, longestTurnMs = 0, longestFeedFrameMs = 0;
    for (int i = 0; i < fixes; i += fixesPerTurn) {
        QByteArray bytes;
        for (int k = i; k < std::min(fixes, i + fixesPerTurn); ++k)
            bytes += sentences(epochs[size_t(k)]);
        QElapsedTimer clock;
        clock.start();
        family->take(bytes);
        const qint64 ns = clock.nsecsElapsed();
        feedNs += ns;
        longestTurnMs = std::max(longestTurnMs, ns / 1e6);
        longestFeedFrameMs = std::max(longestFeedFrameMs, frame(window).wallMs);
    }
    for (int i = 0; i < 10; ++i)
        frame(window);
    const long rssAfter = residentKiB();
    const bool allKept = plot->fixes().size() == size_t(fixes);

    // Panning: both charts' ranges slide a little further every frame.
    QList<double> frames, framesCpu;
    const QList<QQuickItem *> views = graphsViews(window->contentItem());
    for (int n = 0; n < panFrames; ++n) {
        const double shift = (n < panFrames / 2 ? n : panFrames - n) / double(panFrames);
        for (QQuickItem *view : views) {
            if (auto *x = qobject_cast<QValueAxis *>(view->property("axisX").value<QObject *>())) {
                const auto *range = qobject_cast<models::position::ValueRange *>(plot->plane()->xAxis());
                const double span = range->max() - range->min();
                x->setRange(range->min() + span * shift * 0.5, range->max() + span * shift * 0.5);
            }
            if (auto *x = qobject_cast<QDateTimeAxis *>(view->property("axisX").value<QObject *>())) {
                const auto *range = qobject_cast<models::position::TimeRange *>(plot->height()->xAxis());
                const qint64 span = range->min().msecsTo(range->max());
                x->setMin(range->min().addMSecs(qint64(span * shift * 0.5)));
                x->setMax(range->max().addMSecs(qint64(span * shift * 0.5)));
            }
            if (auto *y = qobject_cast<QValueAxis *>(view->property("axisY").value<QObject *>())) {
                const auto *chart = qobject_cast<models::position::ScatterChart *>(view->property("model").value<QObject *>());
                const auto *range = qobject_cast<models::position::ValueRange *>(chart->yAxis());
                const double span = range->max() - range->min();
                y->setRange(range->min() - span * shift * 0.3, range->max() - span * shift * 0.3);
            }
        }
        const Frame rendered = frame(window);
        frames.append(rendered.wallMs);
        framesCpu.append(rendered.cpuMs);
    }

    // Every sampled fix can be picked again: by its place in the plane chart
    // (any fix standing exactly there) and by its time in the height chart.
    int sampled = 0, pickedPlane = 0, pickedHeight = 0;
    QElapsedTimer selectClock;
    selectClock.start();
    for (size_t i = 0; i < plot->fixes().size(); i += 97) {
        const models::position::Fix &fix = plot->fixes()[i];
        const QColor color = models::position::Solution::color(fix.quality);
        ++sampled;
        const QPointF p = plot->plane()->project(fix);
        plot->plane()->selectByPos(color, p.x(), p.y());
        const auto &chosen = plot->fixes()[size_t(std::max<qsizetype>(0, plot->selectedFix()))];
        if (plot->selectedFix() >= 0 && chosen.lat == fix.lat && chosen.lon == fix.lon)
            ++pickedPlane;
        const QPointF h = plot->height()->project(fix);
        plot->height()->selectByPos(color, h.x(), h.y());
        if (plot->selectedFix() == qsizetype(i))
            ++pickedHeight;
    }
    const double selectMs = selectClock.nsecsElapsed() / 1e6 / (2.0 * sampled);

    const double growthMiB = (rssAfter - rssBefore) / 1024.0;
    std::printf("scatter plot: %d fixes fed through the Velmar line stream\n", fixes);
    std::printf("model time per added fix: %.1f us (longest batch of %d: %.1f ms)\n", feedNs / 1e3 / fixes,
                fixesPerTurn, longestTurnMs);
    std::printf("points drawn: plane %lld, height %lld (of %zu fixes kept)\n",
                static_cast<long long>(plot->plane()->drawnPoints()),
                static_cast<long long>(plot->height()->drawnPoints()), plot->fixes().size());
    std::printf("longest frame while fixes arrived: %.1f ms\n", longestFeedFrameMs);
    const double cpu95 = percentile(framesCpu, 0.95);
    std::printf("frames with nothing plotted: median %.1f ms, longest %.1f ms (work %.1f ms)\n", percentile(idle, 0.5),
                percentile(idle, 1), percentile(idleCpu, 0.5));
    std::printf("frames while panning both charts, %d of them: median %.1f ms, 95th percentile %.1f ms, longest %.1f ms\n",
                panFrames, percentile(frames, 0.5), percentile(frames, 0.95), percentile(frames, 1));
    std::printf("  work of the GUI and render threads per frame: median %.1f ms, 95th percentile %.1f ms, longest %.1f ms\n",
                percentile(framesCpu, 0.5), cpu95, percentile(framesCpu, 1));
    std::printf("  machine load while measuring: %s", qPrintable(loadAverage()));
    std::printf("memory growth with a day of fixes: %.1f MiB\n", growthMiB);
    std::printf("picked again with selectByPos: plane %d/%d, height %d/%d, %.2f ms a pick\n", pickedPlane, sampled,
                pickedHeight, sampled, selectMs);

    // tools/dev bench scatter --out build/renders/bench-scatter.png: the day as the charts show it.
    if (const qsizetype at = QCoreApplication::arguments().indexOf(QStringLiteral("--out")); at > 0) {
        plot->plane()->selectByPos(models::position::Solution::color(4), plot->plane()->project(plot->fixes()[60000]).x(),
                                   plot->plane()->project(plot->fixes()[60000]).y());
        for (int i = 0; i < 10; ++i)
            frame(window);
        window->grabWindow().save(QCoreApplication::arguments().value(at + 1));
    }

    // Judged by the work a frame takes: on a machine shared with builds the
    // time to the swap also counts the wait for a processor.
    const bool ok = allKept && cpu95 < frameGoalMs && growthMiB < memoryGoalMiB && pickedPlane == sampled
                    && pickedHeight == sampled;
    if (!ok)
        std::fprintf(stderr, "FAILED: every fix kept and selectable, 95%% of frames under %.0f ms of work, growth under %.0f MiB\n",
                     frameGoalMs, memoryGoalMiB);
    return ok ? 0 : 1;
}
