#pragma once
// A serial line without hardware: a pseudo-terminal pair made by socat. The
// program opens one end as a serial port (PtyLink); the test plays the device
// on the other.

#include <models/link/Link.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace fixture {

// The program's end of the line: a serial port opened by its path, which the
// program's own port list (the system's serial ports) does not show.
class PtyLink : public models::Link
{
public:
    explicit PtyLink(QString path) : path(std::move(path)) {}
    void open() override
    {
        port = new QSerialPort(this);
        port->setPortName(path);
        if (!port->open(QIODevice::ReadWrite)) {
            QTimer::singleShot(0, this, [this] { emit failed(port->errorString()); });
            return;
        }
        connect(port, &QSerialPort::readyRead, this, [this] { emit received(port->readAll()); });
        QTimer::singleShot(0, this, &Link::opened);
    }
    void write(const QByteArray &bytes) override { port->write(bytes); }
    void close() override
    {
        if (port)
            port->close();
    }

private:
    QString path;
    QSerialPort *port = nullptr;
};

class PtyPair
{
public:
    ~PtyPair()
    {
        if (device >= 0)
            ::close(device);
        socat.terminate();
        socat.waitForFinished(3000);
    }

    // Empty when both ends exist, else what went wrong.
    QString start()
    {
        const QString socatPath = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (socatPath.isEmpty())
            return QStringLiteral("socat is needed (tools/dev installs it)");
        const QString dev = dir.filePath(QStringLiteral("dev"));
        socat.start(socatPath, {QStringLiteral("pty,raw,echo=0,link=") + appPath(),
                                QStringLiteral("pty,raw,echo=0,link=") + dev});
        if (!socat.waitForStarted())
            return socat.errorString();
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(appPath()) && QFileInfo::exists(dev); }, 5000))
            return QStringLiteral("socat made no pseudo-terminals");
        device = ::open(QFile::encodeName(dev).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        return device >= 0 ? QString() : QStringLiteral("cannot open the device's end");
    }

    QString appPath() const { return dir.filePath(QStringLiteral("app")); }

    // The line goes away under the program: the pseudo-terminals' masters close
    // (socat ends), and the program's end reads a hang-up.
    void hangUp()
    {
        socat.terminate();
        socat.waitForFinished(3000);
    }

    // What the device's end has received within `ms`: up to `until` once it is
    // there, everything of the whole wait when `until` is empty.
    QByteArray read(const QByteArray &until, int ms = 5000)
    {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while ((until.isEmpty() || !got.contains(until)) && clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            pollfd p{device, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char buffer[256];
                const ssize_t n = ::read(device, buffer, sizeof buffer);
                if (n > 0)
                    got.append(buffer, n);
            }
        }
        return got;
    }

    bool write(const QByteArray &bytes)
    {
        return ::write(device, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    }

private:
    QTemporaryDir dir;
    QProcess socat;
    int device = -1;
};

} // namespace fixture
