/*
 * Receives an announced number of bytes piece by piece into a QSaveFile, either in the calling
 * thread or through jobs posted to an object in a second thread. begin opens the file, append
 * counts and writes, and the append that reaches the announced size has it committed. Outcomes of
 * background jobs come back through report. The session number ties each outcome to its transfer,
 * so one that arrives after discard or a new begin is dropped.
 */
#include <models/core/FileTransfer.h>

#include <QDir>
#include <QThread>

namespace models {

namespace {
// Progress goes in kibibytes, so files beyond 2 GiB still count in an int.
int kib(qint64 bytes) { return int(std::min<qint64>((bytes + 1023) / 1024, std::numeric_limits<int>::max())); }
} // namespace

FileTransfer::FileTransfer(QObject *parent) : Operation(parent)
{
    // Whatever ends a transfer other than its last byte leaves the target alone.
    connect(this, &Operation::failed, this, &FileTransfer::discard);
    connect(this, &Operation::cancelled, this, &FileTransfer::discard);
}

FileTransfer::~FileTransfer()
{
    // With a thread running, this queues a job of its own. The blocking call below queues behind
    // it and so returns only after all earlier jobs, which use this object's members, have run.
    discard();
    if (thread) {
        // What the writer holds is given up (its temporary file removed) before it goes.
        QMetaObject::invokeMethod(writer, [this] {
            if (backgroundFile)
                backgroundFile->cancelWriting();
            delete backgroundFile;
            backgroundFile = nullptr;
        }, Qt::BlockingQueuedConnection);
        thread->quit();
        thread->wait();
        // The thread has stopped by now, so the object living in it can be deleted from here.
        delete writer;
        delete thread;
    }
}

// Runs `work` on the background file in the writer's thread, in order.
void FileTransfer::post(std::function<void(QSaveFile *&)> work)
{
    QMetaObject::invokeMethod(writer, [this, work = std::move(work)] { work(backgroundFile); }, Qt::QueuedConnection);
}

// From the writer's thread: `then` runs here, unless the transfer has ended meanwhile.
void FileTransfer::report(quint64 from, std::function<void()> then)
{
    // The check is made when the call is delivered, not when it is queued, because the transfer
    // may end in between.
    QMetaObject::invokeMethod(this, [this, from, then = std::move(then)] {
        if (from == session && running())
            then();
    }, Qt::QueuedConnection);
}

bool FileTransfer::begin(const QString &path, qint64 size)
{
    // A transfer still open is given up before the new target and counts replace its own.
    discard();
    target = path;
    emit pathChanged();
    expected = std::max<qint64>(0, size);
    written = 0;
    // kib rounds up, so a started kibibyte counts: 2500 bytes give (2500 + 1023) / 1024 = 3 steps.
    start(kib(expected));
    if (background) {
        if (!thread) {
            thread = new QThread;
            thread->setObjectName(QStringLiteral("velmar-file"));
            writer = new QObject;
            writer->moveToThread(thread);
            thread->start();
        }
        // The job takes its number by value, as the member may have moved on by the time the job
        // runs.
        const quint64 current = ++session;
        handed = onDisk = 0;
        post([this, current, path](QSaveFile *&f) {
            delete f;
            f = new QSaveFile(path);
            if (!f->open(QIODevice::WriteOnly)) {
                const QString why = f->errorString();
                delete f;
                f = nullptr;
                report(current, [this, path, why] {
                    fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), why));
                });
            }
        });
        // No bytes will follow an empty file, so an empty append takes it through the commit.
        if (expected == 0)
            append({});
        return true;
    }
    file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), file->errorString()));
        return false;
    }
    if (expected == 0)
        append({});
    return true;
}

void FileTransfer::append(const QByteArray &bytes)
{
    if (background && running() && thread) {
        // Checked before anything is posted: with 100 bytes announced and 90 handed over, a piece
        // of 20 fails and none of it is written.
        if (handed + bytes.size() > expected) {
            fail(tr("The device sent more than the %1 bytes it announced").arg(expected));
            return;
        }
        handed += bytes.size();
        // Progress here follows the bytes handed over, not those on disk, so it can be full before
        // the commit has run.
        setCurrent(kib(handed));
        const quint64 current = session;
        post([this, current, bytes](QSaveFile *&f) {
            // The file is null when it could not be opened or the transfer was given up; pieces
            // queued behind that are dropped.
            if (!f)
                return;
            if (f->write(bytes) != bytes.size()) {
                const QString why = f->errorString();
                report(current, [this, why] { fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(target), why)); });
                return;
            }
            report(current, [this, size = bytes.size()] {
                onDisk += size;
                emit backlogChanged();
            });
        });
        if (handed < expected)
            return;
        // Posted after the last write, so it runs once all the pieces have been dealt with. Only
        // its report ends the transfer with finish.
        post([this, current](QSaveFile *&f) {
            if (!f)
                return;
            const bool committed = f->commit();
            const QString why = f->errorString();
            delete f;
            f = nullptr;
            report(current, [this, committed, why] {
                if (committed)
                    finish();
                else
                    fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(target), why));
            });
        });
        return;
    }
    // Bytes that come after the transfer has ended are ignored.
    if (!file || !running())
        return;
    if (written + bytes.size() > expected) {
        fail(tr("The device sent more than the %1 bytes it announced").arg(expected));
        return;
    }
    if (file->write(bytes) != bytes.size()) {
        fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(target), file->errorString()));
        return;
    }
    written += bytes.size();
    setCurrent(kib(written));
    if (written < expected)
        return;
    if (!file->commit()) {
        // The reason is copied first because the reset destroys the file that holds it.
        const QString why = file->errorString();
        file.reset();
        fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(target), why));
        return;
    }
    // Released before finish, so a discard from here on finds no file to cancel.
    file.reset();
    finish();
}

void FileTransfer::discard()
{
    if (thread) {
        // Whatever the writer still has of this transfer is given up.
        ++session;
        post([](QSaveFile *&f) {
            if (f)
                f->cancelWriting();
            delete f;
            f = nullptr;
        });
    }
    if (!file)
        return;
    file->cancelWriting();
    file.reset(); // a save file that is not committed removes its temporary file
}

} // namespace models
