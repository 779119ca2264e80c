/*
 * Steers a recording from the interface side while the worker does the file work. start() and
 * finish() queue calls to the worker and change the active state at once, without waiting; the
 * worker's signals later correct that state, report the size and tell how the run ended. Each run
 * has its own number, which travels with the calls and comes back in the signals, so that an
 * answer to an earlier run is ignored.
 */
#include <models/link/Logging.h>
#include <models/link/IoWorker.h>
#include <models/core/Figures.h>

#include <QDir>
#include <QFileInfo>

namespace models {

Logging::Logging(IoWorker *worker, QObject *parent) : QObject(parent), worker(worker)
{
    connect(worker, &IoWorker::logStarted, this, [this](quint64 started, const QString &error) {
        // Success needs no action, because start() has already set the active state.
        if (started != id || error.isEmpty())
            return;
        setActive(false);
        emit errorOccured(tr("Cannot create the log file %1: %2").arg(QDir::toNativeSeparators(target), error));
    });
    connect(worker, &IoWorker::logSize, this, [this](quint64 of, qint64 bytes) {
        if (of == id)
            setSize(bytes);
    });
    connect(worker, &IoWorker::logFinished, this,
            [this](quint64 of, bool saved, qint64 bytes, const QString &writeError, const QString &saveError,
                   const QString &kept) {
                if (of != id)
                    return;
                // The size comes first because the message below quotes it through fileSize().
                setSize(bytes);
                setActive(false);
                const QString shown = QDir::toNativeSeparators(target);
                // A write error ended the run by itself, so it is reported ahead of a failed save;
                // both can leave the data under the temporary name.
                if (!writeError.isEmpty()) {
                    QString text = tr("Logging stopped: cannot write to %1 (%2).").arg(shown, writeError);
                    if (saved)
                        text += u' ' + tr("The data received until then (%1) was saved.").arg(fileSize());
                    else if (!kept.isEmpty())
                        text += u' ' + tr("The data received until then is kept in %1.").arg(QDir::toNativeSeparators(kept));
                    emit errorOccured(text);
                } else if (!saveError.isEmpty()) {
                    emit errorOccured(tr("Cannot save the log %1 (%2). The data is kept in %3.")
                                          .arg(shown, saveError, QDir::toNativeSeparators(kept)));
                }
                if (closing && saved)
                    emit savedBeforeClose(target);
                closing = false;
                emit finished(saved);
            });
}

QString Logging::fileName() const
{
    return QFileInfo(target).fileName();
}

QString Logging::fileSize() const
{
    return figures::dataSize(size);
}

void Logging::start(const QUrl &url)
{
    if (isActive) {
        emit errorOccured(tr("Logging is already running."));
        return;
    }
    // A relative URL is let through because a plain path without a scheme arrives as one.
    if (!url.isLocalFile() && !url.isRelative()) {
        emit errorOccured(tr("Logging needs a file on this computer."));
        return;
    }
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    if (path.isEmpty()) {
        emit errorOccured(tr("Logging needs a file on this computer."));
        return;
    }
    target = QFileInfo(path).absoluteFilePath();
    closing = false;
    emit fileNameChanged();
    setSize(0);
    // Counting starts at 1, so 0 means that no run was started.
    const quint64 logId = ++id;
    // The number and the path are captured by value: the call runs later in the worker's thread,
    // when the members may have changed.
    QMetaObject::invokeMethod(worker, [w = worker, logId, path = target] { w->startLog(logId, path); },
                              Qt::QueuedConnection);
    setActive(true);
}

void Logging::stop()
{
    finish(true);
}

void Logging::cancel()
{
    finish(false);
}

void Logging::stopBeforeClose()
{
    if (!isActive)
        return;
    // Set before the request goes out and cleared by the final report or the next start(). When no
    // run is active, the early return above means that savedBeforeClose() is not emitted.
    closing = true;
    finish(true);
}

void Logging::finish(bool save)
{
    if (!isActive)
        return;
    const quint64 logId = id;
    QMetaObject::invokeMethod(worker, [w = worker, logId, save] { w->stopLog(logId, save); }, Qt::QueuedConnection);
    // `id` stays as it is, so the worker's final report is still recognised although the run no
    // longer counts as active.
    setActive(false);
}

void Logging::setActive(bool on)
{
    if (isActive == on)
        return;
    isActive = on;
    emit activeChanged();
}

void Logging::setSize(qint64 bytes)
{
    if (size == bytes)
        return;
    size = bytes;
    emit fileSizeChanged();
}

} // namespace models
