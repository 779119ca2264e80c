#pragma once

#include <QObject>
#include <QUrl>

namespace models {

class IoWorker;

// `collection.receiver.logging`: records the device's raw byte stream into a
// file. The writing happens in the I/O thread, into a temporary file beside the
// target that only stop() (or a write error, for what was written, where no file
// was there before) moves onto it.
class Logging : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString fileSize READ fileSize NOTIFY fileSizeChanged)
public:
    Logging(IoWorker *worker, QObject *parent = nullptr);

    bool active() const { return isActive; }
    QString fileName() const;
    QString fileSize() const;
    qint64 bytes() const { return size; }
    QString path() const { return target; }

    Q_INVOKABLE void start(const QUrl &url);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void cancel();

    // Ends logging because the connection closes: the file is saved, and
    // savedBeforeClose() tells where once it is.
    void stopBeforeClose();

signals:
    void activeChanged();
    void fileNameChanged();
    void fileSizeChanged();
    void errorOccured(const QString &text);
    // The log is complete on disk (or was discarded); `saved` tells which.
    void finished(bool saved);
    void savedBeforeClose(const QString &path);

private:
    void finish(bool save);
    void setActive(bool on);
    void setSize(qint64 bytes);

    IoWorker *worker;
    quint64 id = 0;
    bool isActive = false;
    bool closing = false;
    QString target;
    qint64 size = 0;
};

} // namespace models
