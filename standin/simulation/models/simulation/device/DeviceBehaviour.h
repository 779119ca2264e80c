#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>

namespace models {

class DeviceStore;

// What a family's simulated device does beyond answering from its store:
// commands with effects (recording, removing and sending files, restarting)
// and values that follow them. It sees each command line before the store.
class DeviceBehaviour : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the line was this behaviour's to answer (through `send`).
    virtual bool take(const QString &line, DeviceStore &store) = 0;
    // One epoch of the device's stream as this device sends it.
    virtual QByteArray stream(const QByteArray &epoch, qint64 msecsSinceEpochUtc)
    {
        Q_UNUSED(msecsSinceEpochUtc)
        return epoch;
    }

protected:
    // Answers keep the store's pace and order; a restart follows its answer.
    void reply(const QByteArray &bytes, int delayMs, bool thenRestart = false);

signals:
    void send(const QByteArray &bytes);
    // The device restarts: it goes quiet and then greets again.
    void restartRequested();
};

} // namespace models
