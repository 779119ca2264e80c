/*
 * Builds a family's tree and protocol client from its JSON resources and carries the traffic
 * between that client and the root model. Incoming bytes are cut into text lines and announced raw
 * data, and each piece goes to the client before the family's own signal. Outgoing bytes pass
 * through the owning root, and may wait in a queue while a hold runs. Traffic flows only between
 * begin() and end(), which also clear what one connection leaves for the next.
 */
#include <models/engine/Family.h>
#include <models/engine/Device.h>
#include <models/core/Node.h>
#include <models/core/Param.h>
#include <models/core/Root.h>

#include <QFile>
#include <QJsonDocument>
#include <QTimer>

namespace models {

namespace {
// A resource that cannot be opened, or does not hold a JSON object, gives an empty object, so each
// value looked up in it falls back to its default.
QJsonObject dataOf(const QString &name, const char *file)
{
    QFile data(QStringLiteral(":/models/data/%1/%2.json").arg(name, QLatin1String(file)));
    return data.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(data.readAll()).object() : QJsonObject();
}
} // namespace

Family::Family(const QString &name, Root *main) : Family(name, dataOf(name, "tree"), Protocol::fromResource(name), main) {}

Family::Family(const QString &name, const QJsonObject &tree, const Protocol &protocol, Root *main)
    : QObject(main), familyName(name)
{
    // How a device of the family makes itself known, the same for a family
    // built from other data: its greeting, and what to ask where it only answers.
    const QJsonObject known = dataOf(name, "family");
    const QString pattern = known.value(QStringLiteral("identify")).toString();
    // A family without a pattern recognises nothing.
    greetingForm.setPattern(pattern.isEmpty() ? QStringLiteral("(?!)") : pattern);
    greetingQuery = known.value(QStringLiteral("query")).toString().toUtf8();
    // The client first: model types of the tree reach it while they are built.
    client = new Device(this, protocol);
    root = Node::fromJson(tree, this);
    // Binding collects from the finished tree, so it has to follow fromJson().
    client->bind(root);
    // Empty keys are left out because each text contains the empty string: one of them would make
    // namesSecret() true for everything.
    for (const Param *param : root->findChildren<Param *>())
        if (param->isSecret() && !param->key().isEmpty())
            secretKeys.append(param->key());
    holdTimer = new QTimer(this);
    holdTimer->setSingleShot(true);
    // Qt's default coarse timer may fire some percent early, which would cut the required silence
    // short.
    holdTimer->setTimerType(Qt::PreciseTimer);
    connect(holdTimer, &QTimer::timeout, this, [this] {
        // The queue is emptied before writing, so if one of these writes starts a new hold, the
        // rest are queued again in their order.
        const QList<QByteArray> waiting = std::exchange(held, {});
        for (const QByteArray &bytes : waiting)
            write(bytes);
    });
}

Family::~Family() = default;

Family *Family::of(const QObject *object)
{
    for (; object; object = object->parent())
        if (auto *family = qobject_cast<Family *>(const_cast<QObject *>(object)))
            return family;
    return nullptr;
}

Wire Family::wire() const { return client->protocol().wire(); }

// The root model that adopted this family.
Root *Family::owner() const { return qobject_cast<Root *>(parent()); }

void Family::adoptBy(Root *main)
{
    // A plain object hears nothing of a new parent: the family says so itself.
    setParent(main);
    emit ownerChanged();
}

void Family::error(const QString &text)
{
    if (Root *main = owner())
        emit main->error(text);
}

void Family::message(const QString &text)
{
    if (Root *main = owner())
        emit main->message(text);
}

void Family::write(const QByteArray &bytes)
{
    // Bytes written during a hold keep their order in the queue; without a live connection they
    // are dropped below instead.
    if (holdTimer->isActive() && live) {
        held.append(bytes);
        return;
    }
    if (Root *main = owner(); main && live)
        main->writeRaw(bytes);
}

void Family::expectRaw(qsizetype count)
{
    // Counts add up, so two announcements before any data arrives are both honoured; a negative
    // count adds nothing.
    rawLeft += std::max<qsizetype>(0, count);
}

void Family::setTransferring(bool on)
{
    if (transferring == on)
        return;
    transferring = on;
    emit transferringChanged();
}

void Family::writeThenHold(const QByteArray &bytes, int ms)
{
    Root *main = owner();
    if (!main || !live)
        return;
    // Goes out at once, even ahead of bytes already queued. A further hold restarts the timer, so
    // those bytes wait for the new period.
    main->writeRaw(bytes);
    if (ms > 0)
        holdTimer->start(ms);
}

bool Family::namesSecret(const QString &text) const
{
    return std::any_of(secretKeys.cbegin(), secretKeys.cend(),
                       [&text](const QString &key) { return text.contains(key, Qt::CaseInsensitive); });
}

void Family::begin()
{
    if (live)
        return;
    // Set before the client starts, since write() drops everything while this is false.
    live = true;
    lines.clear();
    rawLeft = 0;
    client->start();
    emit started();
}

void Family::end()
{
    if (!live)
        return;
    // Cleared first, so nothing written during the shutdown goes out and a take() still on the
    // stack stops after its current piece.
    live = false;
    lines.clear();
    rawLeft = 0;
    holdTimer->stop();
    held.clear();
    pollingHeld = false;
    client->stop();
    root->resetActivity();
    emit ended();
}

bool Family::isGreeting(const QString &line) const
{
    return greetingForm.match(line).hasMatch();
}

void Family::greet()
{
    if (Root *main = owner(); main && !greetingQuery.isEmpty())
        main->writeRaw(greetingQuery);
}

void Family::take(const QByteArray &bytes)
{
    if (!live)
        return;
    lines.append(bytes);
    while (!lines.atEnd()) {
        // Checked anew on each pass, because handling a line may call expectRaw() and turn the
        // very next bytes into data. With 10 bytes announced and 4 at hand, 6 stay due for the
        // next call.
        if (rawLeft > 0) {
            const QByteArray raw = lines.take(rawLeft);
            rawLeft -= raw.size();
            client->takeData(raw);
            emit rawReceived(raw);
        } else if (const std::optional<QString> line = lines.next()) {
            client->take(*line);
            emit lineReceived(*line);
            client->settle();
        } else {
            break;
        }
        // A handler may have ended the connection, and the buffer was then cleared.
        if (!live)
            return;
    }
    // Announced data still to come is kept whole.
    lines.compact(rawLeft == 0);
}

} // namespace models
