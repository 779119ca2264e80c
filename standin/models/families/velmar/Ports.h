#pragma once

#include <models/core/DeviceList.h>

namespace models {
class Param;
}

namespace models::velmar {

// The messages the receiver outputs, port by port (roles `id`, `port`,
// `message`, `period`, `switched`; the rows of a port come together), with the
// two switch-offs of the ports panel. The receiver decides which messages may
// be switched off (`switched`); the list is read again once it has switched
// something off.
class Ports : public DeviceList
{
    Q_OBJECT
public:
    Ports(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void turnOffMsg(int row);
    Q_INVOKABLE void turnOffPort(const QString &port);
    // Whether the port has a message that can be switched off.
    Q_INVOKABLE bool switched(const QString &port) const;

private:
    Param *command(const QJsonObject &json, const QString &member, const QString &context);

    Param *offMessage;
    Param *offPort;
};

} // namespace models::velmar
