#pragma once

#include <models/engine/Protocol.h>
#include <models/simulation/device/DeviceBehaviour.h>

#include <QJsonObject>
#include <QList>
#include <optional>
#include <QStringList>

namespace models::sino {

// The simulated Sino receiver: it streams what its output table asks for on
// the port the link is on (a message turned off stops in the stream), keeps
// its ports' modes and a base position, and, as the real receivers do, adds
// RTCM 1033 by itself a few seconds after a station message (1005, 1006) is
// turned on. The table, ports and position start from data/sino/device.json.
class SimulatedReceiver : public DeviceBehaviour
{
    Q_OBJECT
public:
    explicit SimulatedReceiver(QObject *parent = nullptr);
    SimulatedReceiver(const Protocol &protocol, const QJsonObject &device, QObject *parent = nullptr);

    bool take(const QString &line, DeviceStore &store) override;
    QByteArray stream(const QByteArray &epoch, qint64 msecsSinceEpochUtc) override;
    // The reply to a line of the protocol that is this device's own; an empty
    // one stays unanswered; nothing leaves the line to the store.
    std::optional<QByteArray> answer(const QString &line, qint64 msecsSinceEpochUtc);

    struct Output
    {
        QString port;
        QString name;
        QString type;
        QString trigger;
        QString period;
        QString offset;
    };
    QList<Output> outputs() const { return table; }

private:
    QByteArray reply(Protocol::Kind kind, const QString &key, const QString &value) const;
    QByteArray turnOn(const QString &key, const QString &value, qint64 now);
    QByteArray turnOff(const QString &key, const QString &value);
    QByteArray setPort(const QString &key, const QString &value);
    QByteArray setPosition(const QString &key, const QString &value);
    int portRow(const QString &name) const;
    int outputRow(const QString &port, const QString &name) const;
    static QString typeOf(const QString &name);
    QString position() const;

    Protocol proto;
    QString ownPort;
    QList<Output> table;
    QList<QStringList> ports; // name, rx, tx, response
    QStringList rxModes, txModes, responses;
    QString turnedOff;
    double baseLat = 0, baseLon = 0, baseHgt = 0;
    bool refAuto = false;
    // The receiver's current position, as its own GGA says.
    double lat = 0, lon = 0, alt = 0;
    bool haveFix = false;
    qint64 autoAfterMs = 4000;
    struct Pending
    {
        qint64 due;
        Output output;
    };
    QList<Pending> automatic;
};

} // namespace models::sino
