// The satellites page under a fast receiver: a 10 Hz NMEA stream with 64
// satellites in view over four systems, two signals each, every satellite
// moving at every epoch, into the open page (sky plot and control panel).
// Two phases of 10 s each. The first watches the GUI thread with a 1 ms pulse:
// the longest gap between its beats is the longest stall (wall clock, so on a
// loaded machine it includes time the thread was not scheduled). The second
// runs without the pulse, whose own wake-ups would count, and takes the GUI
// thread's CPU time from one epoch to the next: all it does for an update,
// from reading the stream to the rows, the sky plot's bindings and the frame's
// polish. Both against the 4 ms goal; and the epochs that got no frame of
// their own.
//
//   tools/dev bench satellites
#include "MainApplication.h"

#include <models/Main.h>
#include <models/gnss/SatelliteList.h>
#include <models/link/Link.h>
#include <models/simulation/Simulator.h>

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr int epochMs = 100;
constexpr int warmUpMs = 2000;
constexpr int phaseMs = 10000;
constexpr double goalMs = 4.0;

// A receiver at 10 Hz: identity once, then every epoch GGA, RMC, four GSA and
// per system two GSV cycles of 16 satellites.
class FastReceiver : public models::Link
{
public:
    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            emit opened();
            emit received(models::Nmea::sentence("GPTXT,01,01,02,VELMAR BENCH"));
            timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer);
            connect(timer, &QTimer::timeout, this, [this] { emit received(epoch()); });
            timer->start(epochMs);
        });
    }
    void write(const QByteArray &) override {}
    void close() override
    {
        if (timer)
            timer->stop();
    }

private:
    QByteArray epoch()
    {
        ++count;
        static const char *const talkers[] = {"GP", "GL", "GA", "GB"};
        static const char *const signalIds[][2] = {{"1", "6"}, {"1", "3"}, {"7", "1"}, {"1", "B"}};
        QByteArray out = models::Nmea::sentence("GNGGA,120000.00,5955.0000,N,03018.0000,E,4,48,0.6,8.3,M,14.2,M,1.0,0000");
        out += models::Nmea::sentence("GNRMC,120000.00,A,5955.0000,N,03018.0000,E,0.02,0.0,140326,,,R");
        for (int s = 0; s < 4; ++s) {
            QByteArray used;
            for (int i = 0; i < 12; ++i)
                used += QByteArray::number(number(s, i)) + ',';
            out += models::Nmea::sentence("GNGSA,A,3," + used + "1.0,0.6,0.8," + QByteArray::number(s + 1));
        }
        for (int s = 0; s < 4; ++s)
            for (int signal = 0; signal < 2; ++signal)
                for (int m = 0; m < 4; ++m) {
                    QByteArray body = QByteArray(talkers[s]) + "GSV,4," + QByteArray::number(m + 1) + ",16";
                    for (int i = m * 4; i < m * 4 + 4; ++i) {
                        const double phase = count * 0.01 + i * 0.7 + s;
                        const int el = 5 + int(80 * std::fabs(std::sin(phase)));
                        const int az = int(std::fmod(count * 0.5 + i * 22.5 + s * 90, 360.0));
                        body += ',' + QByteArray::number(number(s, i)) + ',' + QByteArray::number(el) + ','
                                + QByteArray::number(az) + ',' + QByteArray::number(30 + (count + i) % 20 - signal * 3);
                    }
                    out += models::Nmea::sentence(body + ',' + signalIds[s][signal]);
                }
        return out;
    }
    static int number(int system, int i) { return system == 1 ? 65 + i : 1 + i; }

    QTimer *timer = nullptr;
    int count = 0;
};

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QQuickWindow *mainWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(w))
            return quick;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    MainApplication app(argc, argv, QUrl::fromLocalFile(QStringLiteral(VELMAR_BENCH_DIR "/SatellitesBench.qml")));
    QQuickWindow *window = mainWindow();
    auto *model = window ? qobject_cast<models::Main *>(
                      qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("mainModel")).value<QObject *>())
                         : nullptr;
    if (!model) {
        std::fprintf(stderr, "the bench window did not load\n");
        return 1;
    }
    model->openLink([] { return new FastReceiver; }, QStringLiteral("10 Hz"));

    // Phase one: the GUI thread's pulse, a 1 ms timer; a gap between beats is a stall.
    QElapsedTimer pulse;
    QList<double> stalls;
    enum { WarmingUp, Pulse, Quiet } phase = WarmingUp;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, &app, [&] {
        if (phase == Pulse)
            stalls.append(pulse.nsecsElapsed() / 1e6 - 1);
        pulse.restart();
    });

    // Phase two: the GUI thread's CPU time from one epoch to the next.
    QList<double> work;
    qint64 cpuAtEpoch = 0;
    // In both: an epoch is presented when a frame is swapped before the next one arrives.
    int epochs = 0, presented = 0, dropped = 0, frames = 0;
    bool waitingForFrame = false;
    QObject::connect(model, &models::Main::bytesReceived, &app, [&](const QByteArray &bytes) {
        if (phase == WarmingUp || !bytes.contains("GGA,"))
            return;
        const qint64 now = threadCpuNs();
        if (phase == Quiet && cpuAtEpoch > 0)
            work.append((now - cpuAtEpoch) / 1e6);
        cpuAtEpoch = now;
        ++epochs;
        dropped += waitingForFrame;
        waitingForFrame = true;
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (phase == WarmingUp)
            return;
        ++frames;
        presented += waitingForFrame;
        waitingForFrame = false;
    }); // emitted by the render thread, counted here in the GUI thread

    pulse.start();
    beat.start();
    QTimer::singleShot(warmUpMs, &app, [&] {
        phase = Pulse;
        pulse.restart();
    });
    QTimer::singleShot(warmUpMs + phaseMs, &app, [&] {
        phase = Quiet;
        beat.stop();
        cpuAtEpoch = 0;
    });
    QTimer::singleShot(warmUpMs + 2 * phaseMs, &app, [&] { QCoreApplication::exit(0); });
    app.exec();

    // The rows the page shows at the end.
    QObject *at = model->collection();
    for (const char *key : {"receiver", "velmar", "satellites"})
        at = at ? qobject_cast<QQmlPropertyMap *>(at)->value(QLatin1String(key)).value<QObject *>() : nullptr;
    auto *list = qobject_cast<models::SatelliteList *>(at);
    const auto summary = [](QList<double> values, const char *what) {
        std::sort(values.begin(), values.end());
        if (values.isEmpty())
            return;
        const auto over = std::count_if(values.begin(), values.end(), [](double ms) { return ms > goalMs; });
        std::printf("%s: longest %.1f ms, median %.2f ms, 99th percentile %.1f ms; %lld over %.0f ms\n", what,
                    values.last(), values.at(values.size() / 2), values.at(qsizetype(values.size() * 0.99)),
                    static_cast<long long>(over), goalMs);
    };
    std::printf("satellites: %d epochs at 10 Hz over %.0f s, %d rows on the page at the end\n", epochs,
                2 * phaseMs / 1000.0, list ? list->count() : -1);
    summary(stalls, "GUI-thread stalls (1 ms pulse)");
    summary(work, "GUI-thread work per epoch (CPU time)");
    std::printf("frames: %d; epochs presented %d, epochs without a frame of their own (dropped) %d\n", frames,
                presented, dropped);
    return 0;
}
