#pragma once

#include <models/core/Operation.h>

#include <QSaveFile>

#include <atomic>
#include <memory>

class QThread;

namespace models {

// A file coming from the device into a file of the operator's choosing, shown
// as an operation with progress. It is written under a temporary name beside
// the target and moved onto the target only once every byte has come: a
// failure, a cancel or a silent device leaves the target as it was.
class FileTransfer : public Operation
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
public:
    explicit FileTransfer(QObject *parent = nullptr);
    ~FileTransfer() override;

    QString path() const { return target; }

    // Starts a transfer of `size` bytes into `path`; false (and `failed`) when
    // the file cannot be made.
    bool begin(const QString &path, qint64 size);
    // The next bytes from the device; the last ones complete the file.
    void append(const QByteArray &bytes);

    // Writes, and syncs the finished file to disk, in a thread of its own, so
    // a large file or a slow disk never holds up the interface. begin() then
    // succeeds at first and a file that cannot be made fails afterwards, and
    // the transfer finishes once the whole file is in place. Off by default.
    void setWriteInBackground(bool on) { background = on; }
    // Bytes handed over and not yet written (background writing only).
    qint64 backlog() const { return handed - onDisk; }

signals:
    void pathChanged();
    void backlogChanged();

private:
    void discard();
    void post(std::function<void(QSaveFile *&)> work);
    void report(quint64 session, std::function<void()> then);

    std::unique_ptr<QSaveFile> file;
    QString target;
    qint64 expected = 0;
    qint64 written = 0;

    bool background = false;
    QThread *thread = nullptr;
    QObject *writer = nullptr; // in `thread`; owns the background file
    QSaveFile *backgroundFile = nullptr; // touched only in `thread`
    quint64 session = 0;      // results of an ended transfer are ignored
    qint64 handed = 0;
    qint64 onDisk = 0;
};

} // namespace models
