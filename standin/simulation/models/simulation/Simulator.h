#pragma once

#include <models/link/Link.h>
#include <models/simulation/device/DeviceBehaviour.h>
#include <models/simulation/device/DeviceStore.h>
#include <models/simulation/device/NmeaWriter.h>

#include <QElapsedTimer>

#include <memory>
#include <optional>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>

class QTimer;

namespace models {

class SimulatedCaster;

// The simulated devices of data/simulated.json.
namespace SimulatedDevices {

QList<QJsonObject> all();
bool isSimulated(const QString &portName);
QJsonObject device(const QString &portName);
// Where the simulated ports are, as the port details show it.
QString location();
// A "tr:" text of the data, in the current language.
QString text(const QJsonValue &value);
// A device that restarts is away for a while: its port cannot be opened.
void setDown(const QString &portName, int milliseconds);
bool isDown(const QString &portName);

} // namespace SimulatedDevices

namespace Nmea = gnss::Nmea;

// A simulated device behind a serial port: a receiver streams NMEA 0183 (GGA,
// RMC, GSA, GSV with the signal ids of NMEA 4.10) once a second (once, on a
// fixed clock, which stands still: Clock.h) under a slowly moving sky, above
// the elevation mask its store holds; every device answers its
// family's line protocol from a store of values (DeviceStore) and the plain
// commands its data lists. It runs on timers in the I/O thread like any link.
class SimulatedLink : public Link
{
    Q_OBJECT
public:
    explicit SimulatedLink(const QJsonObject &device, QObject *parent = nullptr);
    ~SimulatedLink() override;
    void open() override;
    void write(const QByteArray &bytes) override;
    void close() override;

    // Answers the protocol from this store instead of the family's own.
    void setStore(std::unique_ptr<DeviceStore> replacement) { store = std::move(replacement); }

    // One epoch's sentences at `secs` seconds of the day (for tests of the stream).
    QByteArray epoch(qint64 msecsSinceEpochUtc);

    // How the device fails, from its data: `fault` {"after": pattern,
    // "count": n, "then": "close" | "silent"} drops the link, or stops
    // answering while the link stays up, on the n-th received line that
    // matches; `garbage` {"seed": n} puts random bytes and malformed lines of
    // every family's protocol in front of each answer and epoch.

private:
    struct Satellite
    {
        QByteArray talker;
        int prn;
        double elMax;   // degrees
        double phase;   // radians
        double az0;     // degrees
        double azRate;  // degrees per second
    };
    struct Sky { int inView = 0; int used = 0; };

    void start();
    void restart();
    void trip();
    void emitAnswer(const QByteArray &bytes);
    QByteArray garbage();
    void startCaster();
    void tick();
    void takeCommand();
    QByteArray reply(const QString &command);
    QString fill(QString text, const QString &command) const;
    Sky skyAt(double t, QList<QList<int>> *gsv = nullptr) const;
    int elevationMask() const;
    int fixQuality() const;

    QJsonObject device;
    std::unique_ptr<DeviceStore> store;
    DeviceBehaviour *behaviour;
    SimulatedCaster *caster = nullptr;
    bool receiver;
    QTimer *epochTimer;
    QTimer *commandGap;
    QByteArray commandBuffer;
    QList<Satellite> satellites;
    QHash<QByteArray, QList<QByteArray>> signals_; // talker -> NMEA 4.10 signal ids
    QRandomGenerator random;
    double lat0, lon0, alt0;
    double lat, lon, alt;
    bool running = false;
    std::optional<qint64> lastEpochAt; // on the clock, since it last started
    bool silent = false;
    QRegularExpression faultAfter;
    int faultCount = 0;
    QRandomGenerator noise;
    bool noisy = false;
};

} // namespace models
