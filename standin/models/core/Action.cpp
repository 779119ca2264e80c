/*
 * Sends device commands and pairs each with the reply that ends it. `process()` checks and writes
 * a value, then queues it in `pending`; `take()` looks at the lines the family receives and
 * settles the oldest entry, while `expire()`, driven by the `watch` timer, fails entries past
 * their deadline. When the family ends, the queue is dropped without `done` or `failed`.
 */
#include <models/core/Action.h>
#include <models/core/Node.h>
#include <models/families/Device.h>
#include <models/families/Family.h>

#include <QJsonArray>

namespace models {

Action::Action(const QJsonObject &json, QObject *parent, const QString &context)
    : QObject(parent),
      family(Family::of(parent)),
      deviceKey(json.value(QStringLiteral("key")).toString()),
      required(json.value(QStringLiteral("required")).toBool())
{
    for (const QJsonValue &key : json.value(QStringLiteral("reread")).toArray())
        reread.append(key.toString());
    errorText = Node::build(json.value(QStringLiteral("errorText")), this, context).toString();
    clock.start();
    watch.setInterval(100);
    connect(&watch, &QTimer::timeout, this, &Action::expire);
    // Without a family around the parent nothing is connected, and `process()` returns false.
    if (family) {
        connect(family, &Family::lineReceived, this, &Action::take);
        connect(family, &Family::ended, this, [this] {
            pending.clear();
            watch.stop();
        });
    }
}

QObject *Action::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Action(json, parent, context);
}

bool Action::process(const QString &value)
{
    if (!family || !family->isLive() || deviceKey.isEmpty())
        return false;
    if (required && value.isEmpty())
        return false;
    const Protocol &protocol = family->device()->protocol();
    // One such character would break up the message on the wire. Unlike the checks above, which
    // return false silently, this one also reports through `fail()`.
    for (const QChar ch : value) {
        if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator
            || protocol.separators().contains(ch)) {
            fail(value, tr("it holds characters the device cannot take"));
            return false;
        }
    }
    family->write(protocol.format(Protocol::Set, deviceKey, value));
    // The deadline is on the action's own clock: sent at 5000 ms with a time-out of 2000, it falls
    // due at 7000 and is noticed on a later 100 ms tick.
    pending.append({value, clock.elapsed() + protocol.timeoutMs()});
    watch.start();
    return true;
}

void Action::take(const QString &line)
{
    if (pending.isEmpty())
        return;
    const Protocol::Message m = family->device()->protocol().parse(line);
    if (m.key != deviceKey || (m.kind != Protocol::Answer && m.kind != Protocol::Refusal))
        return;
    // Replies are matched by key alone, so order decides: with "a" and then "b" pending, the first
    // reply settles "a".
    const Pending first = pending.takeFirst();
    if (pending.isEmpty())
        watch.stop();
    if (m.kind == Protocol::Refusal) {
        fail(first.value, m.value);
        return;
    }
    for (const QString &key : std::as_const(reread))
        family->device()->read(key);
    emit done(first.value);
}

void Action::expire()
{
    const qint64 now = clock.elapsed();
    // The entry leaves the queue before `fail()` emits, so a handler that calls `process()` again
    // finds the queue consistent.
    while (!pending.isEmpty() && pending.constFirst().deadline <= now)
        fail(pending.takeFirst().value, tr("no answer"));
    if (pending.isEmpty())
        watch.stop();
}

void Action::fail(const QString &value, const QString &reason)
{
    if (family)
        family->error(errorText.isEmpty() ? tr("The device did not carry out \"%1\": %2.").arg(deviceKey, reason)
                      : errorText.contains(QLatin1String("%1")) ? errorText.arg(value)
                                                                : errorText);
    emit failed(value, reason);
}

} // namespace models
