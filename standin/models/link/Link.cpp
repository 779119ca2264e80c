/*
 * Carries bytes to and from a device over a serial port, TCP or Bluetooth. Each class creates its
 * Qt device object in open(), turns that object's signals into opened(), received() and failed(),
 * and keeps its own copy of the spec for settings and messages. The creator connects to the link's
 * signals before calling open(). close() disconnects the device object first, so a wanted end is
 * not reported as a failure, and writes to a link that is not open are silently dropped.
 */
#include <models/link/Link.h>
#include <models/link/PortRegistry.h>
#include <models/core/Loopback.h>

#include <QBluetoothSocket>
#include <QCoreApplication>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace models {

namespace {
constexpr int connectTimeoutMs = 15000;
constexpr int hangUpCheckMs = 500;
} // namespace

// A link provided by PortRegistry for the port name wins over a system port of that name. Custom
// and None give null, which the caller has to check; IoWorker reports it as a failure. The links
// built here have no parent, so the caller must take them over.
Link *Link::create(const ConnectionSpec &spec)
{
    switch (spec.kind) {
    case ConnectionSpec::Serial:
        if (Link *provided = PortRegistry::createLink(spec.portName))
            return provided;
        return new SerialLink(spec);
    case ConnectionSpec::Network: return new TcpLink(spec);
    case ConnectionSpec::Bluetooth: return new BluetoothLink(spec);
    case ConnectionSpec::Custom:
    case ConnectionSpec::None: break;
    }
    return nullptr;
}

// --- serial port -------------------------------------------------------------

SerialLink::SerialLink(const ConnectionSpec &spec, QObject *parent) : Link(parent), spec(spec) {}

// A non-empty path makes open() skip the search among the system's ports.
SerialLink::SerialLink(const ConnectionSpec &spec, const QString &path, QObject *parent)
    : Link(parent), spec(spec), path(path)
{
}

void SerialLink::open()
{
    if (path.isEmpty()) {
        // The name only selects one of the ports the system lists: it is never
        // taken as a path of its own.
        const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        const auto info = std::find_if(ports.begin(), ports.end(),
                                       [this](const QSerialPortInfo &p) { return p.portName() == spec.portName; });
        if (info == ports.end()) {
            // Sent from the event loop because the caller is still inside open() at this point.
            QTimer::singleShot(0, this, [this] { emit failed(tr("The serial port %1 is not available.").arg(spec.portName)); });
            return;
        }
        port = new QSerialPort(*info, this);
    } else {
        port = new QSerialPort(this);
        port->setPortName(path);
    }
    // The chain stops at the first step that fails, so the error string read below belongs to that
    // step. The port's signals are connected later, so a failure here is reported once, by the
    // branch below.
    const bool ok = port->open(QIODevice::ReadWrite)
                    && port->setBaudRate(spec.baudRate)
                    && port->setDataBits(QSerialPort::DataBits(spec.dataBits))
                    && port->setParity(QSerialPort::Parity(spec.parity))
                    && port->setStopBits(QSerialPort::StopBits(spec.stopBits))
                    && port->setFlowControl(QSerialPort::FlowControl(spec.flowControl));
    if (!ok) {
        // The text is built before close(), which resets the error string.
        const QString text = tr("Cannot open the serial port %1: %2").arg(spec.portName, port->errorString());
        port->close();
        QTimer::singleShot(0, this, [this, text] { emit failed(text); });
        return;
    }
    // An empty read, a read error and the timer are mere hints that the other end is gone;
    // hungUp() decides.
    const auto closedByTheOtherEnd = [this] {
        if (hungUp())
            lose(tr("%1 closed the connection.").arg(spec.shortText()));
    };
    connect(port, &QSerialPort::readyRead, this, [this, closedByTheOtherEnd] {
        const QByteArray bytes = port->readAll();
        if (bytes.isEmpty())
            closedByTheOtherEnd();
        else
            emit received(bytes);
    });
    connect(port, &QSerialPort::errorOccurred, this, [this, closedByTheOtherEnd](QSerialPort::SerialPortError error) {
        // A vanished device (unplugged adapter) reports a resource error.
        if (error == QSerialPort::ResourceError || error == QSerialPort::PermissionError)
            lose(tr("The serial port %1 was lost: %2").arg(spec.portName, port->errorString()));
        else if (error == QSerialPort::ReadError)
            closedByTheOtherEnd();
    });
    // A line whose other end went away (a pseudo-terminal's master closed)
    // reads end-of-file and the port reports no error: the descriptor's
    // hang-up tells, looked at now and then.
    hangUpCheck = new QTimer(this);
    hangUpCheck->setInterval(hangUpCheckMs);
    connect(hangUpCheck, &QTimer::timeout, this, closedByTheOtherEnd);
    hangUpCheck->start();
    QTimer::singleShot(0, this, &Link::opened);
}

