#pragma once

#include <models/core/Node.h>

namespace models {
class Family;
} // namespace models

namespace models::velmarModem {

// The modem's terminal object (`receiver.velmarModem.terminal`): puts the modem
// into command mode with its escape sequence, which the modem takes only with
// silence behind it, so the family's own requests wait for the guard time.
class ModemTerminal : public Node
{
    Q_OBJECT
public:
    ModemTerminal(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void toCommandMode();

private:
    Family *const family;
    QByteArray escape;
    int guardMs;
};

} // namespace models::velmarModem
