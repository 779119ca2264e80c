#include <models/Types.h>
#include <models/families/Action.h>
#include <models/core/DeviceList.h>
#include <models/core/DeviceNode.h>
#include <models/core/MessageSet.h>
#include <models/gnss/NmeaMeasurements.h>
#include <models/core/Node.h>
#include <models/core/OnceNode.h>
#include <models/core/Param.h>
#include <models/families/sino/Types.h>
#include <models/families/javad/LogDownload.h>
#include <models/families/javad/RecordList.h>
#include <models/families/ResetSection.h>
#include <models/families/ModemTerminal.h>
#include <models/families/NtripSourceTable.h>
#include <models/terminal/Scripts.h>
#include <models/families/javad/AccessPoint.h>
#include <models/families/javad/BasePosition.h>
#include <models/families/javad/Receiver.h>
#include <models/families/javad/TcpClientMode.h>
#include <models/families/velmar/Types.h>
#include <models/families/velmarModem/Types.h>
#include <models/gnss/SatelliteList.h>
#include <models/gnss/SatelliteSystems.h>
#include <models/position/DistToLast.h>
#include <models/position/ScatterPlot.h>
#include <models/core/KeptNode.h>
#include <models/terminal/Terminal.h>

namespace models {

void registerModelTypes()
{
    static const bool once = [] {
        Node::registerType(QStringLiteral("param"), &Param::create);
        Node::registerType(QStringLiteral("deviceList"), &DeviceList::create);
        Node::registerType(QStringLiteral("once"), &OnceNode::create);
        registerSinoTypes();
        Node::registerType(QStringLiteral("action"), &Action::create);
        Node::registerType(QStringLiteral("javadDownload"), &javad::LogDownload::create);
        Node::registerType(QStringLiteral("javadRecords"), &javad::RecordList::create);
        Node::registerType(QStringLiteral("resetSection"), &ResetSection::create);
        Node::registerType(QStringLiteral("ntripSourceTable"), &NtripSourceTable::create);
        Node::registerType(QStringLiteral("javadTcpClientMode"), &javad::TcpClientMode::create);
        Node::registerType(QStringLiteral("javadAccessPoint"), &javad::AccessPoint::create);
        Node::registerType(QStringLiteral("javadReceiver"), &javad::Receiver::create);
        Node::registerType(QStringLiteral("javadBasePoint"),
                           &receiver::javad::params::survey::base::position::Point::create);
        Node::registerType(QStringLiteral("scatterPlot"), &position::ScatterPlot::create);
        Node::registerType(QStringLiteral("distToLast"), &position::DistToLast::create);
        Node::registerType(QStringLiteral("satelliteList"), &SatelliteList::create);
        Node::registerType(QStringLiteral("satelliteSystems"), &SatelliteSystems::create);
        Node::registerType(QStringLiteral("deviceNode"), &DeviceNode::create);
        Node::registerType(QStringLiteral("nmeaMeas"), &NmeaMeasurements::create);
        Node::registerType(QStringLiteral("messageSet"), [](const QJsonObject &json, QObject *parent, const QString &context) {
            return static_cast<QObject *>(MessageSet::fromJson(json, parent, context));
        });
        velmar::registerTypes();
        velmarModem::registerTypes();
        Node::registerType(QStringLiteral("terminal"), &Terminal::create);
        Node::registerType(QStringLiteral("terminalConfig"), &TerminalConfig::create);
        Node::registerType(QStringLiteral("endLine"), &EndLine::create);
        Node::registerType(QStringLiteral("recent"), &Recent::create);
        Node::registerType(QStringLiteral("scripts"), &Scripts::create);
        Node::registerType(QStringLiteral("modemTerminal"), &ModemTerminal::create);
        Node::registerType(QStringLiteral("kept"), &KeptNode::create);
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace models
