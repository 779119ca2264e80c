#pragma once

#include <models/simulation/device/DeviceBehaviour.h>

#include <QJsonObject>

#include <memory>

namespace models::velmar {

class FileStore;

// The simulated Velmar receiver beyond its store of values: the files on its
// drive (listed up to a cap, removed one by one), the file it records while
// its default message set runs, and its restarts, which drop the link. The
// files belong to the receiver, not to one connection: a connection made
// after a restart finds them again.
class SimulatedFiles : public DeviceBehaviour
{
    Q_OBJECT
public:
    SimulatedFiles(const QJsonObject &device, QObject *parent);

    bool take(const QString &line, DeviceStore &store) override;

    // Forgets what every simulated receiver recorded (tests start afresh).
    static void resetAll();

private:

    std::shared_ptr<FileStore> files;
};

} // namespace models::velmar
