/*
 * Fills the receiver's node from data and forwards its `reset` action and that action's
 * completion.
 */
#include <models/families/javad/Receiver.h>
#include <models/engine/Action.h>

namespace models::javad {

// The comma operator makes fill() run first, so the action is looked up after the data is in.
Receiver::Receiver(const QJsonObject &json, QObject *parent, const QString &context)
    : Node(this, parent), resetCommand((fill(json, context), Action::named(this, QStringLiteral("reset"))))
{
    connect(resetCommand, &Action::done, this, &Receiver::resetOccured);
}

QObject *Receiver::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Receiver(json, parent, context);
}

void Receiver::reset() { resetCommand->process(); }

} // namespace models::javad
