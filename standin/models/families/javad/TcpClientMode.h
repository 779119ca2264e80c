#pragma once

#include <models/core/Node.h>

namespace models::javad {

// The mode of a Javad receiver's TCP client: the choice `param`, `off` (data
// derived from the choice) and `reconnect()`, which sends the data's `command`
// to the receiver; the command's data names the readings it changes.
class TcpClientMode : public Node
{
    Q_OBJECT
public:
    TcpClientMode(QObject *parent) : Node(this, parent) {}
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void reconnect();
};

} // namespace models::javad
