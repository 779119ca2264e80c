#pragma once

#include <models/core/DeviceNode.h>
#include <models/core/Wire.h>

namespace models {
class Family;
}

namespace models::velmar {

// The rover section: six buttons, each putting the receiver into one rover
// mode through the write-only parameter `mode`.
class Rover : public DeviceNode
{
    Q_OBJECT
public:
    Rover(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void rtcm3() { choose(0); }
    Q_INVOKABLE void rtcm() { choose(1); }
    Q_INVOKABLE void cmr() { choose(2); }
    Q_INVOKABLE void compass() { choose(3); }
    Q_INVOKABLE void auto_() { choose(4); }
    Q_INVOKABLE void generic() { choose(5); }

signals:
    void validSet();
    void errorSet();
    void errorTimeout();

private:
    void choose(int mode);
};

// The antenna section: height, descriptor, setup id and serial number, each
// a member written in place; a refusal or a silence of any of them is the
// section's errorSet or errorTimeout.
class Antenna : public DeviceNode
{
    Q_OBJECT
public:
    Antenna(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

signals:
    void errorSet();
    void errorTimeout();
};

// The corrections a reference station sends over Bluetooth: one order of the
// RTCM 3 message set on the port BT2.
class Corrections : public DeviceNode
{
    Q_OBJECT
public:
    Corrections(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void sendRtcm3ToBt2();

signals:
    void valid();
    void error();
    void timeout();
};

// The messages section: a port, a period and a message set, sent together.
// The receiver's answer is the model's to report (texts of the `out` param).
class Messages : public DeviceNode
{
    Q_OBJECT
public:
    Messages(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void send();

private:
    Family *const family;
    const Wire form; // how the receiver joins an order's parts
};

// The battery section: its readings come as they are; `valid` and `error`
// follow the receiver's battery status (the reading `status`): "ok", or a
// code the data explains ("@explanations"), or an explanation of its own.
class Battery : public Node
{
    Q_OBJECT
public:
    Battery(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

private slots:
    void judge();

private:
    QJsonObject explanations;
    QString context;
};

} // namespace models::velmar
