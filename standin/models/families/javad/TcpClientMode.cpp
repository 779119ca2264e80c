/*
 * Builds the mode's node from data and triggers its `command` parameter on request.
 */
#include <models/families/javad/TcpClientMode.h>
#include <models/core/Param.h>

namespace models::javad {

QObject *TcpClientMode::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    auto *mode = new TcpClientMode(parent);
    mode->fill(json, context);
    return mode;
}

void TcpClientMode::reconnect()
{
    // If `command` is missing or is no Param, nothing is written.
    if (auto *command = qobject_cast<Param *>(value(QStringLiteral("command")).value<QObject *>()))
        command->write(true);
}

} // namespace models::javad
