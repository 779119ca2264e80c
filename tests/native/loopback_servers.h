/*
 * Each server listens on a free port picked by the system, which port() hands to the client under
 * test, and works from socket signals, so it needs a running event loop. TCP may split or join
 * what was sent, so input is buffered and parsed only once a whole step has arrived. The device
 * follows its script and then streams; the proxies check the login, connect to the target and copy
 * bytes both ways. Public fields record what was seen, for the test to check.
 */
#pragma once
// Servers of the network tests, on 127.0.0.1 only: a device that greets and
// streams, and a minimal SOCKS5 proxy with user/password login that relays to
// loopback targets alone.

#include <QHostAddress>
#include <QtEndian>

#include <memory>
#include <vector>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace fixture {

// Serves one client at a time: a new connection takes over the socket and starts the script from
// the top.
class DeviceServer : public QObject
{
public:
    // `script`: pairs of (prompt sent, answer expected before going on); then
    // `stream` goes out in pieces.
    explicit DeviceServer(QByteArray stream = {}, QList<std::pair<QByteArray, QByteArray>> script = {})
        : stream(std::move(stream)), script(std::move(script))
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *client = server.nextPendingConnection();
            ++connections;
            socket = client;
            step = sent = 0; // every connection is greeted anew
            prompted = streaming = false;
            connect(client, &QTcpSocket::readyRead, this, [this, client] {
                received += client->readAll();
                advance();
            });
            // The first prompt goes out before the client has said anything.
            advance();
        });
    }
    quint16 port() const { return server.serverPort(); }

    QByteArray received;
    int connections = 0;

private:
    // Runs on connection and on every arrival. The loop lets one read answer several prompts, and
    // a pair with an empty answer goes on at once.
    void advance()
    {
        while (step < script.size()) {
            const auto &[prompt, answer] = script[step];
            // An answer may come in pieces; the flag keeps the prompt from being sent again for
            // each.
            if (!prompted) {
                socket->write(prompt);
                prompted = true;
            }
            if (!received.contains(answer))
                return;
            // Drops everything up to the end of the answer, so the same answer expected twice must
            // also arrive twice.
            received.remove(0, received.indexOf(answer) + answer.size());
            ++step;
            prompted = false;
        }
        // Input during the stream calls advance() again; without the flag it would start a second
        // chain of timers.
        if (!streaming) {
            streaming = true;
            sendNext();
        }
    }
    void sendNext()
    {
        // The pointer turns null when the socket is deleted, which ends the chain.
        if (!socket || sent >= stream.size())
            return;
        // mid() shortens the last piece: 20000 bytes go out as 7919, 7919 and 4162.
        socket->write(stream.mid(sent, 7919)); // a prime: pieces never line up with anything
        sent += 7919;
        QTimer::singleShot(1, this, [this] { sendNext(); });
    }

    QTcpServer server;
    QPointer<QTcpSocket> socket;
    QByteArray stream;
    QList<std::pair<QByteArray, QByteArray>> script;
    qsizetype step = 0;
    qsizetype sent = 0;
    bool prompted = false;
    bool streaming = false;
};

class Socks5Proxy : public QObject
{
public:
    Socks5Proxy(QString user, QString password) : user(std::move(user)), password(std::move(password))
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *client = server.nextPendingConnection();
            // Held by pointer, so the address the handlers capture stays valid when the vector
            // grows. Sessions are kept until the proxy goes.
            sessions.push_back(std::make_unique<Session>(Session{client, nullptr, {}, 0}));
            Session *session = sessions.back().get();
            client->setParent(this);
            connect(client, &QTcpSocket::readyRead, this, [this, session] {
                session->buffer += session->client->readAll();
                process(session);
            });
            connect(client, &QTcpSocket::disconnected, this, [session] {
                if (session->upstream)
                    session->upstream->disconnectFromHost();
            });
        });
    }
    // The sockets are children of the proxy and are deleted after the sessions member is gone.
    // Dropping the handlers first keeps a late signal from reaching a freed session.
    ~Socks5Proxy() override
    {
        for (const auto &s : sessions) {
            s->client->disconnect(this);
            if (s->upstream)
                s->upstream->disconnect();
        }
    }
    quint16 port() const { return server.serverPort(); }

    QString seenUser, seenPassword;
    QHostAddress seenTarget;
    int seenPort = 0;
    int relayed = 0;