// Asks the descriptor without waiting. Plain waiting input also makes poll() return more than 0,
// so the answer rests on the hang-up and error bits, which are reported without being asked for.
// On other systems the answer is false, and a lost port shows through errorOccurred.
bool SerialLink::hungUp() const
{
#ifdef Q_OS_UNIX
    if (!port || !port->isOpen())
        return false;
    pollfd line{int(port->handle()), POLLIN, 0};
    return ::poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
    return false;
#endif
}

// Several handlers can notice the same loss: the first closes the port, and the isOpen() test
// turns the others away. The port is disconnected before it is read and closed, so neither step
// can lead back into this method.
void SerialLink::lose(const QString &text)
{
    if (!port || !port->isOpen())
        return;
    if (hangUpCheck)
        hangUpCheck->stop();
    port->disconnect(this);
    // What came before the end is the device's too.
    if (const QByteArray rest = port->readAll(); !rest.isEmpty())
        emit received(rest);
    port->close();
    emit failed(text);
}

void SerialLink::write(const QByteArray &bytes)
{
    if (port && port->isOpen())
        port->write(bytes);
}

void SerialLink::close()
{
    if (hangUpCheck)
        hangUpCheck->stop();
    if (port) {
        port->disconnect(this);
        // A serial port drops what it has not written yet when it closes: the
        // last command (a reset before reconnecting) still goes out first.
        if (port->isOpen() && port->bytesToWrite() > 0) {
            // Whatever flush() cannot write at once is waited for, which blocks this thread for up
            // to half a second.
            port->flush();
            port->waitForBytesWritten(500);
        }
        port->close();
    }
}

// --- network -----------------------------------------------------------------

TcpLink::TcpLink(const ConnectionSpec &spec, QObject *parent) : Link(parent), spec(spec) {}

void TcpLink::open()
{
    socket = new QTcpSocket(this);
    if (spec.proxyEnabled) {
        socket->setProxy(QNetworkProxy(spec.proxyType == ConnectionSpec::Http ? QNetworkProxy::HttpProxy
                                                                              : QNetworkProxy::Socks5Proxy,
                                       spec.proxyHost, quint16(spec.proxyPort), spec.proxyLogin, spec.proxyPassword));
    } else {
        // Without this the socket would follow the application-wide proxy instead of connecting
        // directly.
        socket->setProxy(QNetworkProxy::NoProxy);
    }
    timeout = new QTimer(this);
    timeout->setSingleShot(true);
    // Both the connected and the error handler stop this timer, so it fires when neither has come
    // within 15 seconds.
    connect(timeout, &QTimer::timeout, this, [this] {
        socket->abort();
        emit failed(tr("No answer from %1 in time.").arg(spec.shortText()));
    });
    connect(socket, &QTcpSocket::connected, this, [this] {
        timeout->stop();
        isOpen = true;
        emit opened();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this] {
        const QByteArray bytes = socket->readAll();
        // The prompt is answered before the bytes are passed on, and the receiver still sees the
        // prompt itself.
        if (!spec.login.isEmpty())
            answerLoginPrompt(bytes);
        emit received(bytes);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        timeout->stop();
        QString text;
        // isOpen tells a session the other end finished from an attempt it cut off. It is read
        // here, before it is cleared below.
        if (error == QAbstractSocket::RemoteHostClosedError && isOpen)
            text = tr("%1 closed the connection.").arg(spec.shortText());
        else if (error == QAbstractSocket::ProxyAuthenticationRequiredError)
            text = tr("The proxy refused the login.");
        else
            text = tr("Cannot connect to %1: %2").arg(spec.shortText(), socket->errorString());
        isOpen = false;
        socket->disconnect(this);
        socket->abort();
        emit failed(text);
    });
    timeout->start(connectTimeoutMs);
    socket->connectToHost(spec.host, Loopback::reach(spec.host, quint16(spec.port)));
}

