/*
 * Makes up the single row of the "dl" table from the clock and the fix quality in the store. Only
 * the start time is kept, under "@dl.since"; the counters are worked out from it at each request.
 */
#include <models/simulation/javad/SimulatedReceiver.h>
#include <models/core/Clock.h>


#include <cmath>

namespace models::javad::SimulatedReceiver {

std::optional<QList<QStringList>> list(DeviceStore &store, const QString &key)
{
    if (key != QLatin1String("dl"))
        return std::nullopt;
    // "@fix" is the GGA quality of the receiver's last epoch.
    const int fix = store.value(QStringLiteral("@fix")).toInt();
    // In GGA, 2 is a differential fix, 4 RTK fixed and 5 RTK float.
    const bool corrected = fix == 2 || fix == 4 || fix == 5;
    const QString sinceKey = QStringLiteral("@dl.since");
    if (!corrected) {
        // Losing the corrections forgets the start, so the next link waits linkDelayMs again and
        // counts from 1.
        store.setValue(sinceKey, QString());
        return QList<QStringList>();
    }
    const qint64 now = Clock::msecsSinceEpoch();
    if (store.value(sinceKey).isEmpty())
        store.setValue(sinceKey, QString::number(now));
    const qint64 up = now - store.value(sinceKey).toLongLong() - linkDelayMs;
    if (up < 0)
        return QList<QStringList>();
    // One message a second; now and then one arrives broken.
    const qint64 received = 1 + up / 1000;
    // After 200 s up, received is 201, corrupt is 2 and quality is 99.
    const qint64 corrupt = received / 97;
    const double sinceLast = double(up % 1000) / 1000.0;
    const int quality = int(std::lround(100.0 * double(received) / double(received + corrupt)));
    const double latency = 0.21 + 0.04 * std::sin(double(up) / 5000.0);
    return QList<QStringList>{{
        QStringLiteral("/dev/ser/c"),
        QStringLiteral("RTCM 3.x"),
        QStringLiteral("1021"),
        QString::number(sinceLast, 'f', 1),
        QString::number(received),
        QString::number(corrupt),
        QString::number(quality),
        QString::number(latency, 'f', 2),
        QStringLiteral("1"),
    }};
}

} // namespace models::javad::SimulatedReceiver
