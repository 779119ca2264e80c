/*
 * Carries the traffic between a family's models and the connected device. bind() walks the model
 * tree once and records which objects hold each key, which keys lie below each object and which
 * views show it. After start(), activated views, polls and writes become protocol messages, each
 * noted in requests under its key; take() matches incoming lines to those notes and passes values
 * on to parameters, readings and lists. tick() handles silences and due polls, and stop() puts the
 * models back to their initial values and ends what was still waiting.
 */
#include <models/engine/Device.h>
#include <models/engine/Family.h>
#include <models/engine/FileReader.h>
#include <models/engine/Requests.h>
#include <models/core/DeviceList.h>
#include <models/core/Param.h>

#include <QLoggingCategory>

namespace models {

Q_LOGGING_CATEGORY(lcDevice, "velmar.device")

Device::Device(Family *family, const Protocol &protocol)
    : QObject(family), family(family), proto(protocol), reader(std::make_unique<FileReader>(this, family)),
      requests(std::make_unique<Requests>(protocol.timeoutMs()))
{
    // The tick sets how finely timeouts and polls are timed: both are noticed up to 50 ms late.
    clock.setInterval(50);
    connect(&clock, &QTimer::timeout, this, &Device::tick);
    // Runs on across connections, so the due times and lastTick are measured on one steady clock
    // that changes of the system time do not touch.
    elapsed.start();
}

Device::~Device() = default;

void Device::takeData(const QByteArray &bytes)
{
    reader->takeData(bytes);
}

// The tree has to be complete, since an object added later gets no keys, connections or polls.
// Binding the same tree twice would connect its parameters twice and send each write two times.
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
        // A parameter without a key stays local to the interface: it is neither read nor sent, and
        // its failed checks are not passed to the family.
        if (!param->key().isEmpty()) {
            params[param->key()].append(param);
            // Secrets and commands stay out of the reads and polls, but they are in params, so the
            // answer to a write still reaches them.
            const bool readable = !param->isSecret() && !param->isWriteOnly();
            if (readable)
                own.append(param->key());
            if (param->pollMs() > 0 && readable)
                pollables.append({param->key(), param, param->pollMs()});
            if (!param->isDeferred())
                connect(param, &Param::writeRequested, this,
                        [this, param](const QString &wire) { write(param, wire); });
            // Connected for deferred parameters too: their section does the sending, but a failed
            // check is told at once.
            connect(param, &Param::refused, family, &Family::error);
        }
    } else if (auto *list = qobject_cast<DeviceList *>(object)) {
        if (!list->key().isEmpty()) {
            // One list per key: a second list with the same key would replace the first, while
            // params and readings hold several objects for a key.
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
            // The value before any connection is kept beside the reading, for stop() to put back.
            readings[key].append({node, it.key(), node->value(it.key())});
            own.append(key);
            if (const int poll = it->value(QStringLiteral("poll")).toInt(); poll > 0)
                pollables.append({key, node, poll});
        }
        // The keys are looked up when the node is activated, by which time the walk has filled
        // keysUnder for it.
        connect(node, &Node::activated, this, [this, node] { readBelow(node); });
    }
    for (QObject *child : object->children()) {
        // A section with an activity of its own is not read with its parent.
        const auto *section = qobject_cast<const Node *>(child);
        // Keys of such a section land in this throwaway list, so activating the parent does not
        // read them. The section's own entry in keysUnder is made inside the call all the same.
        QStringList apart;
        collect(child, section && section->hasOwnActivity() ? &apart : &own, views);
    }
    // Two parameters may show one key, and a single read serves both.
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
    // A key already waited for is not asked again, so a poll quicker than the device, or several
    // views opening together, does not pile up requests.
    if (!live || requests->waiting(key) || !proto.wire().carries(key, Wire::Key))
        return;
    send(lists.contains(key) ? Protocol::List : Protocol::Query, key);
    requests->add(key, {Request::Read});
}

void Device::write(Param *param, const QString &wire)
{
    if (!live || !proto.wire().carries(param->key(), Wire::Key))
        return; // nothing to tell: the value is the data's again when a device connects
    // Key only: values, secrets among them, never reach the log.
    qCDebug(lcDevice) << family->name() << "set" << param->key();
    // There is no check for a waiting request, unlike in read(): a second value written quickly
    // after the first must still go out.
    send(Protocol::Set, param->key(), wire);
    requests->add(param->key(), {Request::Write});
}

bool Device::carries(const QString &value, Options options) const
{
    // With the default separator, "a,b" is refused as a plain value but passes with WholeLine,
    // where the value runs to the end of the line.
    return proto.wire().carries(value, options.testFlag(WholeLine) ? Wire::LineRest : Wire::Value);
}

bool Device::command(const QString &key, const QString &value, QObject *context, Reply reply, Options options)
{
    return command(key, {Request::Command, value, std::move(reply), context, options.testFlag(MatchValue)}, options);
}

