#include <models/core/FileTransfer.h>

#include <QDir>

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

FileTransfer::~FileTransfer() { discard(); }

bool FileTransfer::begin(const QString &path, qint64 size)
{
    discard();
    target = path;
    emit pathChanged();
    expected = std::max<qint64>(0, size);
    written = 0;
    start(kib(expected));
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
        const QString why = file->errorString();
        file.reset();
        fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(target), why));
        return;
    }
    file.reset();
    finish();
}

void FileTransfer::discard()
{
    if (!file)
        return;
    file->cancelWriting();
    file.reset(); // a save file that is not committed removes its temporary file
}

} // namespace models
