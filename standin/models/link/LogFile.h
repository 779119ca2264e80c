#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace models {

// A file written under a temporary name beside its target and moved onto the
// target only by commit(), as QSaveFile does. Unlike QSaveFile it keeps what
// was written before a write error: commit() still saves that part, so a full
// disk costs the bytes that did not fit and nothing before them.
class LogFile
{
    Q_DECLARE_TR_FUNCTIONS(models::LogFile)
public:
    explicit LogFile(const QString &target);
    ~LogFile(); // an uncommitted file is discarded

    bool open();
    // Writes all of `bytes` or reports an error; after an error nothing more is written.
    bool write(const QByteArray &bytes);
    bool commit();
    // Closes the file and leaves it under its temporary name, where
    // temporary() names it: for data that must not take the target's place.
    void keep();
    void discard();

    QString target() const { return targetPath; }
    QString temporary() const { return kept.isEmpty() ? file.fileName() : kept; }
    qint64 size() const { return written; }
    QString errorString() const { return error; }
    bool failed() const { return !error.isEmpty(); }

private:
    QString targetPath;
    QFile file;
    qint64 written = 0;
    QString kept; // a temporary file left behind by a failed commit
    QString error;
};

} // namespace models
