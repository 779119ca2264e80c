#include <models/families/velmar/DeviceCommand.h>
#include <models/families/Device.h>
#include <models/families/Family.h>

namespace models::velmar {

KeyRequests::KeyRequests(Family *family, const QString &key) : QObject(family), family(family), deviceKey(key)
{
    setObjectName(QStringLiteral("requests:") + key);
    connect(family, &Family::lineReceived, this, &KeyRequests::take);
}

KeyRequests *KeyRequests::of(Family *family, const QString &key)
{
    const QString name = QStringLiteral("requests:") + key;
    if (auto *found = family->findChild<KeyRequests *>(name, Qt::FindDirectChildrenOnly))
        return found;
    return new KeyRequests(family, key);
}

void KeyRequests::append(DeviceCommand *command, quint64 id, const QString &value)
{
    requests.append({command, id, value});
}

void KeyRequests::remove(DeviceCommand *command, quint64 id)
{
    requests.removeIf([command, id](const Request &r) { return r.command == command && r.id == id; });
}

void KeyRequests::take(const QString &line)
{
    if (requests.isEmpty() || !family || !family->device())
        return;
    const Protocol::Message m = family->device()->protocol().parse(line);
    if (m.key != deviceKey || (m.kind != Protocol::Answer && m.kind != Protocol::Refusal))
        return;
    qsizetype at = 0;
    if (m.kind == Protocol::Answer) {
        const auto same = std::find_if(requests.cbegin(), requests.cend(), [&m](const Request &r) { return r.value == m.value; });
        if (same != requests.cend())
            at = same - requests.cbegin();
    }
    const Request request = requests.takeAt(at);
    if (request.command)
        request.command->answered(request.id, m.kind == Protocol::Answer ? DeviceCommand::Done : DeviceCommand::Refused,
                                  m.value);
}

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
        order = owner ? KeyRequests::of(owner, deviceKey) : nullptr;
        if (owner)
            connect(owner, &Family::ended, this, [this] { endAll(Ended); });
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
    if (!f || !f->isLive() || !f->device() || !order || !carriable(value))
        return false;
    const Protocol &protocol = f->device()->protocol();
    const quint64 id = ++nextId;
    pending.append({id, clock.elapsed() + protocol.timeoutMs(), std::move(callback)});
    order->append(this, id, value);
    if (!watch.isActive())
        watch.start(protocol.timeoutMs());
    f->write(protocol.format(Protocol::Set, deviceKey, value));
    return true;
}

void DeviceCommand::answered(quint64 id, Outcome outcome, const QString &reply)
{
    const auto it = std::find_if(pending.begin(), pending.end(), [id](const Pending &p) { return p.id == id; });
    if (it == pending.end())
        return;
    const Pending done = *it;
    pending.erase(it);
    if (pending.isEmpty())
        watch.stop();
    done.callback(outcome, reply);
}

void DeviceCommand::expire()
{
    const qint64 now = clock.elapsed();
    QList<Pending> expired;
    while (!pending.isEmpty() && pending.constFirst().deadline <= now)
        expired.append(pending.takeFirst());
    if (!pending.isEmpty())
        watch.start(int(std::max<qint64>(1, pending.constFirst().deadline - now)));
    for (const Pending &p : std::as_const(expired)) {
        if (order)
            order->remove(this, p.id);
        p.callback(Silent, QString());
    }
}

void DeviceCommand::endAll(Outcome outcome)
{
    watch.stop();
    const QList<Pending> all = std::exchange(pending, {});
    for (const Pending &p : all) {
        if (order)
            order->remove(this, p.id);
        p.callback(outcome, QString());
    }
}

} // namespace models::velmar
