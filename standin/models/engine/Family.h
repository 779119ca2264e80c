#pragma once

#include <QObject>
#include <QJsonObject>
#include <QStringList>

class QTimer;

#include <models/engine/Lines.h>
#include <models/engine/Protocol.h>

#include <QRegularExpression>

namespace models {

class Root;
class Node;
class Device;

// One device family's model: the tree `collection.receiver.<family>`, built from
// data/<family>/tree.json, and the protocol client that serves it while a device
// of this family is connected. The tree lives for the whole run (pages call
// idle() on it while they are being destroyed); its values are those of the
// current connection and go back to the data's defaults when the connection ends.
//
// Model types inside the tree are given their family as they are made
// (Family::of, while the tree is built) and listen to its lines and connection
// signals.
class Family : public QObject, public WireOwner
{
    Q_OBJECT
    Q_INTERFACES(models::WireOwner)
public:
    // The family of data/<name>/.
    Family(const QString &name, Root *main);
    // A family from a tree and a protocol given here (tests, tools).
    Family(const QString &name, const QJsonObject &tree, const Protocol &protocol, Root *main);
    ~Family() override;

    QString name() const { return familyName; }
    Node *tree() const { return root; }
    Device *device() const { return client; }
    // The protocol's rules for keys and values, which the tree's models know
    // from when they are made.
    Wire wire() const override;
    bool isLive() const { return live; }
    // The root model that adopted this family, or null.
    Root *owner() const;
    // Called by the root model that takes the family in.
    void adoptBy(Root *main);

    // The family whose tree an object is made in, or null (a tree built
    // alone): for the factories, while the tree is built.
    static Family *of(const QObject *object);

    // The model's own report to the status line, red or blue.
    void error(const QString &text);
    void message(const QString &text);
    // Raw text to the device (only while this family is connected).
    void write(const QByteArray &bytes);
    // Writes `bytes` now; what the family writes in the next `ms` milliseconds
    // waits until then (a modem's escape sequence needs silence behind it).
    void writeThenHold(const QByteArray &bytes, int ms);
    // Whether `text` names one of this family's secret parameters.
    bool namesSecret(const QString &text) const;

    // The next `count` bytes the device sends are data, not lines: they come
    // as rawReceived (called from a lineReceived handler, for the line that
    // announces them).
    void expectRaw(qsizetype count);
    // A transfer of data runs: polling waits, the raw data is not shown as
    // text, and the root model reports download mode.
    void setTransferring(bool on);
    bool isTransferring() const { return transferring; }
    // Something else has the device's attention (a firmware upload): polling
    // waits, and what the device sends is shown as usual. Ends with the connection.
    void holdPolling(bool on) { pollingHeld = on && live; }
    bool isPollingHeld() const { return pollingHeld; }

    // Whether a line of a link just opened is this family's device making
    // itself known (data/<family>/family.json: `identify`).
    bool isGreeting(const QString &line) const;
    // Asks a device on a link just opened what it is, where the family's
    // devices only answer (family.json: `query`); nothing otherwise.
    void greet();

    // Called by the root model as connections begin and end, and with what the
    // device sends.
    void begin();
    void end();
    void take(const QByteArray &bytes);

signals:
    // A device of this family is connected / the connection ended.
    void started();
    void ended();
    // Each complete line the device sends while connected, without its line end.
    void lineReceived(const QString &line);
    // Data announced by expectRaw(), in pieces as it arrives.
    void rawReceived(const QByteArray &bytes);
    void transferringChanged();
    // A root model adopted the family (owner()).
    void ownerChanged();

private:
    QString familyName;
    Node *root;
    Device *client;
    bool live = false;
    bool transferring = false;
    bool pollingHeld = false;
    Lines lines; // an unfinished line, or announced data still to come
    qsizetype rawLeft = 0;
    QStringList secretKeys;
    QRegularExpression greetingForm;
    QByteArray greetingQuery;
    QTimer *holdTimer;
    QList<QByteArray> held;
};

} // namespace models
