#pragma once

#include <models/engine/Protocol.h>

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace models {

class Family;
class Node;
class Param;
class DeviceList;
class FileReader;
class Requests;
struct Request;

// The family model's side of the line protocol: it reads what an active view
// shows, polls what the data asks to poll while a view of it is active, sends
// what the operator sets, and hands answers, refusals and silences back to
// the parameters.
class Device : public QObject
{
    Q_OBJECT
public:
    Device(Family *family, const Protocol &protocol);
    ~Device() override;

    const Protocol &protocol() const { return proto; }
    // Collects every parameter, reading and list of the tree.
    void bind(Node *root);
    void start();
    void stop();
    void take(const QString &line);
    // Tells the requests the last line ended: after everything else that
    // reads the line has seen it.
    void settle();

    // Asks the device for a key now (a parameter, a reading or a list); a key
    // that is not one word of the protocol is not sent.
    void read(const QString &key);
    // How a command ended: the device's answer (its value), its refusal (the
    // reason), no answer within the protocol's time, or the connection ended.
    enum Outcome { Done, Refused, Silent, Ended };
    using Reply = std::function<void(Outcome outcome, const QString &text)>;
    // What a caller does as its request ends, each part only where it has
    // something to do. A refusal reports `refusedText` (%1: the device's
    // reason) and a silence `silentText` to the status line, where given,
    // before their own handler; `settled` follows every end but the
    // connection's, which is quiet unless `ended` is given.
    struct Ends
    {
        std::function<void(const QString &value)> done = {};
        std::function<void(const QString &reason)> refused = {};
        std::function<void()> silent = {};
        std::function<void()> ended = {};
        std::function<void()> settled = {};
        QString refusedText = {};
        QString silentText = {};
    };
    // The one way a request's end is told: a Reply made of `ends`, reporting
    // through `family`.
    static Reply reply(Family *family, Ends ends);
    enum Option {
        // An answer naming the value ends the oldest request of that value
        // (the device may take a key's requests out of order, as a file's
        // removal beside the removal of all files); otherwise the oldest.
        MatchValue = 0x1,
        // The value runs to the line's end, so it may hold the separators.
        WholeLine = 0x2,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // Whether a value reaches the device as one value (Wire::carries): no
    // line ends, control characters or, unless it runs to the line's end,
    // separators.
    bool carries(const QString &value, Options options = {}) const;
    // Sets `key` to `value` and tells `reply` how this request ended, once,
    // while `context` lives. False, and nothing sent, when no device is
    // connected or the key or value would not reach it as they are.
    bool command(const QString &key, const QString &value, QObject *context, Reply reply, Options options = {});
    // Reads `key` and tells `reply` how the read ended, as command() does,
    // even while another request of the key is on its way: the device answers
    // each in turn. False when no device is connected or the key would not
    // reach it as it is.
    bool ask(const QString &key, QObject *context, Reply reply);
    // Whether anything asked of the device still waits for its answer.
    bool waiting() const;
    // Copies files of the device's in blocks, where the protocol carries them.
    FileReader *files() const { return reader.get(); }
    // Bytes of the link that are not lines (Family::expectRaw).
    void takeData(const QByteArray &bytes);

    // One block of a transfer, sent as command() sends `value`: only an
    // answer naming `answer` ends it, so a late acknowledgement of an earlier
    // try of a block is not taken for this one's.
    bool sendBlock(const QString &key, const QString &value, const QString &answer, QObject *context, Reply reply);
    // A block of a transfer beside the line protocol (a file from the
    // device): `request` goes out as it is and the block waits under `key`,
    // behind the blocks asked before it, for endBlock(). It is Silent once
    // nothing of the transfer has come for the protocol's time (progress()),
    // so a slow link with several large blocks in flight keeps them all.
    bool requestBlock(const QString &key, const QByteArray &request, QObject *context, Reply reply);
    // Something of the transfer `key` came: its blocks wait from now.
    void progress(const QString &key);
    // The device answered the oldest block of `key` (the device answers in
    // the order asked): its end is told now.
    void endBlock(const QString &key, Outcome outcome, const QString &text = {});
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
    // The views that show an object: the nodes and lists above it, up to the
    // first section with an activity of its own.
    struct Views
    {
        QList<const Node *> nodes;
        QList<const DeviceList *> lists;
    };

    void collect(QObject *object, QStringList *keysBelow, const Views &above);
    void readBelow(QObject *object);
    void send(Protocol::Kind kind, const QString &key, const QString &value = {});
    void write(Param *param, const QString &wire);
    // Sends `request` of `key` as command() does.
    bool command(const QString &key, Request request, Options options);
    void tick();
    void accepted(Param *param);
    void refused(const QString &key, const Request &request, const QString &reason);
    void silent(const QString &key, const Request &request);
    // Whether a view that shows `object` is active.
    bool shown(const QObject *object) const;

    Family *family;
    Protocol proto;
    std::unique_ptr<FileReader> reader;
    // What is asked and not yet answered, and the ends a line found.
    std::unique_ptr<Requests> requests;
    QHash<QString, QList<Param *>> params;
    QHash<QString, QList<Reading>> readings;
    QHash<QString, DeviceList *> lists;
    QHash<const QObject *, QStringList> keysUnder;
    QHash<const QObject *, Views> viewsOf;
    QList<Pollable> pollables;
    QHash<QString, QList<QVariantMap>> incomingRows;
    QTimer clock;
    QElapsedTimer elapsed;
    qint64 lastTick = 0; // on `elapsed`
    bool live = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Device::Options)

} // namespace models
