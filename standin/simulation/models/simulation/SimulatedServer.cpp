/*
 * Puts a simulated device behind a TCP listener on the loopback address. Each accepted socket gets
 * a link of its own: bytes read from the socket are written to the link, and what the link emits
 * goes back to the socket. The port handed out is also kept under the device's family for later
 * lookup.
 */
#include <models/simulation/SimulatedServer.h>
#include <models/simulation/Simulator.h>
#include <models/core/Loopback.h>

#include <QTcpSocket>

namespace models {

SimulatedServer::SimulatedServer(QObject *parent) : QObject(parent) {}

quint16 SimulatedServer::serve(const QString &portName)
{
    const QJsonObject device = SimulatedDevices::device(portName);
    if (device.isEmpty())
        return 0;
    auto *server = new QTcpServer(this);
    if (!server->listen(QHostAddress::LocalHost)) {
        delete server;
        return 0;
    }
    connect(server, &QTcpServer::newConnection, this, [server, device] {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            // The socket is the link's parent, so deleting the socket after a disconnect takes the
            // link with it.
            auto *simulated = new SimulatedLink(device, socket);
            connect(socket, &QTcpSocket::readyRead, simulated, [socket, simulated] { simulated->write(socket->readAll()); });
            connect(simulated, &Link::received, socket, [socket](const QByteArray &bytes) { socket->write(bytes); });
            connect(socket, &QTcpSocket::disconnected, socket, [socket, simulated] {
                simulated->close();
                socket->deleteLater();
            });
            simulated->open();
        }
    });
    const quint16 shown = Loopback::show(server->serverPort(), quint16(5001 + SimulatedDevices::all().indexOf(device)));
    // A second device of the same family would replace this entry.
    servers.insert(device.value(QStringLiteral("family")).toString(), shown);
    return shown;
}

QVariantMap SimulatedServer::ports() const
{
    QVariantMap out;
    for (auto it = servers.cbegin(); it != servers.cend(); ++it)
        out.insert(it.key(), *it);
    return out;
}

} // namespace models
