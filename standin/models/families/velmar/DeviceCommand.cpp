/*
 * Sends values under one fixed key through the family's device and can tell beforehand whether a
 * value fits the line.
 */
#include <models/families/velmar/DeviceCommand.h>
#include <models/engine/Family.h>

namespace models::velmar {

bool DeviceCommand::carries(const QString &value) const
{
    // Without a family, a default Wire judges the value.
    return owner ? owner->device()->carries(value, Device::WholeLine) : Wire().carries(value, Wire::LineRest);
}

bool DeviceCommand::send(const QString &value, Callback callback)
{
    Family *f = family();
    return f && f->device()
        && f->device()->command(deviceKey, value, this, std::move(callback), Device::MatchValue | Device::WholeLine);
}

} // namespace models::velmar
