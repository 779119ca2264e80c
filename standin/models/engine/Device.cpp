#include <models/engine/Device.h>
#include <models/engine/Family.h>
#include <models/engine/FileReader.h>
#include <models/core/DeviceList.h>
#include <models/core/Param.h>

#include <QLoggingCategory>

namespace models {

Q_LOGGING_CATEGORY(lcDevice, "velmar.device")

Device::Device(Family *family, const Protocol &protocol)
    : QObject(family), family(family), proto(protocol), reader(std::make_unique<FileReader>(this, family))
{
    clock.setInterval(50);
    connect(&clock, &QTimer::timeout, this, &Device::tick);
    elapsed.start();
}

Device::~Device() = default;

void Device::takeData(const QByteArray &bytes)
{
    reader->takeData(bytes);
}

void Device::bind(Node *root)
{
    QStringList keys;
    collect(root, &keys, {});
}

// Walks the tree once: every object learns which keys lie below it, so that
// an update() of a page or section reads exactly what it shows, and which
// views above it show it, so that a poll asks only for what is seen.
void Device::collect(QObject *object, QStringList *keysBelow, const Views &above)
{
    auto *node = qobject_cast<Node *>(object);
    // A section with an activity of its own is shown by its own view alone.
    Views views = node && node->hasOwnActivity() ? Views{} : above;
    if (node)
        views.nodes.append(node);
    else if (auto *list = qobject_cast<DeviceList *>(object))
        views.lists.append(list);
    viewsOf.insert(object, views);
    QStringList own;
    if (auto *param = qobject_cast<Param *>(object)) {
        if (!param->key().isEmpty()) {
            params[param->key()].append(param);
            const bool readable = !param->isSecret() && !param->isWriteOnly();
            if (readable)
                own.append(param->key());
            if (param->pollMs() > 0 && readable)
                pollables.append({param->key(), param, param->pollMs()});
            if (!param->isDeferred())
                connect(param, &Param::writeRequested, this,
                        [this, param](const QString &wire) { write(param, wire); });
            connect(param, &Param::refused, family, &Family::error);
        }
    } else if (auto *list = qobject_cast<DeviceList *>(object)) {
        if (!list->key().isEmpty()) {
            lists.insert(list->key(), list);
            own.append(list->key());
            if (list->pollMs() > 0)
                pollables.append({list->key(), list, list->pollMs()});
            connect(list, &DeviceList::activated, this, [this, list] { read(list->key()); });
        }
    }
    if (node) {
        for (auto it = node->readings().cbegin(); it != node->readings().cend(); ++it) {
            const QString key = it->value(QStringLiteral("key")).toString();
            readings[key].append({node, it.key(), node->value(it.key())});
            own.append(key);
            if (const int poll = it->value(QStringLiteral("poll")).toInt(); poll > 0)
                pollables.append({key, node, poll});
        }
        connect(node, &Node::activated, this, [this, node] { readBelow(node); });
    }
    for (QObject *child : object->children()) {
        // A section with an activity of its own is not read with its parent.
        const auto *section = qobject_cast<const Node *>(child);
        QStringList apart;
        collect(child, section && section->hasOwnActivity() ? &apart : &own, views);
    }
    own.removeDuplicates();
    keysUnder.insert(object, own);
    keysBelow->append(own);
}

void Device::readBelow(QObject *object)
{
    if (!live)
        return;
    for (const QString &key : keysUnder.value(object))
        read(key);
}

void Device::read(const QString &key)
{
    if (!live || pending.contains(key) || !proto.wire().carries(key, Wire::Key))
        return;
    send(lists.contains(key) ? Protocol::List : Protocol::Query, key);
    pending[key].append({Wait::Read, elapsed.elapsed() + proto.timeoutMs()});
}

void Device::write(Param *param, const QString &wire)
{
    if (!live || !proto.wire().carries(param->key(), Wire::Key))
        return; // nothing to tell: the value is the data's again when a device connects
    // Key only: values, secrets among them, never reach the log.
    qCDebug(lcDevice) << family->name() << "set" << param->key();
    send(Protocol::Set, param->key(), wire);
    pending[param->key()].append({Wait::Write, elapsed.elapsed() + proto.timeoutMs()});
}

bool Device::carries(const QString &value, Options options) const
{
    return proto.wire().carries(value, options.testFlag(WholeLine) ? Wire::LineRest : Wire::Value);
}

bool Device::command(const QString &key, const QString &value, QObject *context, Reply reply, Options options)
{
    if (!live || !proto.wire().carries(key, Wire::Key) || !carries(value, options))
        return false;
    pending[key].append({Wait::Command, elapsed.elapsed() + proto.timeoutMs(), value, std::move(reply), context,
                         options.testFlag(MatchValue)});
    send(Protocol::Set, key, value);
    return true;
}

bool Device::ask(const QString &key, QObject *context, Reply reply)
{
    if (!live || !proto.wire().carries(key, Wire::Key))
        return false;
    send(Protocol::Query, key);
    pending[key].append({Wait::Read, elapsed.elapsed() + proto.timeoutMs(), {}, std::move(reply), context});
    return true;
}

Device::Reply Device::reply(Family *family, Ends ends)
{
    return [family = QPointer<Family>(family), ends = std::move(ends)](Outcome outcome, const QString &text) {
        const auto report = [&family](const QString &line) {
            if (family && !line.isEmpty())
                family->error(line);
        };
        switch (outcome) {
        case Done:
            if (ends.done)
                ends.done(text);
            break;
        case Refused:
            report(ends.refusedText.isEmpty() ? QString() : ends.refusedText.arg(text));
            if (ends.refused)
                ends.refused(text);
            break;
        case Silent:
            report(ends.silentText);
            if (ends.silent)
                ends.silent();
            break;
        case Ended:
            if (ends.ended)
                ends.ended();
            return;
        }
        if (ends.settled)
            ends.settled();
    };
}

bool Device::sendBlock(const QString &key, const QString &value, const QString &answer, QObject *context, Reply reply)
{
    if (!command(key, value, context, std::move(reply)))
        return false;
    pending[key].last().answer = answer;
    return true;
}

bool Device::requestBlock(const QString &key, const QByteArray &request, QObject *context, Reply reply)
{
    if (!live)
        return false;
    pending[key].append({Wait::Command, elapsed.elapsed() + proto.timeoutMs(), {}, std::move(reply), context});
    family->write(request);
    return true;
}

void Device::progress(const QString &key)
{
    const qint64 deadline = elapsed.elapsed() + proto.timeoutMs();
    if (const auto it = pending.find(key); it != pending.end())
        for (Pending &block : *it)
            block.deadline = deadline;
}

void Device::endBlock(const QString &key, Outcome outcome, const QString &text)
{
    if (pending.contains(key))
        end(next(key), outcome, text);
}

void Device::settle()
{
    for (const auto &[request, outcome, text] : std::exchange(ending, {}))
        end(request, outcome, text);
}

void Device::end(const Pending &request, Outcome outcome, const QString &text)
{
    if (request.reply && request.context)
        request.reply(outcome, text);
}

void Device::send(Protocol::Kind kind, const QString &key, const QString &value)
{
    family->write(proto.format(kind, key, value));
}

void Device::start()
{
    live = true;
    const qint64 now = elapsed.elapsed();
    for (Pollable &p : pollables)
        p.due = now;
    clock.start();
}

void Device::stop()
{
    live = false;
    clock.stop();
    reader->stop();
    const QHash<QString, QList<Pending>> cut = std::exchange(pending, {});
    incomingRows.clear();
    for (const QList<Param *> &list : std::as_const(params))
        for (Param *param : list)
            param->clear();
    for (const QList<Reading> &list : std::as_const(readings))
        for (const Reading &r : list)
            if (r.owner)
                r.owner->setReading(r.member, r.initial);
    for (DeviceList *list : std::as_const(lists)) {
        list->clear();
        list->resetActivity();
    }
    settle(); // what the device answered before the end still counts
    for (const QList<Pending> &requests : cut)
        for (const Pending &request : requests)
            end(request, Ended, {});
}

void Device::take(const QString &line)
{
    if (reader->take(line))
        return;
    const Protocol::Message m = proto.parse(line);
    switch (m.kind) {
    case Protocol::Answer: {
        // Only a block's own acknowledgement ends it: a late one of an earlier try ends nothing.
        if (const auto it = pending.constFind(m.key); it != pending.cend() && std::none_of(it->cbegin(), it->cend(), [&m](const Pending &p) {
                return p.answer.isEmpty() || p.answer == m.value;
            }))
            break;
        const Pending answered = pending.contains(m.key) ? next(m.key, &m.value) : Pending{Wait::Read, 0};
        const bool confirmsWrite = answered.what == Wait::Write;
        // An answer to an earlier request while a write is still on its way
        // is the device's value so far, not what the view should show.
        const QList<Pending> waiting = pending.value(m.key);
        const bool writing = std::any_of(waiting.cbegin(), waiting.cend(),
                                         [](const Pending &p) { return p.what == Wait::Write; });
        const QList<Param *> showing = params.value(m.key);
        for (Param *param : showing)
            writing ? param->keepDeviceValue(m.value) : param->setFromDevice(m.value);
        for (const Reading &r : readings.value(m.key))
            if (r.owner)
                r.owner->setReading(r.member, m.value);
        if (confirmsWrite)
            for (Param *param : showing)
                accepted(param);
        if (answered.reply)
            ending.append({answered, Done, m.value});
        break;
    }
    case Protocol::Refusal:
        if (pending.contains(m.key))
            refused(m.key, next(m.key), m.value);
        break;
    case Protocol::Row:
        if (DeviceList *list = lists.value(m.key)) {
            const QStringList fields = proto.wire().fields(m.value);
            QVariantMap row;
            for (int i = 0; i < list->roles().size(); ++i)
                row.insert(list->roles().at(i), fields.value(i));
            incomingRows[m.key].append(row);
        }
        break;
    case Protocol::End:
        if (DeviceList *list = lists.value(m.key)) {
            next(m.key);
            list->setRows(incomingRows.take(m.key));
        }
        break;
    default:
        break;
    }
}

Device::Pending Device::next(const QString &key, const QString *answer)
{
    auto it = pending.find(key);
    if (it == pending.end())
        return {Wait::Read, 0};
    qsizetype at = 0;
    if (answer) {
        const auto same = std::find_if(it->cbegin(), it->cend(), [answer](const Pending &p) {
            return (p.what == Wait::Command && p.matchValue && p.value == *answer) || (!p.answer.isEmpty() && p.answer == *answer);
        });
        if (same != it->cend())
            at = same - it->cbegin();
    }
    const Pending request = it->takeAt(at);
    if (it->isEmpty())
        pending.erase(it);
    return request;
}

void Device::accepted(Param *param)
{
    if (!param->acceptedText().isEmpty())
        family->message(param->acceptedText());
    // What the device changed in taking the value, where a view shows it:
    // lists, parameters and readings alike.
    for (const QString &key : param->refreshKeys()) {
        if (const DeviceList *list = lists.value(key)) {
            if (shown(list))
                read(key);
            continue;
        }
        const QList<Param *> showing = params.value(key);
        const QList<Reading> readers = readings.value(key);
        if (std::any_of(showing.cbegin(), showing.cend(), [this](const Param *p) { return shown(p); })
            || std::any_of(readers.cbegin(), readers.cend(), [this](const Reading &r) { return r.owner && shown(r.owner); }))
            read(key);
    }
    emit param->accepted();
}

void Device::refused(const QString &key, const Pending &request, const QString &reason)
{
    if (request.reply) {
        ending.append({request, Refused, reason});
        return;
    }
    const Wait what = request.what;
    for (Param *param : params.value(key)) {
        if (what == Wait::Write)
            param->restore();
        if (!param->errorText().isEmpty())
            family->error(param->errorText());
        else
            emit param->error();
    }
    if (what == Wait::Read && lists.contains(key))
        incomingRows.remove(key);
}

void Device::silent(const QString &key, const Pending &request)
{
    if (request.reply)
        return end(request, Silent, {});
    const Wait what = request.what;
    incomingRows.remove(key);
    for (Param *param : params.value(key)) {
        if (what == Wait::Write)
            param->restore();
        if (!param->timeoutText().isEmpty())
            family->error(param->timeoutText());
        else
            emit param->timeout();
    }
    if (!params.contains(key))
        qCWarning(lcDevice) << family->name() << "no answer for" << key;
}

void Device::tick()
{
    const qint64 now = elapsed.elapsed();
    // Handled after the walk: a page may answer a silence with a new request.
    QList<std::pair<QString, Pending>> expired;
    for (auto it = pending.begin(); it != pending.end();) {
        while (!it->isEmpty() && it->constFirst().deadline <= now)
            expired.append({it.key(), it->takeFirst()});
        it = it->isEmpty() ? pending.erase(it) : std::next(it);
    }
    for (const auto &[key, request] : expired)
        silent(key, request);
    if (!live) {
        clock.stop();
        return;
    }
    // A file coming from the device, or going to it, has the link to itself
    // until it is done.
    if (family->isTransferring() || family->isPollingHeld())
        return;
    for (Pollable &p : pollables) {
        if (p.due > now || !shown(p.object))
            continue;
        p.due = now + p.interval;
        read(p.key);
    }
}

bool Device::shown(const QObject *object) const
{
    const Views views = viewsOf.value(object);
    return std::any_of(views.nodes.cbegin(), views.nodes.cend(), [](const Node *n) { return n->isActive(); })
        || std::any_of(views.lists.cbegin(), views.lists.cend(), [](const DeviceList *l) { return l->isActive(); });
}

} // namespace models
