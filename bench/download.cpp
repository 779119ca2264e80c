// Log-file download throughput: a 50 MB file from the simulated Javad receiver
// (in a thread of its own, behind a loopback TCP port) through the network
// link, the I/O thread and the family model into a file. Checks the saved file
// byte for byte and prints the throughput and the longest stall of the GUI
// thread.
//
//   tools/dev bench download
#include "Common.h"
#include <models/Main.h>
#include <models/core/DeviceList.h>
#include <models/families/javad/LogDownload.h>
#include <models/link/Connection.h>
#include <models/simulation/SimulatedServer.h>
#include <models/simulation/javad/Recorder.h>
#include <models/core/Enums.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QQmlPropertyMap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

// 50 MiB, and the rate below is also counted in units of 1024 * 1024 bytes: at the goal of 20 the
// whole file has 50 / 20 = 2.5 s to arrive.
constexpr qint64 total = 50 * 1024 * 1024;
constexpr double goalMBps = 20.0;
constexpr double goalStallMs = 16.0;
const QString fileName = QStringLiteral("bench0101a");

// Follows a dotted path down from the model's collection, one object per key, so
// "connection.port.network" takes three steps. The first step that yields no object ends the walk
// with null.
QObject *member(models::Main &model, const QString &path)
{
    QObject *at = model.collection();
    for (const QString &key : path.split(u'.')) {
        auto *map = qobject_cast<QQmlPropertyMap *>(at);
        // A property map is asked by key, any other object through its Qt property. A missing
        // entry, or one that holds no object, converts to null and is caught just below.
        at = map ? map->value(key).value<QObject *>() : at->property(key.toUtf8()).value<QObject *>();
        if (!at)
            return nullptr;
    }
    return at;
}

// Runs the calling thread's event loop until the condition holds or the time is up. Timers and
// queued signals for this thread are delivered in here, so the conditions can only change while it
// spins.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met during the last pass counts even if the deadline passed
    // with it.
    return done();
}

} // namespace

int main(int argc, char **argv)
{
    // Declared before the model and so destroyed after it: the folder outlives everything that
    // writes into it.
    QTemporaryDir home;
    bench::isolate(home);
    QCoreApplication app(argc, argv);

    models::Main model; // before the receiver: it makes the data resources known

    // The receiver holds a 50 MB log file.
    QFile data(QStringLiteral(":/models/data/javad/device.json"));
    data.open(QIODevice::ReadOnly);
    // The recorder gets this date with the file, and the expected bytes are generated from the
    // same date at the end; the two must agree.
    const QDateTime created = QDateTime::fromString(QStringLiteral("2026-01-01T00:00:00Z"), Qt::ISODate);
    models::javad::Recorder::of(QStringLiteral("SIM-J-00412"), QJsonDocument::fromJson(data.readAll()).object(), {})
        ->addFile(fileName, total, created);

    // The simulated receiver answers from a thread of its own, as a device would.
    QThread receiverThread;
    receiverThread.start();
    // Created without a parent, because an object with a parent cannot be moved to another thread.
    auto *simulator = new models::SimulatedServer;
    simulator->moveToThread(&receiverThread);
    quint16 port = 0;
    // The call blocks until serve() has run in the receiver's thread, so the port is set before it
    // is used below. That thread must already be running, or this would wait forever.
    QMetaObject::invokeMethod(simulator, [&] { port = simulator->serve(QStringLiteral("SIM-JAVAD")); },
                              Qt::BlockingQueuedConnection);

    model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
    auto *network = qobject_cast<QQmlPropertyMap *>(member(model, QStringLiteral("connection.port.network")));
    network->setProperty("host", QStringLiteral("127.0.0.1"));
    network->setProperty("port", QString::number(port));
    bool connected = false;
    QObject::connect(&model, &models::Main::connected, &app, [&] { connected = true; });
    model.openNewPort();
    if (!waitFor([&] { return connected; }, 10000) || !model.isJavad()) {
        std::fprintf(stderr, "the simulated receiver did not connect\n");
        return 1;
    }
    auto *files = qobject_cast<models::DeviceList *>(member(model, QStringLiteral("receiver.javad.logfile.list.files")));
    QMetaObject::invokeMethod(member(model, QStringLiteral("receiver.javad.logfile.list")), "update");
    waitFor([&] { return files->count() > 0; }, 5000);
    files->setSelectedName(fileName);
    const qint64 size = files->selectedItemSize();
    auto *download = qobject_cast<models::javad::LogDownload *>(member(model, QStringLiteral("receiver.javad.logfile.list.downloadedFile")));
    const QString target = home.filePath(download->fileName(fileName));

    QElapsedTimer clock;
    // The GUI thread's pulse: a 1 ms timer; the longest gap between its beats is the longest stall.
    QElapsedTimer pulse;
    qint64 longestStallNs = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    // A beat needs the event loop, so whatever holds up this thread lengthens the gap. The gap
    // includes the timer's own 1 ms.
    QObject::connect(&beat, &QTimer::timeout, &app, [&] {
        longestStallNs = std::max(longestStallNs, pulse.nsecsElapsed());
        pulse.restart();
    });

    bool stopped = false;
    QString failure;
    // Connected before the download starts, so its end cannot be missed.
    QObject::connect(download, &models::javad::LogDownload::stopped, &app, [&] { stopped = true; });
    QObject::connect(&model, &models::Main::error, &app, [&](const QString &text) { failure = text; });

    clock.start();
    pulse.start();
    beat.start();
    download->start(fileName, size, QUrl::fromLocalFile(target).toString());
    // A timeout needs no branch of its own: after 120 s the rate is at most 50 / 120, about 0.4
    // MB/s, which fails the goal.
    waitFor([&] { return stopped; }, 120000);
    // Taken before the file is read back, so the comparison does not count as download time.
    const double seconds = clock.nsecsElapsed() / 1e9;
    beat.stop();

    QFile saved(target);
    // The listed size is checked too, and the file is opened and read only if it matches.
    const bool identical = size == total && saved.open(QIODevice::ReadOnly)
                           && saved.readAll() == models::javad::Recorder::content(fileName, created, 0, total);
    const double mbps = total / (1024.0 * 1024.0) / seconds;
    std::printf("download: %.1f MB log file from the simulated receiver over loopback TCP in %.2f s: %.1f MB/s\n",
                total / (1024.0 * 1024.0), seconds, mbps);
    std::printf("saved file byte for byte: %s\n", identical ? "identical" : "DIFFERENT");
    std::printf("longest GUI-thread stall: %.1f ms\n", longestStallNs / 1e6);
    if (!failure.isEmpty())
        std::printf("status line: %s\n", qPrintable(failure));

    model.closeCurrentPort();
    // Deleted in the thread it lives in, and before quit(), while that thread's event loop can
    // still run the call.
    QMetaObject::invokeMethod(simulator, [simulator] { delete simulator; }, Qt::BlockingQueuedConnection);
    receiverThread.quit();
    receiverThread.wait();
    // An error on the status line is printed but does not fail the run by itself.
    if (!identical || mbps < goalMBps || longestStallNs / 1e6 > goalStallMs) {
        std::fprintf(stderr, "FAILED: the file must be identical, at least %.0f MB/s, no stall over %.0f ms\n",
                     goalMBps, goalStallMs);
        return 1;
    }
    return 0;
}
