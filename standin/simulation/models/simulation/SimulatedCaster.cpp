/*
 * Answers TCP clients on the local host with one source table built in advance. The constructor
 * composes the table, starts listening and attaches handlers to each new connection. Received
 * bytes gather in the socket's own "request" property, so clients do not mix, until a blank line
 * ends the header; then `reply` is written and the connection closes.
 */
#include <models/simulation/SimulatedCaster.h>
#include <models/core/Loopback.h>

#include <QTcpSocket>

namespace models {

namespace {
constexpr qsizetype maxRequest = 8192;
} // namespace

SimulatedCaster::SimulatedCaster(const QStringList &records, QObject *parent) : QObject(parent)
{
    for (const QString &record : records)
        table += record.toUtf8() + "\r\n";
    table += "ENDSOURCETABLE\r\n";
    // No port is given, so the system picks a free one; it is known only after this call, and
    // `serverPort()` is 0 if listening failed.
    server.listen(QHostAddress::LocalHost);
    shownPort = Loopback::show(server.serverPort(), 2101);
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                // A client that never sends the blank line is cut off beyond 8192 bytes, so its
                // buffer cannot grow without end.
                if (request.size() > maxRequest) {
                    socket->abort();
                    return;
                }
                socket->setProperty("request", request);
                if (!request.contains("\r\n\r\n"))
                    return;
                socket->write(reply(request));
                // Qt closes the socket only after the reply waiting in its buffer has been
                // written.
                socket->disconnectFromHost();
            });
        }
    });
}

QByteArray SimulatedCaster::reply(const QByteArray &request) const
{
    const QByteArray length = QByteArray::number(table.size());
    // HTTP header names ignore case, so the request is lowered before the search.
    if (request.toLower().contains("ntrip-version: ntrip/2.0"))
        return "HTTP/1.1 200 OK\r\nNtrip-Version: Ntrip/2.0\r\nServer: NTRIP SimulatedCaster/2.0\r\n"
               "Content-Type: gnss/sourcetable\r\nContent-Length: " + length + "\r\nConnection: close\r\n\r\n" + table;
    return "SOURCETABLE 200 OK\r\nServer: NTRIP SimulatedCaster/1.0\r\nContent-Type: text/plain\r\n"
           "Content-Length: " + length + "\r\n\r\n" + table;
}

} // namespace models
