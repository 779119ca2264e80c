#pragma once

#include <models/link/ConnectionSpec.h>
#include <models/link/Link.h>

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>

namespace models {

class LogFile;

// The device side of the model, in a thread of its own: it owns the open link
// and the log file, writes every received byte to the log as it arrives, and
// queues the bytes for the GUI thread, which takes them in bounded portions.
// The GUI thread talks to it only through queued calls, and hears from it
// through its (queued) signals.
class IoWorker : public QObject
{
    Q_OBJECT
public:
    explicit IoWorker(QObject *parent = nullptr);
    ~IoWorker() override;

    struct Chunk
    {
        quint64 link;
        QByteArray bytes;
    };

    // In the I/O thread (queued from the GUI thread).
    void open(quint64 id, const ConnectionSpec &spec, const LinkFactory &factory);
    void close(quint64 id);
    void write(quint64 id, const QByteArray &bytes);
    void startLog(quint64 id, const QString &path);
    void stopLog(quint64 id, bool save);
    void shutdown();

    // Any thread: takes queued bytes up to about `maxBytes`; `more` tells whether
    // some are left (then another dataPending() is not sent: the taker asks again).
    QList<Chunk> take(qsizetype maxBytes, bool *more);
    // Received bytes dropped from the display queue because the GUI fell behind
    // (the log never drops any).
    qint64 droppedForDisplay() const;

    static constexpr qsizetype displayBacklog = 32 * 1024 * 1024;

signals:
    void opened(quint64 id);
    void failed(quint64 id, const QString &text);
    void dataPending();
    void logStarted(quint64 id, const QString &error);
    void logSize(quint64 id, qint64 bytes);
    // `saved`: the target holds the log; `writeError`: logging stopped because
    // writing failed; `kept`: where the data is when saving failed.
    void logFinished(quint64 id, bool saved, qint64 bytes, const QString &writeError, const QString &saveError,
                     const QString &kept);

private:
    void received(quint64 id, const QByteArray &bytes);
    void finishLog(bool save, const QString &writeError);

    QPointer<Link> link;
    quint64 linkId = 0;
    std::unique_ptr<LogFile> log;
    quint64 logId = 0;
    QTimer *sizeReport; // the size goes out at most five times a second, and after the last write

    mutable QMutex mutex;
    std::deque<Chunk> pending;
    qsizetype pendingBytes = 0;
    qint64 dropped = 0;
    bool posted = false;
};

} // namespace models
