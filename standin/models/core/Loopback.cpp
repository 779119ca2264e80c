/*
 * Keeps one table for the whole program, guarded by a mutex, from shown port numbers to real ones:
 * show fills it, reach looks connections up in it.
 */
#include <models/core/Loopback.h>
#include <models/core/Clock.h>

#include <QHash>
#include <QHostAddress>
#include <QMutex>

namespace models::Loopback {

namespace {

QMutex mutex;
// Shown number -> the port the server listens on.
QHash<quint16, quint16> shown;

bool isLoopback(const QString &host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

} // namespace

quint16 show(quint16 port, quint16 wanted)
{
    if (!Clock::fixed() || port == 0)
        return port;
    const QMutexLocker lock(&mutex);
    shown.insert(wanted, port);
    return wanted;
}

quint16 reach(const QString &host, quint16 port)
{
    const QMutexLocker lock(&mutex);
    // A number that was never shown goes through unchanged.
    return isLoopback(host) ? shown.value(port, port) : port;
}

} // namespace models::Loopback
