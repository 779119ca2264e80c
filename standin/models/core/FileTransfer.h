#pragma once

#include <models/core/Operation.h>

#include <QSaveFile>

#include <memory>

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

signals:
    void pathChanged();

private:
    void discard();

    std::unique_ptr<QSaveFile> file;
    QString target;
    qint64 expected = 0;
    qint64 written = 0;
};

} // namespace models
