#include <models/families/javad/Receiver.h>
#include <models/families/Action.h>

namespace models::javad {

Receiver::Receiver(const QJsonObject &json, QObject *parent, const QString &context) : Node(this, parent)
{
    fill(json, context);
    connect(Action::named(this, QStringLiteral("reset")), &Action::done, this, &Receiver::resetOccured);
}

QObject *Receiver::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Receiver(json, parent, context);
}

void Receiver::reset() { Action::named(this, QStringLiteral("reset"))->process(); }

} // namespace models::javad
