#pragma once

#include <models/core/DeviceList.h>
#include <models/core/Node.h>
#include <models/engine/Device.h>

#include <QJsonArray>

namespace models {
class Family;
class MessageSet;
} // namespace models

namespace models::sino {

// The messages a Sino receiver outputs now, by port (its output table, read
// from the receiver): a row's message or every message can be turned off. The
// rows go when the receiver's table no longer has them.
class OutputTable : public DeviceList
{
    Q_OBJECT
public:
    OutputTable(const QJsonObject &json, QObject *parent, Family *family) : DeviceList(json, parent), family(family) {}
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void turnOffMessage(int row);
    Q_INVOKABLE void turnOffAll();

    // A turn-off the receiver refused or left unanswered: its messages are on
    // as they were, and a view that hid its "all off" switch on the click
    // counts them again.
    void keptOn() { emit countChanged(); }

private:
    Family *const family;
};

// The Sino messages model: the output table (`logging`), the message-set
// section (`collection`: port, type, trigger, period, offset and the message
// names of the chosen type) and `send()`, which asks the receiver for each
// chosen message on the chosen port. A page refreshes it by `update()` while
// it is shown and never leaves it, so update() reads the table once.
class Messages : public Node
{
    Q_OBJECT
public:
    Messages(QObject *parent, Family *family) : Node(this, parent), family(family) {}
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void update();
    Q_INVOKABLE void idle() {}
    Q_INVOKABLE void send();

    // Asks the receiver for a message (port, name, trigger, period, offset) on
    // behalf of `from`; `family`'s status line tells the outcome.
    static void turnOn(Family *family, QObject *from, const QStringList &message);
    // How a change of the messages ended, told on the status line; `keptOn`
    // where the receiver kept messages on that were to go off.
    static Device::Reply changeReply(Family *family, std::function<void()> keptOn = {});

private:
    void offerNamesOfType();
    QString choice(const QString &member) const;

    Family *const family;
    QJsonArray catalogue;
    QString trContext;
};

} // namespace models::sino
