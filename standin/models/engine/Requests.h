#pragma once

#include <models/engine/Device.h>

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <tuple>
#include <utility>

namespace models {

// One request on its way to the device: a read or a write of the tree's own,
// whose end the parameters hear, or a command with a caller of its own, told
// how it ended once, while its context lives.
struct Request
{
    enum Kind { Read, Write, Command };
    Kind kind = Read;
    // A command's value, and whether an answer naming it ends this command
    // before older ones of the key (Device::MatchValue).
    QString value = {};
    Device::Reply reply = {};
    QPointer<QObject> context = {};
    bool matchValue = false;
    // The one answer that ends it, where it names one (a block of a transfer).
    QString answer = {};
    // When it began to wait, and when silence ends it (the Requests' clock).
    qint64 since = 0;
    qint64 deadline = 0;

    // Whether an answer naming `value` is meant for this request rather than
    // the oldest of its key.
    bool named(const QString &value) const;
    // Whether an answer naming `value` may end it at all.
    bool takes(const QString &value) const { return answer.isEmpty() || answer == value; }
    void tell(Device::Outcome outcome, const QString &text) const;
};

// What is asked of the device and not yet answered: per key, in the order
// sent, since the device answers a key's requests in that order. Each has the
// protocol's time for its answer.
class Requests
{
public:
    explicit Requests(int timeoutMs);

    // Waits for the answer to `request` of `key` from now.
    void add(const QString &key, Request request);
    bool waiting(const QString &key) const { return pending.contains(key); }
    bool waitingAny() const { return !pending.isEmpty(); }
    // Whether a write of `key` waits: an answer meanwhile is the device's
    // value so far, not the one set.
    bool writing(const QString &key) const;

    // Whether an answer naming `value` ends nothing, not even an unasked
    // one's: every request of the key is a block that waits for another
    // answer (a late acknowledgement of an earlier try).
    bool late(const QString &key, const QString &value) const;
    // The request an answer naming `value` ends: the oldest that asks for
    // that answer by name, else the oldest that takes it.
    std::optional<Request> answered(const QString &key, const QString &value);
    // The request a refusal, a list's end or a block ends: the oldest.
    std::optional<Request> oldest(const QString &key);

    // Something of the transfer `key` came: its requests wait from now.
    void extend(const QString &key);
    // The program was not listening for the last `ms`: each request waits
    // longer by the part of that time it was already waiting.
    void postpone(qint64 ms);
    // Takes every request whose time is up, with its key, in order.
    QList<std::pair<QString, Request>> expired();
    // Takes every request: the connection ended.
    QList<Request> takeAll();

    // Tells `request` its end once everything that reads the line ending it
    // has seen the line (settle()).
    void endLater(const Request &request, Device::Outcome outcome, const QString &text);
    void settle();

private:
    std::optional<Request> take(const QString &key, qsizetype at);

    int timeoutMs;
    QElapsedTimer clock;
    QHash<QString, QList<Request>> pending;
    QList<std::tuple<Request, Device::Outcome, QString>> ending;
};

} // namespace models
