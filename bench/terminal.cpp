// The terminal page under load: the real window with a simulated Velmar
// receiver on the Terminal page, fed 1 MB/s for 10 s (NMEA mixed with binary
// garbage and very long lines), then a 20 MB burst as fast as the link goes.
// Prints the longest GUI frame, the frames dropped, the memory as the buffer
// fills and at the end, and how long the burst takes to settle.
//
//   tools/dev bench terminal      (runs under Xvfb with Mesa)
//
// VELMAR_BENCH_MIX (in `tools/dev shell`) picks the traffic: any of "binary"
// and "long" beside the NMEA, "nmea" for NMEA only; both by default. The wall
// time of a frame includes the software renderer; the GUI thread's CPU time in
// it is what the page itself costs.
#include "Common.h"
#include "MainApplication.h"

#include <models/core/Enums.h>
#include <models/link/Link.h>
#include <models/Main.h>

#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

constexpr qsizetype rate = 1024 * 1024;       // bytes per second
constexpr int steadyMs = 10000;
constexpr qsizetype burst = 20 * 1024 * 1024;
constexpr int tickMs = 10;
constexpr double frameMs = 1000.0 / 60;

QByteArray nmea(const QByteArray &body)
{
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// What a busy receiver port looks like: an epoch of NMEA, a binary message
// (bytes of every value, invalid UTF-8 among them), now and then a very long line.
QByteArray traffic(QRandomGenerator &random, qsizetype size)
{
    QByteArray out;
    int epoch = 0;
    while (out.size() < size) {
        ++epoch;
        out += nmea("GNGGA,123519.00,4807.038123,N,01131.000456,E,4,12,0.8,545.4,M,46.9,M,1.0,0000");
        out += nmea("GNRMC,123519.00,A,4807.038123,N,01131.000456,E,0.02,0.0,230394,,,R");
        for (int i = 0; i < 6; ++i)
            out += nmea("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00");
        static const QByteArray mix = qgetenv("VELMAR_BENCH_MIX").isEmpty() ? QByteArray("binary,long") : qgetenv("VELMAR_BENCH_MIX");
        QByteArray binary(400 + random.bounded(400), Qt::Uninitialized);
        for (char &c : binary)
            c = char(random.bounded(256));
        if (mix.contains("binary"))
            out += binary;
        if (mix.contains("long") && epoch % 8 == 0) {
            QByteArray line(20000 + random.bounded(40000), 'x');
            for (qsizetype i = 0; i < line.size(); i += 7)
                line[i] = char('A' + random.bounded(26));
            out += line + "\r\n";
        }
    }
    out.resize(size);
    return out;
}

class LoadLink : public models::Link
{
public:
    LoadLink(const QByteArray &steady, const QByteArray &burstData) : steady(steady), burstData(burstData) {}

    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            emit opened();
            emit received(nmea("GPTXT,01,01,02,VELMAR VR-BENCH SN 1 FW 1")); // the receiver's greeting
        });
        // The page set loads and the Terminal page comes up meanwhile.
        QTimer::singleShot(2500, this, [this] { start(); });
    }
    void write(const QByteArray &) override {}
    void close() override { closed = true; }

private:
    void start()
    {
        clock.start();
        auto *timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            if (closed)
                return timer->stop();
            // As much as the rate allows by now, so timer jitter does not lower it.
            const qsizetype due = std::min<qsizetype>(steady.size(), clock.elapsed() * rate / 1000);
            if (due > sent) {
                emit received(steady.mid(sent, due - sent));
                sent = due;
            }
            if (sent >= steady.size()) {
                timer->stop();
                QTimer::singleShot(1000, this, [this] { burstNext(); });
            }
        });
        timer->start(tickMs);
    }

    void burstNext()
    {
        for (int i = 0; i < 16 && !closed && burstSent < burstData.size(); ++i, burstSent += 64 * 1024)
            emit received(burstData.mid(burstSent, 64 * 1024));
        if (!closed && burstSent < burstData.size())
            QTimer::singleShot(0, this, [this] { burstNext(); });
    }

    const QByteArray &steady;
    const QByteArray &burstData;
    QElapsedTimer clock;
    qsizetype sent = 0;
    qsizetype burstSent = 0;
    bool closed = false;
};

long memoryKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

QQuickWindow *mainWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(w))
            return quick;
    return nullptr;
}

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

