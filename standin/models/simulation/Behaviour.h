#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

namespace models {

// What a simulated device of one family does beyond answering its store of
// values: commands that change more than one value (an output table, a port's
// modes, a base position), and the shape of what it streams.
class DeviceBehaviour
{
public:
    virtual ~DeviceBehaviour() = default;

    // The family's behaviour for the simulated device `device` (an entry of
    // simulated.json), or null for a family that needs none.
    static std::unique_ptr<DeviceBehaviour> forDevice(const QJsonObject &device);

    // The reply to one received line when it is this behaviour's to give; an
    // empty reply stays unanswered; nothing leaves the line to the store.
    virtual std::optional<QByteArray> answer(const QString &line, qint64 msecsSinceEpochUtc) = 0;
    // One epoch of the device's stream as this device sends it.
    virtual QByteArray stream(const QByteArray &epoch, qint64 msecsSinceEpochUtc) { return epoch; }
};

} // namespace models
