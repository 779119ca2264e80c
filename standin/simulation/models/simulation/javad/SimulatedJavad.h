#pragma once

#include <models/simulation/device/DeviceBehaviour.h>

#include <QJsonObject>

#include <memory>

namespace models::javad {

class Recorder;

// The simulated Javad receiver beyond its store: its recording and log files
// (through the receiver's shared Recorder), removing files, stopping slots,
// sending a file in blocks, and the reset that keeps the settings.
class SimulatedJavad : public DeviceBehaviour
{
    Q_OBJECT
public:
    SimulatedJavad(const QJsonObject &device, QObject *parent);

    bool take(const QString &line, DeviceStore &store) override;

private:
    std::shared_ptr<Recorder> recorderFor(DeviceStore &store);

    QJsonObject device;
    std::shared_ptr<Recorder> recorder;
};

} // namespace models::javad
