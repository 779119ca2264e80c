// Data-logging throughput: 50 MB from a simulated source through the stand-in's
// raw-data path (I/O thread -> log file, and on to the GUI thread as text) as
// fast as the source can send. Checks the saved file byte for byte and prints
// the throughput and the longest stall of the GUI thread.
//
//   tools/dev bench logging
#include "Common.h"
#include <models/link/Link.h>
#include <models/link/Logging.h>
#include <models/Main.h>
#include <models/core/Node.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr qsizetype total = 50 * 1024 * 1024;
constexpr qsizetype piece = 64 * 1024;      // what one read of a fast link brings
constexpr int piecesPerTurn = 16;           // then the source lets its thread breathe
constexpr double requiredMBps = 1.0;        // ten times a 921600-baud line

// Printable text in lines, like a device's output, different at every place.
QByteArray makeData()
{
    QByteArray data(total, Qt::Uninitialized);
    quint32 x = 88172645u;
    for (qsizetype i = 0; i < total; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = (i % 82 == 81) ? '\n' : (i % 82 == 80) ? '\r' : char(32 + x % 95);
    }
    return data;
}

class FloodLink : public models::Link
{
public:
    explicit FloodLink(const QByteArray &data) : data(data) {}
    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            emit opened();
            next();
        });
    }
    void write(const QByteArray &) override {}
    void close() override { closed = true; }

private:
    void next()
    {
        for (int i = 0; i < piecesPerTurn && !closed && sent < data.size(); ++i, sent += piece)
            emit received(data.mid(sent, piece));
        if (!closed && sent < data.size())
            QTimer::singleShot(0, this, [this] { next(); });
    }
    const QByteArray &data;
    qsizetype sent = 0;
    bool closed = false;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::isolate(home);
    QCoreApplication app(argc, argv);

    const QByteArray data = makeData();
    const QString target = home.filePath(QStringLiteral("bench-log.txt"));

    models::Main model;
    auto *terminalMode = qobject_cast<models::Node *>(
        qobject_cast<models::Node *>(model.collection())->value(QStringLiteral("terminalMode")).value<QObject *>());
    terminalMode->insert(QStringLiteral("active"), true); // any device: no family to recognise
    models::Logging *logging = model.loggingModel();

    qint64 shown = 0;
    QObject::connect(&model, &models::Main::responsedRawData, &app, [&shown](const QString &text) { shown += text.size(); });

    // The GUI thread's pulse: a 1 ms timer; the longest gap between its beats is the longest stall.
    QElapsedTimer pulse;
    qint64 longestStallNs = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, &app, [&] {
        longestStallNs = std::max(longestStallNs, pulse.nsecsElapsed());
        pulse.restart();
    });

    bool saved = false, done = false;
    QObject::connect(logging, &models::Logging::finished, &app, [&](bool ok) {
        saved = ok;
        done = true;
    });
    QObject::connect(logging, &models::Logging::errorOccured, &app,
                     [](const QString &text) { std::fprintf(stderr, "logging error: %s\n", qPrintable(text)); });

    QElapsedTimer clock;
    logging->start(QUrl::fromLocalFile(target));
    clock.start();
    pulse.start();
    beat.start();
    model.openLink([&data] { return new FloodLink(data); }, QStringLiteral("flood"));

    // Until every byte is in the log (or a minute has gone), then save it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (logging->bytes() >= total || clock.elapsed() > 60000) {
            watch.stop();
            logging->stop();
        }
    });
    watch.start(5);
    while (!done && clock.elapsed() < 90000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = clock.nsecsElapsed() / 1e9;
    beat.stop();
    // The display path may still be behind: let it finish.
    QElapsedTimer drain;
    drain.start();
    while (shown < total && drain.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    QFile file(target);
    const bool identical = saved && file.open(QIODevice::ReadOnly) && file.readAll() == data;
    const double mbps = total / (1024.0 * 1024.0) / seconds;
    std::printf("logging: %.1f MB from a simulated source into the log in %.2f s: %.1f MB/s\n",
                total / (1024.0 * 1024.0), seconds, mbps);
    std::printf("log file byte for byte: %s\n", identical ? "identical" : "DIFFERENT");
    std::printf("text reaching the GUI thread: %lld of %lld bytes\n", static_cast<long long>(shown),
                static_cast<long long>(total));
    std::printf("longest GUI-thread stall: %.1f ms\n", longestStallNs / 1e6);
    if (!identical || mbps < requiredMBps || shown != total) {
        std::fprintf(stderr, "FAILED: the log must be identical, at least %.0f MB/s, with nothing lost\n", requiredMBps);
        return 1;
    }
    return 0;
}
