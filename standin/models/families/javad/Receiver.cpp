#include <models/families/javad/Receiver.h>
#include <models/core/Param.h>

namespace models::javad {

Receiver::Receiver(const QJsonObject &json, QObject *parent, const QString &context) : Node(this, parent)
{
    QJsonObject members = json;
    members.remove(QStringLiteral("reset"));
    fill(members, context);
    // The command is the model's own, not a member a page binds to.
    command = new Param(json.value(QStringLiteral("reset")).toObject(), this, context);
    connect(command, &Param::accepted, this, &Receiver::resetOccured);
}

QObject *Receiver::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Receiver(json, parent, context);
}

void Receiver::reset()
{
    command->write(QStringLiteral("1"));
}

} // namespace models::javad