private:
    struct Session
    {
        QTcpSocket *client;
        // Null until a request has been accepted.
        QTcpSocket *upstream;
        QByteArray buffer;
        int stage; // 0 greeting, 1 login, 2 request, 3 relaying
    };

    // disconnectFromHost() still sends the pending reply before closing. Stage -1 matches no step
    // in process(), so later input is ignored.
    void refuse(Session *s, const QByteArray &reply)
    {
        s->client->write(reply);
        s->client->disconnectFromHost();
        s->stage = -1;
    }

    // The steps follow one another without else, so a client that sends its login right behind the
    // greeting is served in one pass. Each step removes just its own bytes from the buffer.
    void process(Session *s)
    {
        QByteArray &b = s->buffer;
        if (s->stage == 0) {
            // Version, method count, then the methods: 05 01 02 is complete at 3 bytes. The cast
            // matters, as a plain char may be signed and a large count would turn negative.
            if (b.size() < 2 || b.size() < 2 + quint8(b[1]))
                return;
            const QByteArray methods = b.mid(2, quint8(b[1]));
            b.remove(0, 2 + methods.size());
            // Method 2 is user/password, the only one taken here; ff tells the client that none of
            // its methods will do.
            if (!methods.contains('\x02'))
                return refuse(s, QByteArray("\x05\xff", 2));
            s->client->write(QByteArray("\x05\x02", 2));
            s->stage = 1;
        }
        if (s->stage == 1) {
            if (b.size() < 2)
                return;
            const int ulen = quint8(b[1]);
            // Version, name length, name, password length, password. A name of 2 and a password of
            // 3 make 8 bytes, with the password length at index 4. The first test must come first,
            // as it ensures that this byte is there.
            if (b.size() < 3 + ulen || b.size() < 3 + ulen + quint8(b[2 + ulen]))
                return;
            const int plen = quint8(b[2 + ulen]);
            seenUser = QString::fromUtf8(b.mid(2, ulen));
            seenPassword = QString::fromUtf8(b.mid(3 + ulen, plen));
            b.remove(0, 3 + ulen + plen);
            // The names seen are recorded before the check, so a test can also look at a rejected
            // login.
            if (seenUser != user || seenPassword != password)
                return refuse(s, QByteArray("\x01\x01", 2));
            // The explicit length keeps the zero byte, which would otherwise end the string.
            s->client->write(QByteArray("\x01\x00", 2));
            s->stage = 2;
        }
        if (s->stage == 2) {
            // Five bytes reach the address type and, for a host name, its length.
            if (b.size() < 5)
                return;
            const int atyp = quint8(b[3]);
            // IPv4 takes 4 bytes, IPv6 16, and a name its length byte plus its text: localhost
            // takes 10, which makes the whole request 16 bytes.
            const int addressSize = atyp == 1 ? 4 : atyp == 4 ? 16 : 1 + quint8(b[4]);
            if (b.size() < 4 + addressSize + 2)
                return;
            QHostAddress target;
            if (atyp == 1)
                target = QHostAddress(qFromBigEndian<quint32>(b.constData() + 4));
            else if (atyp == 4)
                target = QHostAddress(reinterpret_cast<const quint8 *>(b.constData() + 4));
            else
                target = b.mid(5, addressSize - 1) == "localhost" ? QHostAddress(QHostAddress::LocalHost) : QHostAddress();
            seenPort = qFromBigEndian<quint16>(b.constData() + 4 + addressSize);
            b.remove(0, 4 + addressSize + 2);
            seenTarget = target;
            if (!target.isLoopback()) // this proxy reaches nothing beyond this machine
                return refuse(s, QByteArray("\x05\x02\x00\x01\0\0\0\0\0\0", 10));
            s->upstream = new QTcpSocket(this);
            connect(s->upstream, &QTcpSocket::connected, this, [this, s] {
                s->client->write(QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x00\x00", 10));
                s->stage = 3;
                // Bytes that came along with the request have waited in the buffer; no new
                // readyRead would announce them.
                if (!s->buffer.isEmpty())
                    s->upstream->write(std::exchange(s->buffer, {}));
            });
            connect(s->upstream, &QTcpSocket::readyRead, this, [this, s] {
                const QByteArray bytes = s->upstream->readAll();
                relayed += int(bytes.size());
                s->client->write(bytes);
            });
            // With the client as context, the connection ends when the client is deleted.
            connect(s->upstream, &QTcpSocket::disconnected, s->client, [s] { s->client->disconnectFromHost(); });
            s->upstream->connectToHost(target, quint16(seenPort));
            return;
        }
        if (s->stage == 3 && !b.isEmpty())
            s->upstream->write(std::exchange(b, {}));
    }

    QTcpServer server;
    QString user, password;
    std::vector<std::unique_ptr<Session>> sessions;
};

