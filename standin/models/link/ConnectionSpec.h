#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace models {

// Everything needed to open one connection. Passwords live here only in memory:
// toJson() leaves them out, and the texts shown never contain them.
struct ConnectionSpec
{
    enum Kind { None, Serial, Network, Bluetooth, Custom };
    enum ProxyType { Socks5, Http };

    Kind kind = None;

    // Serial port (real or simulated).
    QString portName;
    int baudRate = 115200;
    int dataBits = 8;
    int parity = 0;      // QSerialPort::Parity
    int stopBits = 1;    // QSerialPort::StopBits
    int flowControl = 0; // QSerialPort::FlowControl

    // Network.
    QString host;
    int port = 0;
    QString login;
    QString password;
    bool proxyEnabled = false;
    int proxyType = Socks5;
    QString proxyHost;
    int proxyPort = 0;
    QString proxyLogin;
    QString proxyPassword;

    // Bluetooth.
    QString btAddress;
    QString btName;

    // A connection opened from C++ (benchmarks, tests): only its label is known.
    QString customLabel;

    bool isValid() const;
    QJsonObject toJson() const;
    static ConnectionSpec fromJson(const QJsonObject &json);

    // Same device and parameters, passwords aside.
    bool sameTarget(const ConnectionSpec &other) const;

    QString typeText() const;  // "Serial port", "Network", "Bluetooth"
    QString text() const;      // the parameters, for the last-connection panel and the recent list
    QString shortText() const; // what the connect button names

    // Keys under which the passwords are kept, by target and login.
    QString networkSecretKey() const;
    QString proxySecretKey() const;
};

} // namespace models

Q_DECLARE_METATYPE(models::ConnectionSpec)
