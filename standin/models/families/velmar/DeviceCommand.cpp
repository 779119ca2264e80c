#include <models/families/velmar/DeviceCommand.h>
#include <models/families/Device.h>
#include <models/families/Family.h>

namespace models::velmar {

DeviceCommand::DeviceCommand(const QString &key, QObject *parent) : QObject(parent), deviceKey(key)
{
    clock.start();
    watch.setSingleShot(true);
    connect(&watch, &QTimer::timeout, this, &DeviceCommand::expire);
}

Family *DeviceCommand::family()
{
    // The tree may be adopted by another family object after it was built.
    Family *now = Family::of(this);
    if (now != owner) {
        if (owner)
            owner->disconnect(this);
        endAll(Ended);
        owner = now;
        if (owner) {
            connect(owner, &Family::lineReceived, this, &DeviceCommand::take);
            connect(owner, &Family::ended, this, [this] { endAll(Ended); });
        }
    }
    return owner;
}

bool DeviceCommand::carriable(const QString &value)
{
    return std::none_of(value.cbegin(), value.cend(), [](QChar ch) {
        return ch.category() == QChar::Other_Control || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
    });
}

bool DeviceCommand::send(const QString &value, Callback callback)
{
    Family *f = family();
    if (!f || !f->isLive() || !f->device() || !carriable(value))
        return false;
    const Protocol &protocol = f->device()->protocol();
    pending.append({clock.elapsed() + protocol.timeoutMs(), std::move(callback)});
    if (!watch.isActive())
        watch.start(protocol.timeoutMs());
    f->write(protocol.format(Protocol::Set, deviceKey, value));
    return true;
}

void DeviceCommand::take(const QString &line)
{
    if (pending.isEmpty() || !owner || !owner->device())
        return;
    const Protocol::Message m = owner->device()->protocol().parse(line);
    if (m.key != deviceKey || (m.kind != Protocol::Answer && m.kind != Protocol::Refusal))
        return;
    const Pending first = pending.takeFirst();
    if (pending.isEmpty())
        watch.stop();
    first.callback(m.kind == Protocol::Answer ? Done : Refused, m.value);
}

void DeviceCommand::expire()
{
    const qint64 now = clock.elapsed();
    QList<Pending> expired;
    while (!pending.isEmpty() && pending.constFirst().deadline <= now)
        expired.append(pending.takeFirst());
    if (!pending.isEmpty())
        watch.start(int(std::max<qint64>(1, pending.constFirst().deadline - now)));
    for (const Pending &p : std::as_const(expired))
        p.callback(Silent, QString());
}

void DeviceCommand::endAll(Outcome outcome)
{
    watch.stop();
    const QList<Pending> all = std::exchange(pending, {});
    for (const Pending &p : all)
        p.callback(outcome, QString());
}

} // namespace models::velmar
