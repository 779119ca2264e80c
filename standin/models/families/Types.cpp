/*
 * Ties the type names used in data to the functions that create the matching objects, so that Node
 * can build them from JSON. It has to run before data naming one of these types is built.
 */
#include <models/families/Types.h>
#include <models/core/DeviceList.h>
#include <models/core/Node.h>
#include <models/core/Param.h>
#include <models/families/velmar/FileModels.h>
#include <models/families/velmar/ToolModels.h>
#include <models/gnss/SatelliteList.h>
#include <models/gnss/SatelliteSystems.h>

namespace models {

void registerModelTypes()
{
    // The initialiser of a local static runs once, even with several threads calling, so repeated
    // calls register nothing twice.
    static const bool once = [] {
        Node::registerType(QStringLiteral("param"), &Param::create);
        Node::registerType(QStringLiteral("deviceList"), &DeviceList::create);
        Node::registerType(QStringLiteral("satelliteList"), &SatelliteList::create);
        Node::registerType(QStringLiteral("satelliteSystems"), &SatelliteSystems::create);
        Node::registerType(QStringLiteral("velmarFileList"), &velmar::FileList::create);
        Node::registerType(QStringLiteral("velmarRemoveFile"), &velmar::RemoveFile::create);
        Node::registerType(QStringLiteral("velmarRemoveAll"), &velmar::RemoveAll::create);
        Node::registerType(QStringLiteral("velmarRecording"), &velmar::Recording::create);
        Node::registerType(QStringLiteral("velmarReset"), &velmar::ResetSection::create);
        Node::registerType(QStringLiteral("velmarFwLoader"), &velmar::FwLoader::create);
        return true;
    }();
    // The variable exists only for its initialiser; this keeps the compiler from warning about it.
    Q_UNUSED(once)
}

} // namespace models
