#pragma once

#include <models/families/Protocol.h>

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

namespace models {

class Family;
class Node;
class Param;
class DeviceList;

// The family model's side of the line protocol: it reads what an active view
// shows, polls what the data asks to poll while a view of it is active, sends
// what the operator sets, and hands answers, refusals and silences back to
// the parameters.
class Device : public QObject
{
    Q_OBJECT
public:
    Device(Family *family, const Protocol &protocol);

    const Protocol &protocol() const { return proto; }
    // Collects every parameter, reading and list of the tree.
    void bind(Node *root);
    void start();
    void stop();
    void take(const QString &line);

    // Asks the device for a key now (a parameter, a reading or a list).
    void read(const QString &key);
    // A command of the family's own (not a parameter of the tree): sent at once
    // and waited for like a write; its answer or refusal arrives as any line
    // does (Family::lineReceived), a silence as unanswered().
    void set(const QString &key, const QString &value);

signals:
    // No answer to a request of this key within the protocol's time.
    void unanswered(const QString &key);

private:
    struct Reading
    {
        QPointer<Node> owner;
        QString member;
        QVariant initial;
    };
    struct Pollable
    {
        QString key;
        QObject *object; // the parameter, list or node holding the reading
        int interval;
        qint64 due = 0;
    };
    enum class Wait { Read, Write };
    struct Pending
    {
        Wait what;
        qint64 deadline;
    };

    void collect(QObject *object, QStringList *keysBelow);
    void readBelow(QObject *object);
    void send(Protocol::Kind kind, const QString &key, const QString &value = {});
    void write(Param *param, const QString &wire);
    void tick();
    Wait next(const QString &key); // the oldest request of the key, answered now
    void accepted(Param *param);
    void refused(const QString &key, Wait what);
    void silent(const QString &key, Wait what);
    static bool activeAbove(const QObject *object);

    Family *family;
    Protocol proto;
    QHash<QString, QList<Param *>> params;
    QHash<QString, QList<Reading>> readings;
    QHash<QString, DeviceList *> lists;
    QHash<const QObject *, QStringList> keysUnder;
    QList<Pollable> pollables;
    // Per key, what is asked and not yet answered, in the order sent: the
    // device answers in that order.
    QHash<QString, QList<Pending>> pending;
    QHash<QString, QList<QVariantMap>> incomingRows;
    QTimer clock;
    QElapsedTimer elapsed;
    bool live = false;
};

} // namespace models
