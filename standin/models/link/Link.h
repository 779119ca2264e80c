#pragma once

#include <models/link/ConnectionSpec.h>

#include <QObject>
#include <QPointer>

#include <functional>

class QSerialPort;
class QTcpSocket;
class QBluetoothSocket;
class QTimer;

namespace models {

// One open transport to a device. Lives in the I/O thread: everything it does
// is asynchronous, and it reports through its signals.
class Link : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts opening; `opened()` or `failed()` follows from the event loop.
    virtual void open() = 0;
    virtual void write(const QByteArray &bytes) = 0;
    virtual void close() = 0;

    // Builds the link a spec names (in the calling thread, which owns it).
    static Link *create(const ConnectionSpec &spec);

signals:
    void opened();
    // Opening failed, or an open link broke; the link is closed.
    void failed(const QString &text);
    void received(const QByteArray &bytes);
};

using LinkFactory = std::function<Link *()>;

class SerialLink : public Link
{
    Q_OBJECT
public:
    explicit SerialLink(const ConnectionSpec &spec, QObject *parent = nullptr);
    // A line no system lists (a pseudo-terminal), opened by its device path
    // with the connection's settings; its port name names it in texts.
    SerialLink(const ConnectionSpec &spec, const QString &path, QObject *parent = nullptr);
    void open() override;
    void write(const QByteArray &bytes) override;
    void close() override;

private:
    bool hungUp() const;
    void lose(const QString &text);

    ConnectionSpec spec;
    QString path;
    QSerialPort *port = nullptr;
    QTimer *hangUpCheck = nullptr;
};

class TcpLink : public Link
{
    Q_OBJECT
public:
    explicit TcpLink(const ConnectionSpec &spec, QObject *parent = nullptr);
    void open() override;
    void write(const QByteArray &bytes) override;
    void close() override;

private:
    void answerLoginPrompt(const QByteArray &bytes);

    ConnectionSpec spec;
    QTcpSocket *socket = nullptr;
    QTimer *timeout = nullptr;
    QByteArray promptTail; // the end of what came, to spot a login prompt split over reads
    bool loginSent = false;
    bool passwordSent = false;
    bool isOpen = false;
};

class BluetoothLink : public Link
{
    Q_OBJECT
public:
    explicit BluetoothLink(const ConnectionSpec &spec, QObject *parent = nullptr);
    void open() override;
    void write(const QByteArray &bytes) override;
    void close() override;

private:
    ConnectionSpec spec;
    QBluetoothSocket *socket = nullptr;
    bool isOpen = false;
};

} // namespace models