bool Device::command(const QString &key, Request request, Options options)
{
    if (!live || !proto.wire().carries(key, Wire::Key) || !carries(request.value, options))
        return false;
    // Copied first, because the next line moves the request away.
    const QString value = request.value;
    requests->add(key, std::move(request));
    send(Protocol::Set, key, value);
    return true;
}

// Asks even when the key is already waited for, since each caller has a reply of its own to be
// given.
bool Device::ask(const QString &key, QObject *context, Reply reply)
{
    if (!live || !proto.wire().carries(key, Wire::Key))
        return false;
    send(Protocol::Query, key);
    requests->add(key, {Request::Read, {}, std::move(reply), context});
    return true;
}

Device::Reply Device::reply(Family *family, Ends ends)
{
    // The family is held by a guarded pointer: a reply that outlives it still runs its handlers
    // and only drops the status text.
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
            // The status line is told before the handler runs, so a text the handler sends itself
            // comes after this one.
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
            // The end of the connection is no outcome of the request, so settled() is skipped
            // here; it follows the other three.
            return;
        }
        if (ends.settled)
            ends.settled();
    };
}

bool Device::sendBlock(const QString &key, const QString &value, const QString &answer, QObject *context, Reply reply)
{
    return command(key, {Request::Command, value, std::move(reply), context, false, answer}, {});
}

bool Device::requestBlock(const QString &key, const QByteArray &request, QObject *context, Reply reply)
{
    if (!live)
        return false;
    // The bytes go out as they are, without format() or a check of what the line carries. The key
    // serves to find the request again in progress() and endBlock().
    requests->add(key, {Request::Command, {}, std::move(reply), context});
    family->write(request);
    return true;
}

void Device::progress(const QString &key)
{
    requests->extend(key);
}

void Device::endBlock(const QString &key, Outcome outcome, const QString &text)
{
    // With no request waiting under the key, nothing is told, so ending a block that is already
    // over does no harm.
    if (const std::optional<Request> block = requests->oldest(key))
        block->tell(outcome, text);
}

bool Device::waiting() const
{
    return requests->waitingAny();
}

void Device::settle()
{
    requests->settle();
}

void Device::send(Protocol::Kind kind, const QString &key, const QString &value)
{
    family->write(proto.format(kind, key, value));
}

void Device::start()
{
    live = true;
    const qint64 now = elapsed.elapsed();
    // Everything is due at once, so shown members are polled on the first tick instead of after a
    // full interval.
    for (Pollable &p : pollables)
        p.due = now;
    // Without this the time spent disconnected would look like a held-up program on the first
    // tick.
    lastTick = now;
    clock.start();
}

void Device::stop()
{
    // Cleared first, so that nothing set off by the resets below can send to the device that is
    // gone.
    live = false;
    clock.stop();
    reader->stop();
    // Taken out now but told last, so that their handlers find the models already reset.
    const QList<Request> cut = requests->takeAll();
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
    // A handler that tries to send again here gets false, because live is already off.
    for (const Request &request : cut)
        request.tell(Ended, {});
}

void Device::take(const QString &line)
{
    // The file reader sees each line first, and a line it takes is not parsed as a message.
    if (reader->take(line))
        return;
    const Protocol::Message m = proto.parse(line);
    switch (m.kind) {
    case Protocol::Answer: {
        // Only a block's own acknowledgement ends it: a late one of an earlier try ends nothing.
        if (requests->late(m.key, m.value))
            break;
        // May be empty: a value that no request is waiting for still updates the members below.
        const std::optional<Request> answered = requests->answered(m.key, m.value);
        // An answer to an earlier request while a write is still on its way
        // is the device's value so far, not what the view should show.
        const bool writing = requests->writing(m.key);
        // One key may be shown by several parameters, and each of them gets the value.
        const QList<Param *> showing = params.value(m.key);
        for (Param *param : showing)
            writing ? param->keepDeviceValue(m.value) : param->setFromDevice(m.value);
        for (const Reading &r : readings.value(m.key))
            if (r.owner)
                r.owner->setReading(r.member, m.value);
        // Comes after the values are set, so listeners to accepted() find the confirmed value. An
        // answer to a plain read does not count as a confirmation.
        if (answered && answered->kind == Request::Write)
            for (Param *param : showing)
                accepted(param);
        // Handed on rather than told here, so the reply does not run in the middle of handling the
        // line.
        if (answered && answered->reply)
            requests->endLater(*answered, Done, m.value);
        break;
    }
    case Protocol::Refusal:
        if (const std::optional<Request> request = requests->oldest(m.key))
            refused(m.key, *request, m.value);
        break;
    case Protocol::Row:
        if (DeviceList *list = lists.value(m.key)) {
            const QStringList fields = proto.wire().fields(m.value);
            QVariantMap row;
            // Fields are matched to roles by position: with roles {id, name}, the row "7" gives id
            // "7" and an empty name, and fields beyond the roles are dropped.
            for (int i = 0; i < list->roles().size(); ++i)
                row.insert(list->roles().at(i), fields.value(i));
            // Rows are gathered out of sight until the end message, so views never show half a
            // list.
            incomingRows[m.key].append(row);
        }
        break;
    case Protocol::End:
        if (DeviceList *list = lists.value(m.key)) {
            requests->oldest(m.key);
            // Taking the rows leaves nothing behind for the next listing. An end without rows
            // gives an empty list.
            list->setRows(incomingRows.take(m.key));
        }
        break;
    default:
        break;
    }
}

