/*
 * Maps the type names that model data can ask for to the functions that build the matching C++
 * objects.
 */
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
    // The names are plain strings, so a misspelt one still compiles. Each function has to fit the
    // same factory signature, as ReceiverFwLoader::create does with its JSON, parent and context.
    Node::registerTypes({
        {"velmarPorts", &Ports::create},
        {"velmarMessages", &Messages::create},
        {"velmarRover", &Rover::create},
        {"velmarAntenna", &Antenna::create},
        {"velmarCorrections", &Corrections::create},
        {"velmarBattery", &Battery::create},
        {"velmarStationPosition", &StationPosition::create},
        {"velmarCoordinate", &Coordinate::create},
        {"velmarFileList", &FileList::create},
        {"velmarRemoveFiles", &RemoveFiles::create},
        {"velmarRecording", &Recording::create},
        {"velmarFwLoader", &ReceiverFwLoader::create},
    });
}

} // namespace models::velmar
