/*
 * Holds named command lists read from JSON and sends a chosen one command by command. `send`
 * encodes a row's commands into `queue`; `sendNext` writes the first and starts the single-shot
 * timer `gap`, whose timeout calls it again until the queue is empty. With a family, the
 * connection state, line end and gap come from that family; without one they come from the root,
 * the terminal's `endLine` and "@gapMs". When the family ends or the root disconnects, `stop`
 * drops what still waits.
 */
#include <models/terminal/Scripts.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>
#include <models/core/ListModel.h>
#include <models/core/Node.h>
#include <models/terminal/Terminal.h>
#include <models/core/Root.h>

#include <QCoreApplication>

namespace models {

Scripts::Scripts(const QJsonObject &json, QObject *parent, const QString &context, Family *family, Root *root)
    : QAbstractListModel(parent), owner(family), root(root), items(json.value(QStringLiteral("items")).toArray()), context(context),
      commandList(new ListModel({QStringLiteral("name")}, this)),
      freeGapMs(json.value(QStringLiteral("@gapMs")).toInt(100))
{
    // `names` runs parallel to `items`: `data`, `select` and `send` use the same row number for
    // both, so neither list may be filtered or reordered alone.
    for (const QJsonValue &item : std::as_const(items))
        names.append(text(item.toObject().value(QStringLiteral("name"))));
    // The terminal beside them, once the node above has made it.
    if (auto *node = qobject_cast<Node *>(parent); node && !family)
        node->whenMade([this, node] {
            const Node *terminal = node->child(QStringLiteral("terminal"));
            endLine = terminal ? qobject_cast<EndLine *>(terminal->child(QStringLiteral("endLine"))) : nullptr;
        });
    gap.setSingleShot(true);
    gap.setTimerType(Qt::PreciseTimer); // never sooner than the device can take the next

    connect(&gap, &QTimer::timeout, this, &Scripts::sendNext);
    if (Family *f = owner)
        connect(f, &Family::ended, this, &Scripts::stop);
    else if (root)
        connect(root, &Root::disconnected, this, &Scripts::stop);
}

QObject *Scripts::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Scripts(json, parent, context, Family::of(parent), Root::of(parent));
}

QObject *Scripts::commands() const { return commandList; }

bool Scripts::live() const
{
    if (Family *f = family())
        return f->isLive();
    return root && root->isConnected();
}

void Scripts::write(const QByteArray &bytes)
{
    if (Family *f = family())
        f->write(bytes);
    else if (root)
        root->writeRaw(bytes);
}

QByteArray Scripts::lineEnd() const
{
    if (Family *f = family())
        return f->device()->protocol().lineEnd();
    // The operator's choice in the terminal these scripts belong to.
    if (endLine)
        return endLine->fullString(QString(), false).toUtf8();
    // Reached when the terminal has no `endLine` node, or when that node has been destroyed and
    // the QPointer reads null.
    return QByteArrayLiteral("\r\n");
}

int Scripts::gapMs() const
{
    if (Family *f = family())
        return f->device()->protocol().commandGapMs();
    return freeGapMs;
}

void Scripts::refuse(const QString &text)
{
    if (Family *f = family())
        f->error(text);
    else if (root)
        emit root->error(text);
}

QString Scripts::text(const QJsonValue &value) const
{
    return Node::build(value, nullptr, context).toString();
}

int Scripts::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant Scripts::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != Qt::UserRole)
        return {};
    return names.at(index.row());
}

QHash<int, QByteArray> Scripts::roleNames() const
{
    return {{Qt::UserRole, "name"}};
}

void Scripts::update()
{
    for (int row = 0; row < count(); ++row) {
        const QString name = text(items.at(row).toObject().value(QStringLiteral("name")));
        if (name == names.at(row))
            continue;
        // The new name must be in place before the signal, because views answer `dataChanged` by
        // calling `data`, which reads `names`.
        names[row] = name;
        emit dataChanged(index(row), index(row), {Qt::UserRole});
    }
    // Selecting the same row again rebuilds the shown command texts as well; with nothing selected
    // it just leaves that list empty.
    select(selectedRow);
}

void Scripts::select(int row)
{
    // A row out of range becomes -1, which clears the selection and empties `commands`.
    selectedRow = row >= 0 && row < count() ? row : -1;
    QList<QVariantMap> rows;
    if (selectedRow >= 0)
        for (const QJsonValue &cmd : items.at(selectedRow).toObject().value(QStringLiteral("commands")).toArray())
            rows.append({{QStringLiteral("name"), text(cmd)}});
    commandList->setRows(rows);
}

void Scripts::send(int row)
{
    // With neither a family nor a root there is nowhere to send and nowhere to report, so the call
    // ends silently; an unconnected device, by contrast, is reported through `refuse`.
    if (row < 0 || row >= count() || (!family() && !root))
        return;
    if (!live()) {
        refuse(tr("The script was not sent: no device is connected."));
        return;
    }
    // Read once for the whole script: changing the line end later does not alter commands already
    // queued.
    const QByteArray end = lineEnd();
    for (const QJsonValue &cmd : items.at(row).toObject().value(QStringLiteral("commands")).toArray())
        queue.append(cmd.toString().toUtf8() + end);
    // A script sent while another is still going follows it.
    if (!gap.isActive())
        sendNext();
}

void Scripts::sendNext()
{
    // The connection is checked again for each command, since it can go during a gap; the rest of
    // the queue is then dropped.
    if (queue.isEmpty() || !live()) {
        queue.clear();
        return;
    }
    write(queue.takeFirst());
    // The timer runs only while something waits: three commands with a gap of 100 ms leave at
    // about 0, 100 and 200 ms.
    if (!queue.isEmpty())
        gap.start(gapMs());
}

void Scripts::stop()
{
    // Both steps matter: a timer left running would make the next `send` wait for it, and commands
    // left in the queue could reach the device connected next.
    gap.stop();
    queue.clear();
}

} // namespace models
