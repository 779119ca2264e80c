#include <models/simulation/device/DeviceBehaviour.h>
#include <models/simulation/velmar/SimulatedFiles.h>
#include <models/simulation/javad/SimulatedJavad.h>
#include <models/simulation/sino/SinoDevice.h>

#include <QTimer>

namespace models {

// One place names the behaviour of every family that has one.
DeviceBehaviour *DeviceBehaviour::create(const QString &family, const QJsonObject &device, QObject *parent)
{
    if (family == QLatin1String("javad"))
        return new javad::SimulatedJavad(device, parent);
    if (family == QLatin1String("velmar"))
        return new velmar::SimulatedFiles(device, parent);
    if (family == QLatin1String("sino"))
        return new sino::SinoDevice(parent);
    return nullptr;
}

void DeviceBehaviour::reply(const QByteArray &bytes, int delayMs, bool thenRestart)
{
    QTimer::singleShot(delayMs, this, [this, bytes, thenRestart] {
        emit send(bytes);
        if (thenRestart)
            emit restartRequested();
    });
}

} // namespace models
