#pragma once

#include <models/core/Node.h>

#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QUrl>

#include <functional>

namespace models {
class Root;
class Family;
}

namespace models::velmarModem {

// The figures of a running upload.
class FwProgress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double curSize READ curSize NOTIFY changed)
    Q_PROPERTY(double fileSize READ fileSize NOTIFY changed)
    Q_PROPERTY(int countValids READ countValids NOTIFY changed)
    Q_PROPERTY(int countRepeats READ countRepeats NOTIFY changed)
    Q_PROPERTY(int countBlocks READ countBlocks NOTIFY changed)
public:
    using QObject::QObject;

    double curSize() const { return current; }
    double fileSize() const { return total; }
    int countValids() const { return valids; }
    int countRepeats() const { return repeats; }
    int countBlocks() const { return blocks; }

    void set(double current, double total, int valids, int repeats, int blocks);

signals:
    void changed();

private:
    double current = 0;
    double total = 0;
    int valids = 0;
    int repeats = 0;
    int blocks = 0;
};

// The modem's firmware loader (`terminalMode.terminal.tools.velmarModem.fwLoader`),
// the same in the modem's page set and in the terminal-only mode. It announces
// the local file the operator chose and sends it block by block, each block
// read from the file as it goes out, so a file is never held whole; a file
// larger than a modem image can be (`maxImageBytes`) is refused unread. The
// modem acknowledges each block or asks for it again. A block asked for too
// often, or a modem that stops answering, ends the upload with an error.
// While it runs the modem's readings are not polled. Every message goes
// through the modem family's requests; in the terminal-only mode, where no
// family serves the link, the upload has the modem family serve it while it runs.
class ModemFwLoader : public Node
{
    Q_OBJECT
public:
    // It talks to the modem through `root`, which it is made under.
    ModemFwLoader(const QJsonObject &json, QObject *parent, const QString &context, Root *root);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    static constexpr int blockSize = 256;
    static constexpr int maxTries = 5;
    static constexpr qint64 defaultMaxImage = 1024 * 1024;

    // The checksum the modem verifies the whole image with (qChecksum's),
    // carried on block by block.
    static quint16 checksumStart();
    static quint16 checksumAdd(quint16 state, const QByteArray &bytes);
    static quint16 checksumEnd(quint16 state);

    Q_INVOKABLE void start(const QUrl &url);
    Q_INVOKABLE void cancel();
    bool running() const { return stage != Stage::Idle; }

signals:
    void readyOccured();
    void errorOccured(const QString &text);
    void successOccured();

private:
    enum class Stage { Idle, Announcing, Sending, Finishing };

    Family *modem() const;
    // Sends `key` = `value` for this run; `taken` follows the modem's answer.
    // A block is ended only by the answer naming it (`answer`).
    void send(const QString &key, const QString &value, std::function<void()> taken, const QString &answer = {});
    void sendBlock();
    void blockTaken();
    void refused(const QString &reason);
    void fail(const QString &text);
    void stop();
    void showProgress();
    void silent();

    Root *const root;
    FwProgress *progress;
    QString familyName;
    QPointer<Family> modemFamily; // the root model's family of that name
    qint64 maxImage;
    QFile image;
    qint64 imageSize = 0;
    QString shownName;
    QByteArray sent; // the block on its way
    quint16 checksum = 0;
    Stage stage = Stage::Idle;
    quint64 runs = 0; // what an earlier run's requests still bring is not this one's
    bool serving = false; // the modem family serves the link for this upload only
    int block = 0;
    int valids = 0;
    int repeats = 0;
    int tries = 0;
};

} // namespace models::velmarModem
