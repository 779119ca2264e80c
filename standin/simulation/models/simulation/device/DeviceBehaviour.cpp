/*
 * Sends an answer after a delay, unless the behaviour is gone by then, and can request a restart
 * right after it.
 */
#include <models/simulation/device/DeviceBehaviour.h>

#include <QTimer>

namespace models {

void DeviceBehaviour::reply(const QByteArray &bytes, int delayMs, bool thenRestart)
{
    QTimer::singleShot(delayMs, this, [this, bytes, thenRestart] {
        emit send(bytes);
        if (thenRestart)
            emit restartRequested();
    });
}

} // namespace models
