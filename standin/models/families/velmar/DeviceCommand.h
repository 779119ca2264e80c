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

class DeviceCommand;

// The requests of one key that the family's device has not answered yet, in
// the order sent, whichever command sent them (a file's deletion and the
// removal of all files share their key). The device answers the requests of a
// key in that order: an answer or a refusal ends the oldest one, or, for an
// answer that names the value, the oldest request of that value.
class KeyRequests : public QObject
{
    Q_OBJECT
public:
    static KeyRequests *of(Family *family, const QString &key);

    void append(DeviceCommand *command, quint64 id, const QString &value);
    void remove(DeviceCommand *command, quint64 id);

private:
    KeyRequests(Family *family, const QString &key);
    void take(const QString &line);

    struct Request
    {
        QPointer<DeviceCommand> command;
        quint64 id;
        QString value;
    };
    QPointer<Family> family;
    QString deviceKey;
    QList<Request> requests;
};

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
    friend class KeyRequests;
    // The device answered the request `id` of this command.
    void answered(quint64 id, Outcome outcome, const QString &reply);
    void expire();
    void endAll(Outcome outcome);

    struct Pending
    {
        quint64 id;
        qint64 deadline;
        Callback callback;
    };

    QString deviceKey;
    QPointer<Family> owner;
    QPointer<KeyRequests> order;
    QList<Pending> pending; // in the order sent
    quint64 nextId = 0;
    QElapsedTimer clock;
    QTimer watch;
};

} // namespace models::velmar