// Answers each prompt at most once per link, so a login asked for again after a refused password
// is left to the user. Both patterns are anchored at the end: "Last login: Monday" does not match,
// "username: " does.
void TcpLink::answerLoginPrompt(const QByteArray &bytes)
{
    if (passwordSent)
        return;
    // When "user" comes in one read and "name: " in the next, the joined tail still matches.
    // Keeping 64 bytes is enough for a prompt and bounds the buffer.
    promptTail = (promptTail + bytes).right(64);
    static const QRegularExpression loginPrompt(QStringLiteral("(login|user(name)?)\\s*:\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression passwordPrompt(QStringLiteral("password\\s*:\\s*$"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // Latin-1 gives one character per byte, so binary data or a UTF-8 sequence cut in two cannot
    // upset the match.
    const QString tail = QString::fromLatin1(promptTail);
    if (!loginSent && loginPrompt.match(tail).hasMatch()) {
        loginSent = true;
        promptTail.clear();
        socket->write(spec.login.toUtf8() + "\r\n");
    } else if (passwordPrompt.match(tail).hasMatch()) {
        // This branch does not need loginSent: a device that asks for a password alone gets it
        // too.
        passwordSent = true;
        promptTail.clear();
        socket->write(spec.password.toUtf8() + "\r\n");
    }
}

void TcpLink::write(const QByteArray &bytes)
{
    if (socket && isOpen)
        socket->write(bytes);
}

void TcpLink::close()
{
    if (timeout)
        timeout->stop();
    if (socket) {
        // The socket finishes closing from the event loop, so the link has to live on for a
        // moment; IoWorker deletes it after 500 ms.
        isOpen = false;
        socket->disconnect(this);
        // Whatever was sent last still goes out before the socket closes.
        socket->disconnectFromHost();
    }
}

// --- Bluetooth ---------------------------------------------------------------

BluetoothLink::BluetoothLink(const ConnectionSpec &spec, QObject *parent) : Link(parent), spec(spec) {}

void BluetoothLink::open()
{
    socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this);
    connect(socket, &QBluetoothSocket::connected, this, [this] {
        isOpen = true;
        emit opened();
    });
    connect(socket, &QBluetoothSocket::readyRead, this, [this] { emit received(socket->readAll()); });
    // isOpen picks the text, so it is cleared afterwards. Disconnecting before abort() keeps the
    // disconnected handler below from reporting the same loss again.
    connect(socket, &QBluetoothSocket::errorOccurred, this, [this](QBluetoothSocket::SocketError) {
        const QString text = isOpen ? tr("The Bluetooth connection to %1 was lost: %2").arg(spec.shortText(), socket->errorString())
                                    : tr("Cannot connect to %1: %2").arg(spec.shortText(), socket->errorString());
        isOpen = false;
        socket->disconnect(this);
        socket->abort();
        emit failed(text);
    });
    // An end that came without an error is reported here; an attempt that never got through is
    // skipped.
    connect(socket, &QBluetoothSocket::disconnected, this, [this] {
        if (!isOpen)
            return;
        isOpen = false;
        emit failed(tr("%1 closed the connection.").arg(spec.shortText()));
    });
    // The service is found by its Serial Port class, so the spec needs an address but no channel
    // number.
    socket->connectToService(QBluetoothAddress(spec.btAddress),
                             QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
}

void BluetoothLink::write(const QByteArray &bytes)
{
    if (socket && isOpen)
        socket->write(bytes);
}

void BluetoothLink::close()
{
    if (socket) {
        // From here on write() drops its bytes, even while the socket is still closing.
        isOpen = false;
        socket->disconnect(this);
        socket->disconnectFromService();
    }
}

} // namespace models
