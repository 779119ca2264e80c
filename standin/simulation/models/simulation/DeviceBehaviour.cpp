#include <models/simulation/DeviceBehaviour.h>
#include <models/simulation/velmar/SimulatedFiles.h>
#include <models/simulation/javad/SimulatedJavad.h>
#include <models/simulation/sino/SinoDevice.h>

namespace models {

// One place names the behaviour of every family that has one.
DeviceBehaviour *DeviceBehaviour::create(const QString &family, const QJsonObject &device, QObject *parent)
{
    if (family == QLatin1String("javad"))
        return new javad::SimulatedJavad(device, parent);
    if (family == QLatin1String("velmar"))
        return new velmar::SimulatedFiles(device, parent);
    if (family == QLatin1String("sino"))
        return new SinoDevice(parent);
    return nullptr;
}

} // namespace models
