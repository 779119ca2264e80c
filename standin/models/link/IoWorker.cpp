/*
 * Runs one device link and an optional log file, and hands the received bytes to the GUI thread.
 * Bytes enter through received(), go to the log first and then into a queue guarded by the mutex;
 * dataPending() tells the other side to call take() until nothing is left. Calls carry the id of
 * their link or log, so a late close, write or stop for an earlier one is ignored.
 */
#include <models/link/IoWorker.h>
#include <models/link/LogFile.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace models {

IoWorker::IoWorker(QObject *parent) : QObject(parent), sizeReport(new QTimer(this))
{
    sizeReport->setSingleShot(true);
    sizeReport->setInterval(200);
    connect(sizeReport, &QTimer::timeout, this, [this] {
        if (log)
            emit logSize(logId, log->size());
    });
}

IoWorker::~IoWorker() = default;

void IoWorker::open(quint64 id, const ConnectionSpec &spec, const LinkFactory &factory)
{
    // A link still held is closed before linkId changes, because close() acts on nothing but the
    // current id.
    close(linkId);
    linkId = id;
    Link *created = factory ? factory() : Link::create(spec);
    if (!created) {
        emit failed(id, QCoreApplication::translate("models::Link", "This kind of connection is not available."));
        return;
    }
    created->setParent(this);
    link = created;
    connect(created, &Link::opened, this, [this, id] { emit opened(id); });
    // The link is still inside its own signal here, hence deleteLater(). Its queued bytes stay, so
    // take() can still hand out what came before the failure.
    connect(created, &Link::failed, this, [this, id, created](const QString &text) {
        if (link == created) {
            link = nullptr;
            created->deleteLater();
        }
        emit failed(id, text);
    });
    connect(created, &Link::received, this, [this, id](const QByteArray &bytes) { received(id, bytes); });
    created->open();
}

void IoWorker::close(quint64 id)
{
    if (!link || id != linkId)
        return;
    Link *closing = link;
    // Cleared and disconnected first, so nothing the link signals while closing comes back here.
    link = nullptr;
    closing->disconnect(this);
    closing->close();
    // A socket gets a moment to send what it still holds before it goes.
    QTimer::singleShot(500, closing, &QObject::deleteLater);
    QMutexLocker lock(&mutex);
    std::erase_if(pending, [id](const Chunk &c) { return c.link == id; });
    pendingBytes = 0;
    for (const Chunk &c : pending)
        pendingBytes += c.bytes.size();
}

void IoWorker::write(quint64 id, const QByteArray &bytes)
{
    if (link && id == linkId)
        link->write(bytes);
}

void IoWorker::received(quint64 id, const QByteArray &bytes)
{
    if (id != linkId || bytes.isEmpty())
        return;
    if (log && !log->failed()) {
        if (!log->write(bytes)) {
            finishLog(true, log->errorString());
        } else if (!sizeReport->isActive()) {
            sizeReport->start();
        }
    }

    bool notify = false;
    {
        QMutexLocker lock(&mutex);
        pending.push_back({id, bytes});
        pendingBytes += bytes.size();
        // The display may lose its oldest text when the GUI falls far behind;
        // the log above has every byte already.
        while (pendingBytes > displayBacklog && pending.size() > 1) {
            // With one chunk of 20 MiB queued and 14 MiB arriving, 34 is over the limit of 32, so
            // the 20 go and the 14 stay. The newest chunk is kept even when it alone exceeds the
            // limit.
            pendingBytes -= pending.front().bytes.size();
            dropped += pending.front().bytes.size();
            pending.pop_front();
        }
        // One notice serves until take() empties the queue. It is emitted after the lock is
        // released, so a directly connected receiver could call take() without a deadlock.
        if (!posted)
            notify = posted = true;
    }
    if (notify)
        emit dataPending();
}

// Chunks go out whole, and the first goes even if it exceeds maxBytes, or the queue would stall.
// With maxBytes 100 and chunks of 60, 30 and 20, two go out (90 bytes) and `more` is true.
QList<IoWorker::Chunk> IoWorker::take(qsizetype maxBytes, bool *more)
{
    QList<Chunk> out;
    QMutexLocker lock(&mutex);
    qsizetype taken = 0;
    while (!pending.empty() && (out.isEmpty() || taken + pending.front().bytes.size() <= maxBytes)) {
        taken += pending.front().bytes.size();
        out.append(std::move(pending.front()));
        pending.pop_front();
    }
    pendingBytes -= taken;
    *more = !pending.empty();
    if (!*more)
        posted = false;
    return out;
}

qint64 IoWorker::droppedForDisplay() const
{
    QMutexLocker lock(&mutex);
    return dropped;
}

void IoWorker::startLog(quint64 id, const QString &path)
{
    // The running log has to be finished before logId changes, since its last signals carry the
    // old id.
    if (log)
        finishLog(true, QString());
    logId = id;
    auto file = std::make_unique<LogFile>(path);
    if (!file->open()) {
        emit logStarted(id, file->errorString());
        return;
    }
    log = std::move(file);
    emit logStarted(id, QString());
}

void IoWorker::stopLog(quint64 id, bool save)
{
    if (log && id == logId)
        finishLog(save, QString());
}

// Moving the file out empties the member, so a size timer still running finds no log; the final
// size is sent from here instead. After a write error the shortened log is still committed if the
// target does not exist.
void IoWorker::finishLog(bool save, const QString &writeError)
{
    std::unique_ptr<LogFile> file = std::move(log);
    const qint64 size = file->size();
    bool saved = false;
    QString saveError, kept;
    if (save && !writeError.isEmpty() && QFileInfo::exists(file->target())) {
        // A log cut short never replaces a file that was there: it stays
        // beside it, and the error says where.
        file->keep();
        kept = file->temporary();
    } else if (save) {
        saved = file->commit();
        if (!saved) {
            saveError = file->errorString();
            kept = file->temporary();
        }
    } else {
        file->discard();
    }
    emit logSize(logId, size);
    emit logFinished(logId, saved, size, writeError, saveError, kept);
}

void IoWorker::shutdown()
{
    if (log)
        finishLog(true, QString());
    close(linkId);
    // Nothing runs in this thread after this: what is left goes now, and the
    // worker itself is deleted from the GUI thread, where its timer cannot stop.
    sizeReport->stop();
    // This includes links closed less than 500 ms ago that still wait for their delayed deletion.
    qDeleteAll(findChildren<Link *>(Qt::FindDirectChildrenOnly));
}

} // namespace models
