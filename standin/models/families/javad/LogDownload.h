#pragma once

#include <models/engine/FileReader.h>

#include <QJsonObject>
#include <QObject>
#include <QVariant>

namespace models {
class Family;
class FileTransfer;
}

namespace models::javad {

// A log file of the receiver copied into a folder of the operator's. It is
// asked for in blocks, a few at a time so the link never idles and never
// floods, each block checked against its CRC, and written through a
// FileTransfer: the target appears only once every byte has come, and an
// abort, a refusal, a damaged block or a lost link leaves whatever file was
// there before. `count` and `step` are the progress (KiB); `stopped` comes
// exactly once for every start(), after it has returned, however it ends.
class LogDownload : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    LogDownload(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    int count() const;
    int step() const;
    bool running() const;

    // Copies the receiver's file `name` of `size` bytes to `path`, a file URL
    // (or local path) whose file name is fileName(name): anything else is
    // refused, so a name the device sends can never place a file elsewhere.
    Q_INVOKABLE void start(const QString &name, const QVariant &size, const QString &path);
    Q_INVOKABLE void abort();
    // The name a receiver's file is saved under: its base name, with path
    // separators, "..", control characters and characters file systems
    // refuse replaced, followed by ".jps".
    Q_INVOKABLE QString fileName(const QString &deviceName) const;
    // Whether something is already at `path` (a file URL or local path), which
    // a download there would replace.
    Q_INVOKABLE bool exists(const QString &path) const;

    FileTransfer *transfer() const { return file; }

signals:
    void stopped();
    void countChanged();
    void stepChanged();
    void runningChanged();

private:
    struct Request
    {
        quint64 transfer; // which start() it belongs to
        QString name;
        qint64 offset;
        qint64 length;
    };

    QString localTarget(const QString &name, const QString &path, QString *why) const;
    void refuse(const QString &text);
    void requestMore();
    void blockComplete(const Request &request, const FileReader::Block &block);
    void ended();
    void settle();

    Family *family;
    FileTransfer *file;
    qint64 blockSize;
    int window;
    quint64 generation = 0;
    QString name;
    qint64 size = 0;
    qint64 nextOffset = 0;
    int inFlight = 0; // blocks asked for and not yet ended, of this download or an ended one
};

} // namespace models::javad
