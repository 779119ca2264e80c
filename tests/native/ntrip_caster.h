#pragma once
// A small NTRIP caster on 127.0.0.1 for the tests: it answers the first request
// of every connection in the way it is told (a table in NTRIP 1 or 2 form, a
// refusal, garbage, silence, a reply too large) and keeps what it was asked.

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace fixture {

class NtripCaster : public QObject
{
public:
    enum class Answer {
        Version1,        // SOURCETABLE 200 OK, Content-Length
        Version1Pieces,  // the same, a few bytes at a time
        Version1Closing, // no Content-Length, no ENDSOURCETABLE: the end of the connection ends it
        Version2,        // HTTP/1.1 200, gnss/sourcetable, Content-Length
        Version2Chunked, // the same, chunked
        Unauthorized,    // HTTP/1.1 401
        NotFound,        // HTTP/1.1 404
        Html,            // HTTP/1.1 200 with a web page
        Garbage,         // bytes that are no reply, then nothing
        Silent,          // nothing at all
        Truncated,       // Content-Length larger than what comes before the end
        Endless,         // a table that never ends
        Announced,       // a Content-Length beyond any cap
    };

    explicit NtripCaster(Answer answer = Answer::Version2) : answer(answer)
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    const QByteArray bytes = socket->readAll();
                    if (socket->property("answered").toBool())
                        return;
                    request += bytes;
                    if (request.contains("\r\n\r\n")) {
                        socket->setProperty("answered", true);
                        reply(socket);
                    }
                });
            }
        });
    }

    quint16 port() const { return server.serverPort(); }

    // STR records, or none for the default.
    QList<QByteArray> records = {
        "STR;ALPHA;Town;RTCM 3.2;1004(1),1012(1);2;GPS+GLO;NET;RUS;55.7;37.6;1;0;caster;none;B;N;5200;",
        "STR;BRAVO;Town;CMR+;0(1);2;GPS;NET;RUS;55.7;37.6;0;0;caster;none;B;N;2400;",
        "STR;CHARLIE;Town;RTCM 2.3;1(1),3(10);0;GPS;NET;RUS;55.7;37.6;0;0;caster;none;N;N;200;",
    };
    Answer answer;
    QByteArray request; // the first request of the last connection
    int connections = 0;

    QByteArray table() const
    {
        QByteArray body = "CAS;127.0.0.1;0;TEST;Tests;0;RUS;55.7;37.6;0.0.0.0;0;none\r\n";
        for (const QByteArray &record : records)
            body += record + "\r\n";
        return body + "ENDSOURCETABLE\r\n";
    }

private:
    void reply(QTcpSocket *socket)
    {
        const QByteArray body = table();
        const QByteArray length = QByteArray::number(body.size());
        switch (answer) {
        case Answer::Version1:
            return finish(socket, "SOURCETABLE 200 OK\r\nServer: NTRIP Test/1.0\r\nContent-Type: text/plain\r\nContent-Length: "
                                      + length + "\r\n\r\n" + body);
        case Answer::Version1Pieces:
            return trickle(socket, "SOURCETABLE 200 OK\r\nServer: NTRIP Test/1.0\r\nContent-Type: text/plain\r\nContent-Length: "
                                       + length + "\r\n\r\n" + body);
        case Answer::Version1Closing:
            return finish(socket, "SOURCETABLE 200 OK\r\nServer: NTRIP Test/1.0\r\n\r\n" + body.left(body.indexOf("ENDSOURCETABLE")));
        case Answer::Version2:
            return finish(socket, "HTTP/1.1 200 OK\r\nNtrip-Version: Ntrip/2.0\r\nContent-Type: gnss/sourcetable\r\nContent-Length: "
                                      + length + "\r\nConnection: close\r\n\r\n" + body);
        case Answer::Version2Chunked: {
            QByteArray chunked;
            for (qsizetype at = 0; at < body.size(); at += 97) {
                const QByteArray piece = body.mid(at, 97);
                chunked += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
            }
            return trickle(socket, "HTTP/1.1 200 OK\r\nNtrip-Version: Ntrip/2.0\r\nContent-Type: gnss/sourcetable\r\n"
                                   "Transfer-Encoding: chunked\r\n\r\n" + chunked + "0\r\n\r\n", false);
        }
        case Answer::Unauthorized:
            return finish(socket, "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"/\"\r\nContent-Length: 0\r\n\r\n");
        case Answer::NotFound:
            return finish(socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        case Answer::Html:
            return finish(socket, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 27\r\n\r\n<html><b>hello</b></html>\r\n");
        case Answer::Garbage:
            socket->write(QByteArrayLiteral("\x16\x03\x01\x02\x00\x01\x00\xff garbage\r\nmore garbage\r\n"));
            return;
        case Answer::Silent:
            return;
        case Answer::Truncated:
            return finish(socket, "SOURCETABLE 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5000\r\n\r\n" + body.left(120));
        case Answer::Announced:
            socket->write("SOURCETABLE 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 900000000\r\n\r\n");
            return;
        case Answer::Endless:
            socket->write("SOURCETABLE 200 OK\r\nContent-Type: text/plain\r\n\r\n");
            pour(socket);
            return;
        }
    }

    void finish(QTcpSocket *socket, const QByteArray &bytes)
    {
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    // A few bytes at a time, so the reply comes in many reads.
    void trickle(QTcpSocket *socket, const QByteArray &bytes, bool close = true)
    {
        QPointer<QTcpSocket> alive(socket);
        if (!alive)
            return;
        socket->write(bytes.left(13));
        socket->flush();
        if (bytes.size() <= 13) {
            if (close)
                socket->disconnectFromHost();
            return;
        }
        QTimer::singleShot(1, this, [this, alive, rest = bytes.mid(13), close] {
            if (alive)
                trickle(alive, rest, close);
        });
    }

    void pour(QTcpSocket *socket)
    {
        QPointer<QTcpSocket> alive(socket);
        if (!alive || alive->state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray rows;
        for (int i = 0; i < 200; ++i)
            rows += "STR;M" + QByteArray::number(i) + ";Town;RTCM 3.2;1004(1);2;GPS;NET;RUS;55.7;37.6;1;0;x;none;B;N;1;\r\n";
        socket->write(rows);
        QTimer::singleShot(1, this, [this, alive] { pour(alive); });
    }

    QTcpServer server;
};

} // namespace fixture
