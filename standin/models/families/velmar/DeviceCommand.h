#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace models {
class Family;
}

namespace models::velmar {

// One command of the receiver that the family's line protocol carries as a
// set of its key (remove a file, start or close a recording, restart): sent
// with a value, it ends by the device's answer, its refusal, its silence past
// the protocol's time-out, or the end of the connection, and each request
// learns its own end exactly once. It finds its family above it in the tree.
class DeviceCommand : public QObject
{
    Q_OBJECT
public:
    enum Outcome { Done, Refused, Silent, Ended };
    using Callback = std::function<void(Outcome outcome, const QString &reply)>;

    DeviceCommand(const QString &key, QObject *parent);

    QString key() const { return deviceKey; }
    // Sends the command; false (and no callback) when no device is connected
    // or the value would not reach it as one value.
    bool send(const QString &value, Callback callback);
    bool busy() const { return !pending.isEmpty(); }
    Family *family();

    // A value the protocol carries as it is: no line ends or control characters.
    static bool carriable(const QString &value);

private:
    void take(const QString &line);
    void expire();
    void endAll(Outcome outcome);

    struct Pending
    {
        qint64 deadline;
        Callback callback;
    };

    QString deviceKey;
    QPointer<Family> owner;
    QList<Pending> pending; // in the order sent: the device answers in that order
    QElapsedTimer clock;
    QTimer watch;
};

} // namespace models::velmar
