/*
 * Turns a family name into a new behaviour object that is handed `parent`; here only "velmar" has
 * one, and other names give null.
 */
#include <models/simulation/DeviceBehaviour.h>
#include <models/families/velmar/SimulatedFiles.h>

namespace models {

DeviceBehaviour *DeviceBehaviour::create(const QString &family, const QJsonObject &device, QObject *parent)
{
    if (family == QLatin1String("velmar"))
        return new velmar::SimulatedFiles(device, parent);
    return nullptr;
}

} // namespace models