// A minimal HTTP proxy: CONNECT to a loopback target, Basic login asked by 407.
class HttpProxy : public QObject
{
public:
    // The whole header value is prepared once and compared as it stands: user a with password b
    // gives Basic YTpi.
    HttpProxy(const QString &user, const QString &password)
        : expected("Basic " + (user + u':' + password).toUtf8().toBase64())
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *client = server.nextPendingConnection();
            // Shared by the client's handlers, so it lives as long as they do.
            auto buffer = std::make_shared<QByteArray>();
            connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
                *buffer += client->readAll();
                serve(client, buffer);
            });
        });
    }
    ~HttpProxy() override
    {
        for (QTcpSocket *socket : findChildren<QTcpSocket *>())
            socket->disconnect();
    }
    quint16 port() const { return server.serverPort(); }

    int challenged = 0;
    QByteArray seenTarget;
    int relayed = 0;

private:
    void serve(QTcpSocket *client, const std::shared_ptr<QByteArray> &pending)
    {
        QByteArray &buffer = *pending;
        // The property marks a client whose CONNECT was accepted; from then on its bytes are
        // payload, not headers.
        if (client->property("upstream").isValid())
            return relay(client, buffer);
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        // What follows the blank line stays in the buffer for the upstream.
        buffer.remove(0, end + 4);
        const QList<QByteArray> lines = head.split('\n');
        QByteArray authorization;
        // Header names are matched in any case. Splitting at the line feed leaves a carriage
        // return, which trimmed() takes off.
        for (const QByteArray &line : lines)
            if (line.toLower().startsWith("proxy-authorization:"))
                authorization = line.mid(line.indexOf(':') + 1).trimmed();
        const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
        if (request.value(0) != "CONNECT") {
            client->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        // Missing and wrong logins are both counted. The connection stays open, so the client can
        // repeat its CONNECT on it with a login.
        if (authorization != expected) {
            ++challenged;
            client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"velmar\"\r\n"
                          "Content-Length: 0\r\nProxy-Connection: keep-alive\r\n\r\n");
            return;
        }
        seenTarget = request.value(1);
        const qsizetype colon = seenTarget.lastIndexOf(':');
        // No name lookup happens here: a host name gives a null address and gets the 403 below.
        const QHostAddress host(QString::fromLatin1(seenTarget.left(colon)));
        if (!host.isLoopback()) { // this proxy reaches nothing beyond this machine
            client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        auto *upstream = new QTcpSocket(client);
        // Set before the connection is up, so early bytes go to relay() and wait there.
        client->setProperty("upstream", QVariant::fromValue<QObject *>(upstream));
        connect(upstream, &QTcpSocket::connected, this, [this, client, pending] {
            client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            // Passes on what arrived while connecting, after the 200 has been written.
            relay(client, *pending);
        });
        connect(upstream, &QTcpSocket::readyRead, this, [this, client, upstream] {
            const QByteArray bytes = upstream->readAll();
            relayed += int(bytes.size());
            client->write(bytes);
        });
        upstream->connectToHost(host, quint16(seenTarget.mid(colon + 1).toUInt()));
    }
    void relay(QTcpSocket *client, QByteArray &buffer)
    {
        auto *upstream = qobject_cast<QTcpSocket *>(client->property("upstream").value<QObject *>());
        // Before the upstream is connected the bytes stay in the buffer; the connected handler
        // calls again.
        if (upstream && upstream->state() == QAbstractSocket::ConnectedState && !buffer.isEmpty())
            upstream->write(std::exchange(buffer, {}));
    }

    QTcpServer server;
    QByteArray expected;
};

} // namespace fixture
