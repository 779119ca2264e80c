#include <models/families/Types.h>
#include <models/core/DeviceList.h>
#include <models/core/Node.h>
#include <models/core/Param.h>
#include <models/families/NtripSourceTable.h>
#include <models/families/javad/AccessPoint.h>
#include <models/families/javad/TcpClientMode.h>
#include <models/gnss/SatelliteList.h>
#include <models/gnss/SatelliteSystems.h>

namespace models {

void registerModelTypes()
{
    static const bool once = [] {
        Node::registerType(QStringLiteral("param"), &Param::create);
        Node::registerType(QStringLiteral("deviceList"), &DeviceList::create);
        Node::registerType(QStringLiteral("ntripSourceTable"), &NtripSourceTable::create);
        Node::registerType(QStringLiteral("javadTcpClientMode"), &javad::TcpClientMode::create);
        Node::registerType(QStringLiteral("javadAccessPoint"), &javad::AccessPoint::create);
        Node::registerType(QStringLiteral("satelliteList"), &SatelliteList::create);
        Node::registerType(QStringLiteral("satelliteSystems"), &SatelliteSystems::create);
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace models