struct Phase
{
    double longestFrameMs = 0;
    double longestFrameCpuMs = 0;
    long frames = 0;
    long dropped = 0;
    long over33 = 0;
    double longestStallMs = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::isolate(home);
    MainApplication app(argc, argv);
    QQuickWindow *window = mainWindow();
    if (!window) {
        std::fprintf(stderr, "the window did not load\n");
        return 1;
    }
    auto *model = qobject_cast<models::Main *>(
        qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("mainModel")).value<QObject *>());

    QRandomGenerator random(20261214);
    const QByteArray steady = traffic(random, rate * steadyMs / 1000);
    const QByteArray burstData = traffic(random, burst);

    const QByteArray greeting = nmea("GPTXT,01,01,02,VELMAR VR-BENCH SN 1 FW 1");
    const qint64 totalBytes = greeting.size() + steady.size() + burstData.size();
    qint64 bytesSeen = 0;
    qint64 allArrivedNs = 0;
    QElapsedTimer clock;
    // Phases: 0 before the load and in the quiet second between, 1 steady, 2 burst.
    int phase = 0;
    qint64 burstStartNs = 0, burstSettledNs = 0;
    QElapsedTimer frameClock;
    double frameCpu = 0;
    QObject::connect(model, &models::Main::bytesReceived, &app, [&](const QByteArray &bytes) {
        bytesSeen += bytes.size();
        // A phase is on while its data flows: frames are counted only then.
        const qint64 steadyEnd = greeting.size() + steady.size();
        const int now = bytesSeen <= greeting.size() ? 0 : bytesSeen < steadyEnd ? 1 : bytesSeen == steadyEnd ? 0 : 2;
        if (now != phase) {
            phase = now;
            frameClock.invalidate();
            if (phase == 2)
                burstStartNs = clock.nsecsElapsed();
        }
        if (bytesSeen >= totalBytes && !allArrivedNs)
            allArrivedNs = clock.nsecsElapsed();
    });
    QObject::connect(model, &models::Main::connected, &app, [&] {
        QMetaObject::invokeMethod(model, [model] {
            QObject *toolbar = qobject_cast<QQmlPropertyMap *>(model->collection())->value(QStringLiteral("mainToolbar")).value<QObject *>();
            toolbar->setProperty("lastActivePage", int(Enums::LastActivePage::Terminal));
        }, Qt::QueuedConnection);
    });
    model->openLink([&] { return new LoadLink(steady, burstData); }, QStringLiteral("bench"));

    clock.start();
    Phase phases[3];
    QList<long> memory;

    QObject::connect(window, &QQuickWindow::afterAnimating, &app, [&] {
        // The burst has settled with the first frame after the last text was taken in.
        if (phase == 2 && allArrivedNs && !burstSettledNs && clock.nsecsElapsed() - allArrivedNs > 20'000'000) {
            burstSettledNs = clock.nsecsElapsed();
            QTimer::singleShot(500, &app, [] { QCoreApplication::quit(); });
        }
        const double cpu = bench::threadCpuMs();
        if (frameClock.isValid() && phase > 0) {
            const double ms = frameClock.nsecsElapsed() / 1e6;
            Phase &p = phases[phase];
            p.longestFrameMs = std::max(p.longestFrameMs, ms);
            p.longestFrameCpuMs = std::max(p.longestFrameCpuMs, cpu - frameCpu);
            ++p.frames;
            p.over33 += ms > 33;
            p.dropped += std::max(0L, std::lround(ms / frameMs) - 1);
        }
        frameClock.restart();
        frameCpu = cpu;
    });

    QElapsedTimer pulse;
    pulse.start();
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, &app, [&] {
        Phase &p = phases[phase];
        p.longestStallMs = std::max(p.longestStallMs, pulse.nsecsElapsed() / 1e6);
        pulse.restart();
    });
    beat.start(1);

    // The memory while the buffer is full, every 2 s of the steady part.
    QTimer sampler;
    QElapsedTimer steadyClock;
    QObject::connect(&sampler, &QTimer::timeout, &app, [&] {
        if (phase == 1 && !steadyClock.isValid())
            steadyClock.start();
        if (phase == 1 && steadyClock.elapsed() >= 2000 * (memory.size() + 1))
            memory.append(memoryKiB("VmRSS:"));
        if (clock.elapsed() > 90000)
            QCoreApplication::quit();
    });
    sampler.start(50);

    app.exec();

    QQuickItem *text = findItem(window->contentItem(), QStringLiteral("textTerminal"));
    const int kept = text ? text->property("length").toInt() : -1;
    const int bufferSize = text ? text->property("bufferSize").toInt() : -1;
    std::printf("terminal: 1 MB/s for %d s, then a %d MB burst, into the open Terminal page\n", steadyMs / 1000,
                int(burst / (1024 * 1024)));
    for (int p = 1; p <= 2; ++p)
        std::printf("%s: longest GUI frame %.1f ms (GUI-thread CPU in it at most %.1f ms), %ld frames, %ld over 33 ms,"
                    " %ld dropped, longest GUI-thread stall %.1f ms\n",
                    p == 1 ? "1 MB/s" : "burst ", phases[p].longestFrameMs, phases[p].longestFrameCpuMs, phases[p].frames,
                    phases[p].over33, phases[p].dropped, phases[p].longestStallMs);
    std::printf("memory (RSS) after 2, 4, 6, 8 s at 1 MB/s:");
    for (long kib : memory)
        std::printf(" %.1f", kib / 1024.0);
    std::printf(" MiB; at the end %.1f MiB, peak %.1f MiB\n", memoryKiB("VmRSS:") / 1024.0, memoryKiB("VmHWM:") / 1024.0);
    std::printf("burst settled in %.0f ms (%lld of %lld bytes reached the page)\n",
                burstSettledNs ? (burstSettledNs - burstStartNs) / 1e6 : -1.0, static_cast<long long>(bytesSeen),
                static_cast<long long>(totalBytes));
    std::printf("output area holds %d characters (buffer %d)\n", kept, bufferSize);
    const auto verdict = [](bool ok) { return ok ? "met" : "NOT MET"; };
    std::printf("goal, no frame over 33 ms at 1 MB/s: %s; the GUI thread's own work within 33 ms a frame: %s\n",
                verdict(phases[1].longestFrameMs <= 33), verdict(phases[1].longestFrameCpuMs <= 33));
    std::printf("goal, no stall over 250 ms in the burst: %s; buffer kept: %s\n",
                verdict(phases[2].longestStallMs <= 250 && burstSettledNs), verdict(kept >= 0 && kept <= bufferSize));
    return 0;
}