void Device::accepted(Param *param)
{
    if (!param->acceptedText().isEmpty())
        family->message(param->acceptedText());
    // What the device changed in taking the value, where a view shows it:
    // lists, parameters and readings alike.
    for (const QString &key : param->refreshKeys()) {
        // A list nobody sees is left alone; its own activation reads it when a view opens.
        if (const DeviceList *list = lists.value(key)) {
            if (shown(list))
                read(key);
            continue;
        }
        const QList<Param *> showing = params.value(key);
        const QList<Reading> readers = readings.value(key);
        // A single visible parameter or reading is enough, and the key is then read once for all
        // of them.
        if (std::any_of(showing.cbegin(), showing.cend(), [this](const Param *p) { return shown(p); })
            || std::any_of(readers.cbegin(), readers.cend(), [this](const Reading &r) { return r.owner && shown(r.owner); }))
            read(key);
    }
    // Emitted last, when the rereads have already been asked for.
    emit param->accepted();
}

void Device::refused(const QString &key, const Request &request, const QString &reason)
{
    // A request with a reply answers to its caller alone, so the parameters of the key are neither
    // restored nor told.
    if (request.reply) {
        requests->endLater(request, Refused, reason);
        return;
    }
    for (Param *param : params.value(key)) {
        // Only a write has put an unconfirmed value on show; after a refused read the shown value
        // stands.
        if (request.kind == Request::Write)
            param->restore();
        // Either the data's text goes to the status line or the signal is emitted, not both.
        if (!param->errorText().isEmpty())
            family->error(param->errorText());
        else
            emit param->error();
    }
    // Rows that came before the refusal would otherwise open the next listing.
    if (request.kind == Request::Read && lists.contains(key))
        incomingRows.remove(key);
}

void Device::silent(const QString &key, const Request &request)
{
    // Told directly, as tick() has already taken the expired requests out before handling them.
    if (request.reply)
        return request.tell(Silent, {});
    // A listing that broke off is dropped whole, so its rows do not mix with those of the next
    // try.
    incomingRows.remove(key);
    for (Param *param : params.value(key)) {
        if (request.kind == Request::Write)
            param->restore();
        if (!param->timeoutText().isEmpty())
            family->error(param->timeoutText());
        else
            emit param->timeout();
    }
    // Parameters have told the silence above; for other keys, such as a list's, the log is the
    // only trace.
    if (!params.contains(key))
        qCWarning(lcDevice) << family->name() << "no answer for" << key;
}

void Device::tick()
{
    // With the 50 ms interval, a gap of 400 ms gives a held time of 350 and postpones the requests
    // by it; a gap of 90 ms gives 40 and counts as ordinary delay.
    const qint64 now = elapsed.elapsed();
    // A tick this late means the program itself was held up (a page being
    // built on a slow machine): what the device answered meanwhile waits
    // unread, so that time is not the device's silence.
    if (const qint64 held = now - lastTick - clock.interval(); held > clock.interval())
        requests->postpone(held);
    lastTick = now;
    // Taken first, then handled: a page may answer a silence with a new request.
    for (const auto &[key, request] : requests->expired())
        silent(key, request);
    // Asked only now, because handling a silence may have ended the connection.
    if (!live) {
        clock.stop();
        return;
    }
    // A file coming from the device, or going to it, has the link to itself
    // until it is done.
    if (family->isTransferring() || family->isPollingHeld())
        return;
    for (Pollable &p : pollables) {
        // A poll nobody sees stays due, so it goes out on the first free tick after its view
        // opens.
        if (p.due > now || !shown(p.object))
            continue;
        // Counted from now, not from the missed time: due at 5000 with an interval of 1000 and
        // seen at 5030, it is next due at 6030, so missed polls are not made up in a burst.
        p.due = now + p.interval;
        read(p.key);
    }
}

bool Device::shown(const QObject *object) const
{
    // Holds the object itself, if it is a node or list, and those above it up to the nearest
    // section with its own activity; one active among them is enough. An object that was never
    // bound has no views and counts as hidden.
    const Views views = viewsOf.value(object);
    return std::any_of(views.nodes.cbegin(), views.nodes.cend(), [](const Node *n) { return n->isActive(); })
        || std::any_of(views.lists.cbegin(), views.lists.cend(), [](const DeviceList *l) { return l->isActive(); });
}

} // namespace models
