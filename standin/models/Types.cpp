/*
 * Ties the type names used in the JSON page data to the static functions that construct the
 * matching objects. The shared types go to `Node` in one table, then four device families add
 * their own through `registerTypes()` in their namespaces.
 */
#include <models/Types.h>
#include <models/engine/Action.h>
#include <models/core/DeviceList.h>
#include <models/core/DeviceNode.h>
#include <models/core/MessageSet.h>
#include <models/gnss/NmeaMeasurements.h>
#include <models/core/Node.h>
#include <models/core/OnceNode.h>
#include <models/core/Param.h>
#include <models/engine/ResetSection.h>
#include <models/families/javad/Types.h>
#include <models/families/sino/Types.h>
#include <models/families/velmar/Types.h>
#include <models/families/velmarModem/Types.h>
#include <models/terminal/Scripts.h>
#include <models/gnss/SatelliteList.h>
#include <models/gnss/SatelliteSystems.h>
#include <models/position/DistToLast.h>
#include <models/position/ScatterPlot.h>
#include <models/core/KeptNode.h>
#include <models/terminal/Terminal.h>

namespace models {

void registerModelTypes()
{
    // Initialising a function-local static runs the lambda on the first call only, and C++ makes
    // another thread wait until it has finished, so further calls register nothing again.
    static const bool once = [] {
        Node::registerTypes({
            {"param", &Param::create},
            {"deviceList", &DeviceList::create},
            {"once", &OnceNode::create},
            {"action", &Action::create},
            {"resetSection", &ResetSection::create},
            {"scatterPlot", &position::ScatterPlot::create},
            {"distToLast", &position::DistToLast::create},
            {"satelliteList", &SatelliteList::create},
            {"satelliteSystems", &SatelliteSystems::create},
            {"deviceNode", &DeviceNode::create},
            {"nmeaMeas", &NmeaMeasurements::create},
            {"messageSet", [](const QJsonObject &json, QObject *parent, const QString &context) {
                 // Adapts `MessageSet::fromJson` to the signature the table expects; the cast
                 // gives the lambda the return type `QObject *`.
                 return static_cast<QObject *>(MessageSet::fromJson(json, parent, context));
             }},
            {"terminal", &Terminal::create},
            {"terminalConfig", &TerminalConfig::create},
            {"endLine", &EndLine::create},
            {"recent", &Recent::create},
            {"scripts", &Scripts::create},
            {"kept", &KeptNode::create},
        });
        javad::registerTypes();
        sino::registerTypes();
        velmar::registerTypes();
        velmarModem::registerTypes();
        // The value carries no meaning: it only gives the static something to be initialised with.
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace models
