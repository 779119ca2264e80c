#include <models/families/velmar/FirmwareSource.h>
#include <models/link/PortRegistry.h>
#include <models/simulation/device/DeviceStore.h>
#include <models/simulation/Simulator.h>
#include <models/simulation/javad/SimulatedReceiver.h>
#include <models/simulation/velmar/FirmwareServer.h>
#include <models/simulation/velmar/SimulatedReceiver.h>
#include <models/simulation/velmarModem/SimulatedModem.h>

namespace models {

namespace {

// The simulation makes itself known as its library loads: a program or test
// linked with it lists the simulated devices among the serial ports and opens
// them as any port; one linked without it has the system's ports alone.
const bool simulationRegistered = [] {
    PortRegistry::add({[] {
                           QList<PortRegistry::Port> ports;
                           for (const QJsonObject &d : SimulatedDevices::all())
                               ports.append({d.value("port").toString(), d.value("manufacturer").toString(),
                                             d.value("serialNumber").toString(), SimulatedDevices::location(),
                                             SimulatedDevices::text(d.value("description"))});
                           return ports;
                       },
                       [](const QString &name) -> Link * {
                           const QJsonObject device = SimulatedDevices::device(name);
                           return device.isEmpty() ? nullptr : new SimulatedLink(device);
                       }});
    velmar::FirmwareSource::set(&velmar::FirmwareServer::image);
    DeviceStore::setBehaviour(QStringLiteral("velmar"), &velmar::SimulatedReceiver::answer);
    DeviceStore::setBehaviour(QStringLiteral("velmarModem"), &velmarModem::SimulatedModem::answer);
    DeviceStore::setListBehaviour(QStringLiteral("javad"), &javad::SimulatedReceiver::list);
    return true;
}();

} // namespace

} // namespace models
