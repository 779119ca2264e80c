#pragma once

#include <models/core/Root.h>
#include <models/link/ConnectionSpec.h>
#include <models/link/Link.h>

#include <QStringDecoder>
#include <QThread>
#include <QTimer>

namespace models {

class Node;
class MainToolbar;
class Language;
class Connection;
class Logging;
class Secrets;
class IoWorker;
class Family;
class Identification;

// The root of the device model, published to the interface as `mainModel`.
//
// A connection goes Idle -> Opening (the link opens in the I/O thread) ->
// Identifying (the family is recognised from what the device sends; skipped in
// terminal mode) -> Connected. `connected` and `disconnected` are always
// emitted from the event loop, never inside the call that causes them.
class Main : public Root
{
    Q_OBJECT
    Q_PROPERTY(QObject *collection READ collection CONSTANT)
public:
    explicit Main(QObject *parent = nullptr);
    ~Main() override;

    QObject *collection() const override;

    Q_INVOKABLE bool isConnected() const override;
    Q_INVOKABLE bool win32() const;
    Q_INVOKABLE bool isSino() const;
    Q_INVOKABLE bool isJavad() const;
    Q_INVOKABLE bool isVelmar() const;
    Q_INVOKABLE bool isVelmarModem() const;
    Q_INVOKABLE bool isDownloadMode() const;
    // The kind of the open connection, or of the one just closed until the next
    // opens: the reset flows close the port first and then ask how to wait.
    Q_INVOKABLE bool bluetooth() const override;
    Q_INVOKABLE bool serialPort() const;

    Q_INVOKABLE void openNewPort();
    Q_INVOKABLE void openLastPort();
    Q_INVOKABLE void openRecentPort(int row);
    Q_INVOKABLE void closeCurrentPort();
    Q_INVOKABLE void reconnect();
    Q_INVOKABLE void reconnectEx(int seconds) override;
    Q_INVOKABLE void send(const QString &text);

    // Opens a link made in the I/O thread by `factory` (benchmarks, tests, tools).
    void openLink(const LinkFactory &factory, const QString &label);
    // The same, the link standing for a connection of `spec`'s kind (a
    // simulated device over Bluetooth, say).
    void openLink(const LinkFactory &factory, const ConnectionSpec &spec);
    Connection *connectionModel() const { return connection; }
    Logging *loggingModel() const { return logging; }
    IoWorker *ioWorker() const { return worker; }
    QString familyName() const { return family; }
    Family *familyModel(const QString &name) const;
    QObject *familyObject(const QString &name) const override;
    // A family made elsewhere (tests, tools) takes the place of the one of its
    // name; the model owns it from now on.
    void adopt(Family *family);
    void writeRaw(const QByteArray &bytes) override;
    bool namesSecret(const QString &text) const override;

signals:
    // (connected, disconnected, error, message and bytesReceived, the same data
    // as responsedRawData undecoded, are Root's.)
    void responsedRawData(const QString &text);
    void appLanguageChanged();

private:
    enum class State { Idle, Opening, Identifying, Connected };

    void open(const ConnectionSpec &spec, const LinkFactory &factory = {});
    void openWithSecrets(ConnectionSpec spec);
    void drop(bool announce);
    void onOpened(quint64 id);
    void onFailed(quint64 id, const QString &text);
    void onData();
    void becomeConnected(const QString &familyName);
    void endFamilies();
    bool terminalMode() const;
    // The program's build date, as the interface language writes dates.
    void showBuildDate();
    void reopenTick();

    Node *tree;
    MainToolbar *toolbar;
    Language *language;
    Secrets *secrets;
    IoWorker *worker;
    QThread ioThread;
    Connection *connection;
    Logging *logging;
    QList<Family *> families;
    Identification *identification;

    State state = State::Idle;
    quint64 linkId = 0;
    quint64 openRequest = 0; // an open waiting for passwords goes stale when this moves on
    ConnectionSpec currentSpec;
    QString family; // "sino", "javad", "velmar", "velmarModem" while connected
    QStringDecoder decoder; // what the device sends, as text for the terminal
    QTimer reopenTimer; // one tick a second while the device is given time
    int reopenLeft = 0;   // seconds
    bool reopenCounted = false; // the wait is on the status line
    ConnectionSpec reopenSpec;
    bool reopenFromLast = false;
    bool reopening = false; // the open under way makes a connection again
    LinkFactory currentFactory; // how the open link was made, when not from its spec
};

} // namespace models
