// A long run of one simulated device: the real window connected to the
// simulated receiver (or modem) of a family at the rate it streams, its
// satellites, measurements and terminal pages shown in turn for the whole
// run. Prints the memory (RSS and PSS) at the start, after the first minute
// and at the end, the longest frame, and the open file handles and threads at
// the start and the end, beside the goal: memory growth under 5 % after the
// first minute, no handle or thread growth.
//
//   tools/dev bench soak [--minutes 10] [--family velmar] [--page-seconds 5]
//
// Without --family, tools/bench.sh runs every family in turn, each in a
// process of its own. Runs shorter than four minutes take their "first
// minute" as the first quarter of the run.
#include "Common.h"
#include "MainApplication.h"

#include <models/core/Enums.h>
#include <models/Main.h>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

QQuickWindow *mainWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(w))
            return quick;
    return nullptr;
}

// A member path such as "collection.mainToolbar" of the model tree.
QObject *member(QObject *object, const QString &path)
{
    for (const QString &name : path.split(u'.')) {
        if (!object)
            return nullptr;
        object = object->property(name.toUtf8().constData()).value<QObject *>();
    }
    return object;
}

// Opens the family's simulated port from the connect page's list, as an operator would.
bool connectSimulated(models::Main *model, const QString &family)
{
    auto *connection = member(model, QStringLiteral("collection.connection"));
    auto *ports = qobject_cast<QQmlPropertyMap *>(member(model, QStringLiteral("collection.connection.port.serialPort.port")));
    if (!connection || !ports)
        return false;
    const QString port = family == QLatin1String("velmarModem") ? QStringLiteral("SIM-MODEM")
                                                               : QStringLiteral("SIM-") + family.toUpper();
    const int row = int(ports->value(QStringLiteral("values")).toStringList().indexOf(port));
    if (row < 0)
        return false;
    connection->setProperty("source", QMetaEnum::fromType<Enums::ConnectionSource>().keyToValue("SerialPort"));
    ports->setProperty("index", row);
    QEventLoop waiting;
    QObject::connect(model, &models::Main::connected, &waiting, &QEventLoop::quit);
    QObject::connect(model, &models::Main::error, &waiting, &QEventLoop::quit);
    QTimer::singleShot(20000, &waiting, &QEventLoop::quit);
    QMetaObject::invokeMethod(model, "openNewPort");
    waiting.exec();
    return model->isConnected();
}

struct Sample
{
    double seconds = 0;
    long rssKiB = -1;
    long pssKiB = -1;
    int handles = -1;
    int threads = -1;
};

// A field of a /proc file in kB, such as "VmRSS:" of status or "Pss:" of smaps_rollup.
long procKiB(const char *file, const char *field)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

