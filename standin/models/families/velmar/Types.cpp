#include <models/families/velmar/Types.h>
#include <models/families/velmar/FileModels.h>
#include <models/families/velmar/Ports.h>
#include <models/families/velmar/Sections.h>
#include <models/families/velmar/Station.h>
#include <models/families/velmar/ToolModels.h>
#include <models/core/Node.h>

namespace models::velmar {

void registerTypes()
{
    Node::registerType(QStringLiteral("velmarPorts"), &Ports::create);
    Node::registerType(QStringLiteral("velmarMessages"), &Messages::create);
    Node::registerType(QStringLiteral("velmarRover"), &Rover::create);
    Node::registerType(QStringLiteral("velmarAntenna"), &Antenna::create);
    Node::registerType(QStringLiteral("velmarCorrections"), &Corrections::create);
    Node::registerType(QStringLiteral("velmarBattery"), &Battery::create);
    Node::registerType(QStringLiteral("velmarStationPosition"), &StationPosition::create);
    Node::registerType(QStringLiteral("velmarCoordinate"), &Coordinate::create);
    Node::registerType(QStringLiteral("velmarFileList"), &FileList::create);
    Node::registerType(QStringLiteral("velmarRemoveFiles"), &RemoveFiles::create);
    Node::registerType(QStringLiteral("velmarRecording"), &Recording::create);
    Node::registerType(QStringLiteral("velmarFwLoader"), &FwLoader::create);
}

} // namespace models::velmar
