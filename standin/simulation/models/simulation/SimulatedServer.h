#pragma once

#include <QHash>
#include <QJsonObject>
#include <QTcpServer>

namespace models {

// The simulated devices behind loopback TCP ports, so that they can be reached
// over a network link exactly as a device server on the network would be: each
// client gets a device of its own, speaking as the serial one does.
class SimulatedServer : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedServer(QObject *parent = nullptr);

    // Serves the simulated device of `portName` (e.g. "SIM-VELMAR") on a free
    // port of 127.0.0.1; 0 when there is no such device or no port. The port
    // as shown: with a fixed clock 5001 for the first device of the list,
    // 5002 for the second and so on (Loopback.h).
    quint16 serve(const QString &portName);
    // The ports by family name ("velmar": 40123, ...), for every device served.
    QVariantMap ports() const;

private:
    QHash<QString, quint16> servers; // family -> port as shown
};

} // namespace models