int entries(const char *folder)
{
    return int(QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

Sample sample(double seconds)
{
    Sample s;
    s.seconds = seconds;
    s.rssKiB = procKiB("/proc/self/status", "VmRSS:");
    s.pssKiB = procKiB("/proc/self/smaps_rollup", "Pss:");
    // Listing the folder opens one handle of its own while it reads.
    s.handles = entries("/proc/self/fd") - 1;
    s.threads = entries("/proc/self/task");
    return s;
}

double mib(long kib)
{
    return kib / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::isolate(home);
    MainApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("minutes"), QStringLiteral("length of the run"), QStringLiteral("minutes"), QStringLiteral("10")},
        {QStringLiteral("family"), QStringLiteral("javad, sino, velmar or velmarModem"), QStringLiteral("name"),
         QStringLiteral("velmar")},
        {QStringLiteral("page-seconds"), QStringLiteral("how long each page stays shown"), QStringLiteral("seconds"),
         QStringLiteral("5")},
    });
    parser.process(app);
    const QString family = parser.value(QStringLiteral("family"));
    const double totalMs = parser.value(QStringLiteral("minutes")).toDouble() * 60000;
    const int pageMs = int(parser.value(QStringLiteral("page-seconds")).toDouble() * 1000);
    // The first minute, or the first quarter of a shorter run.
    const double warmMs = std::min(60000.0, totalMs / 4);

    QQuickWindow *window = mainWindow();
    auto *model = window ? qobject_cast<models::Main *>(
                      qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("mainModel")).value<QObject *>())
                         : nullptr;
    if (!model || totalMs <= 0) {
        std::fprintf(stderr, "soak: the window did not load or the length is not positive\n");
        return 1;
    }
    if (!connectSimulated(model, family)) {
        std::fprintf(stderr, "soak: the simulated %s device did not connect\n", qPrintable(family));
        return 1;
    }

    // The pages of this family's set among satellites, measurements (the
    // receiver parameters) and terminal: a modem has no sky.
    QList<int> pages{int(Enums::LastActivePage::ReceiverParams), int(Enums::LastActivePage::Terminal)};
    if (family != QLatin1String("velmarModem"))
        pages.prepend(int(Enums::LastActivePage::Satellites));
    QObject *toolbar = member(model, QStringLiteral("collection.mainToolbar"));
    int shown = 0;
    toolbar->setProperty("lastActivePage", pages.first());

    // A frame: from the GUI thread's start of it to its swap, wherever the
    // render loop swaps.
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> frameStartNs{-1};
    std::atomic<qint64> longestFrameNs{0};
    std::atomic<long> frames{0};
    bool measuring = false;
    QObject::connect(window, &QQuickWindow::afterAnimating, &app, [&] {
        if (measuring)
            frameStartNs = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 start = frameStartNs.exchange(-1);
        if (start < 0)
            return;
        const qint64 took = clock.nsecsElapsed() - start;
        qint64 longest = longestFrameNs;
        while (took > longest && !longestFrameNs.compare_exchange_weak(longest, took)) {}
        ++frames;
    }, Qt::DirectConnection);

    // The GUI thread's longest stall: how late a 10 ms timer fires.
    double longestStallMs = 0;
    QElapsedTimer beatClock;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, &app, [&] {
        if (measuring && beatClock.isValid())
            longestStallMs = std::max(longestStallMs, beatClock.nsecsElapsed() / 1e6 - 10);
        beatClock.restart();
    });
    beat.start(10);

    QTimer pager;
    QObject::connect(&pager, &QTimer::timeout, &app, [&] {
        shown = (shown + 1) % int(pages.size());
        toolbar->setProperty("lastActivePage", pages.at(shown));
    });

    long bytes = 0;
    QObject::connect(model, &models::Main::bytesReceived, &app, [&](const QByteArray &b) { bytes += b.size(); });
    bool disconnected = false;
    QObject::connect(model, &models::Main::disconnected, &app, [&] { disconnected = true; });

    Sample start, warm, end;
    QList<Sample> trail;
    QElapsedTimer run;
    // Every page once before the start is taken, so the start holds them all made and drawn.
    const int settleMs = pageMs * int(pages.size()) + 2000;
    QTimer::singleShot(settleMs, &app, [&] {
        measuring = true;
        run.start();
        start = sample(0);
        std::printf("soak %s: %.1f min, pages %s every %d s\n", qPrintable(family), totalMs / 60000,
                    pages.size() == 3 ? "satellites, measurements, terminal" : "measurements, terminal", pageMs / 1000);
        std::fflush(stdout);
    });
    QTimer::singleShot(pageMs, &app, [&] { pager.start(pageMs); });
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &app, [&] {
        if (!run.isValid())
            return;
        const double ms = run.elapsed();
        if (warm.rssKiB < 0 && ms >= warmMs)
            warm = sample(ms / 1000);
        if (trail.isEmpty() || ms >= trail.last().seconds * 1000 + 60000) {
            trail.append(sample(ms / 1000));
            std::printf("  %5.0f s  RSS %.1f MiB  PSS %.1f MiB  handles %d  threads %d\n", trail.last().seconds,
                         mib(trail.last().rssKiB), mib(trail.last().pssKiB), trail.last().handles, trail.last().threads);
            std::fflush(stdout);
        }
        if (ms >= totalMs || disconnected) {
            end = sample(ms / 1000);
            QCoreApplication::quit();
        }
    });
    sampler.start(250);

    app.exec();

    const auto growth = [&](long later, long earlier) { return earlier > 0 ? 100.0 * (later - earlier) / earlier : 0.0; };
    std::printf("  memory RSS  %.1f MiB at the start, %.1f after %.0f s, %.1f at the end (%.1f s): %+.1f %% after the first minute\n",
                mib(start.rssKiB), mib(warm.rssKiB), warm.seconds, mib(end.rssKiB), end.seconds, growth(end.rssKiB, warm.rssKiB));
    std::printf("  memory PSS  %.1f MiB at the start, %.1f after %.0f s, %.1f at the end: %+.1f %% after the first minute\n",
                mib(start.pssKiB), mib(warm.pssKiB), warm.seconds, mib(end.pssKiB), growth(end.pssKiB, warm.pssKiB));
    std::printf("  longest frame %.1f ms of %ld frames, longest GUI-thread stall %.1f ms, %ld bytes from the device\n",
                longestFrameNs / 1e6, frames.load(), longestStallMs, bytes);
    std::printf("  file handles %d at the start, %d at the end; threads %d at the start, %d at the end\n", start.handles,
                end.handles, start.threads, end.threads);
    // Judged on RSS: the PSS also moves when other processes start or end
    // sharing the same libraries.
    const bool memoryOk = warm.rssKiB > 0 && growth(end.rssKiB, warm.rssKiB) < 5;
    const bool handlesOk = end.handles <= start.handles && end.threads <= start.threads;
    const auto verdict = [](bool ok) { return ok ? "met" : "NOT MET"; };
    std::printf("  goal, memory (RSS) growth under 5 %% after the first minute: %s; no handle or thread growth: %s%s\n",
                verdict(memoryOk), verdict(handlesOk), disconnected ? " (the device disconnected early)" : "");
    return memoryOk && handlesOk && !disconnected ? 0 : 1;
}
