/*
 * Streams bytes into a new .part file and puts it in the target's place only at the end. open()
 * has to succeed first; write() then appends until the first error, and commit(), keep() or
 * discard() ends the run. The name held in `file` doubles as ownership: while it is set,
 * discard(), and so the destructor, deletes that file, and clearing it hands the data over.
 */
#include <models/link/LogFile.h>
#include <models/core/Clock.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace models {

LogFile::LogFile(const QString &target) : targetPath(QFileInfo(target).absoluteFilePath()) {}

LogFile::~LogFile()
{
    discard();
}

bool LogFile::open()
{
    const QFileInfo info(targetPath);
    if (info.isDir()) {
        error = tr("%1 is a folder.").arg(QDir::toNativeSeparators(targetPath));
        return false;
    }
    // Beside the target, so that committing is a rename within one file system.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // A remainder of 42 becomes 000042, so the target run.log gets run.log.000042.part.
        const QString suffix = QString::number(Clock::random() % 1000000).rightJustified(6, u'0');
        file.setFileName(info.absolutePath() + u'/' + info.fileName() + u'.' + suffix + QStringLiteral(".part"));
        // NewOnly refuses an existing file, so the leftovers of another run are not overwritten.
        // Unbuffered lets write() see a full disk in its own result.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            error.clear();
            written = 0;
            return true;
        }
        // Only a name already taken is worth another number.
        if (file.error() != QFileDevice::OpenError || !QFileInfo::exists(file.fileName()))
            break;
    }
    error = file.errorString();
    file.setFileName(QString());
    return false;
}

bool LogFile::write(const QByteArray &bytes)
{
    if (!file.isOpen() || failed())
        return false;
    const qint64 n = file.write(bytes);
    if (n == bytes.size()) {
        written += n;
        return true;
    }
    error = file.errorString();
    if (error.isEmpty())
        error = tr("the disk is full");
    // What reached the file is a complete prefix of the stream: keep it.
    written = file.size();
    return false;
}

bool LogFile::commit()
{
    if (!file.isOpen())
        return false;
    // The data has to reach the disk before the rename, or a power cut could leave the target's
    // name on incomplete content.
    file.flush();
#ifdef Q_OS_WIN
    _commit(file.handle());
#else
    ::fsync(file.handle());
#endif
    file.close();
    std::error_code ec;
    // Unlike QFile::rename(), this replaces an existing target.
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(targetPath.toStdU16String()), ec);
    if (ec) {
        // The data stays in the temporary file, which the error names.
        error = QString::fromLocal8Bit(ec.message());
        kept = file.fileName();
        // With the name cleared, the destructor cannot delete the kept data.
        file.setFileName(QString());
        return false;
    }
    file.setFileName(QString());
    return true;
}

void LogFile::keep()
{
    if (!file.isOpen())
        return;
    file.flush();
    file.close();
    kept = file.fileName();
    file.setFileName(QString());
}

void LogFile::discard()
{
    if (file.fileName().isEmpty())
        return;
    file.close();
    file.remove();
    file.setFileName(QString());
}

} // namespace models
