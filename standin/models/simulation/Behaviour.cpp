/*
 * Chooses a behaviour object by comparing the entry's "family" text exactly, case included; a
 * missing or non-string family reads as empty and gives null.
 */
#include <models/simulation/Behaviour.h>
#include <models/simulation/sino/SinoDevice.h>

namespace models {

std::unique_ptr<DeviceBehaviour> DeviceBehaviour::forDevice(const QJsonObject &device)
{
    const QString family = device.value(QStringLiteral("family")).toString();
    if (family == QLatin1String("sino"))
        return std::make_unique<SinoDevice>();
    return nullptr;
}

} // namespace models
