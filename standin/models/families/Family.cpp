/*
 * Joins a tree of parameters, the protocol client that serves it and the link reached through the
 * parent Root. Incoming bytes enter at take(), which cuts them into lines for the client and the
 * listeners, or passes them on raw while a count announced by expectRaw() is left. Outgoing bytes
 * pass through write(), which queues them while the hold timer runs. Traffic flows only between
 * begin() and end().
 */
#include <models/families/Family.h>
#include <models/families/Device.h>
#include <models/core/Node.h>
#include <models/core/Param.h>
#include <models/core/Root.h>

#include <QFile>
#include <QJsonDocument>
#include <QTimer>

namespace models {

namespace {
constexpr qsizetype maxLine = 4096;
} // namespace

namespace {
QJsonObject treeOf(const QString &name)
{
    QFile file(QStringLiteral(":/models/data/%1/tree.json").arg(name));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}
} // namespace

Family::Family(const QString &name, Root *main) : Family(name, treeOf(name), Protocol::fromResource(name), main) {}

Family::Family(const QString &name, const QJsonObject &tree, const Protocol &protocol, Root *main)
    : QObject(main), familyName(name)
{
    // The client first: model types of the tree reach it while they are built.
    client = new Device(this, protocol);
    root = Node::fromJson(tree, this);
    client->bind(root);
    // Gathered once for namesSecret(). Empty keys must stay out: every text contains the empty
    // string, so one would make all texts count as secret.
    for (const Param *param : root->findChildren<Param *>())
        if (param->isSecret() && !param->key().isEmpty())
            secretKeys.append(param->key());
    holdTimer = new QTimer(this);
    holdTimer->setSingleShot(true);
    holdTimer->setTimerType(Qt::PreciseTimer);
    connect(holdTimer, &QTimer::timeout, this, [this] {
        // A single-shot timer is already inactive when it fires, so write() sends these instead of
        // queueing them again.
        const QList<QByteArray> waiting = std::exchange(held, {});
        for (const QByteArray &bytes : waiting)
            write(bytes);
    });
}

Family::~Family() = default;

Family *Family::of(const QObject *object)
{
    // The search starts at the object itself, so a family finds itself.
    for (; object; object = object->parent())
        if (auto *family = qobject_cast<Family *>(const_cast<QObject *>(object)))
            return family;
    return nullptr;
}

Wire Family::wire() const { return client->protocol().wire(); }

// The root model that adopted this family.
Root *Family::owner() const { return qobject_cast<Root *>(parent()); }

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
    if (holdTimer->isActive() && live) {
        held.append(bytes);
        return;
    }
    if (Root *main = owner(); main && live)
        main->writeRaw(bytes);
}

void Family::expectRaw(qsizetype count)
{
    // Announcements add up: 100 and then 50 leave 150 bytes to come.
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
    // Goes out at once, even during a hold, ahead of anything queued; a positive `ms` then starts
    // the hold afresh.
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
    // Set before the client starts, since write() drops bytes while this is false.
    live = true;
    pending.clear();
    rawLeft = 0;
    client->start();
    emit started();
}

void Family::end()
{
    if (!live)
        return;
    live = false;
    pending.clear();
    rawLeft = 0;
    holdTimer->stop();
    held.clear();
    pollingHeld = false;
    client->stop();
    root->resetActivity();
    emit ended();
}

// Lines are split on the bytes, so announced data passes through untouched
// (a UTF-8 character never holds a line end).
void Family::take(const QByteArray &bytes)
{
    if (!live)
        return;
    pending.append(bytes);
    qsizetype at = 0;
    while (at < pending.size()) {
        // Checked anew on each round, so a listener that calls expectRaw() on a line makes the
        // very next byte raw. With 5 bytes announced, "abcdefg\n" yields "abcde" raw and then the
        // line "fg".
        if (rawLeft > 0) {
            const qsizetype n = std::min(rawLeft, pending.size() - at);
            rawLeft -= n;
            emit rawReceived(at == 0 && n == pending.size() ? pending : pending.mid(at, n));
            at += n;
        } else {
            const qsizetype end = pending.indexOf('\n', at);
            if (end < 0)
                break;
            QString line = QString::fromUtf8(pending.constData() + at, end - at);
            at = end + 1;
            if (line.endsWith(u'\r'))
                line.chop(1);
            client->take(line);
            emit lineReceived(line);
            client->settle();
        }
        // A listener may have called end(), which empties `pending` and leaves `at` pointing past
        // it.
        if (!live)
            return;
    }
    pending.remove(0, at);
    if (rawLeft == 0 && pending.size() > maxLine)
        pending = pending.right(maxLine);
}

} // namespace models
