/*
 * Lists named scripts from JSON as a model, shows the commands of the selected one in a second
 * model, and sends a script to the device one command at a time. Sending goes through one queue:
 * send fills it, sendNext takes one command and starts the gap timer while more remain, and the
 * timer calls sendNext again. The end of the family's session, or a device that is no longer live,
 * empties the queue.
 */
#include <models/families/Scripts.h>
#include <models/families/Device.h>
#include <models/families/Family.h>
#include <models/core/ListModel.h>
#include <models/core/Node.h>

#include <QCoreApplication>

namespace models {

Scripts::Scripts(const QJsonObject &json, QObject *parent, const QString &context)
    : QAbstractListModel(parent), items(json.value(QStringLiteral("items")).toArray()), context(context),
      commandList(new ListModel({QStringLiteral("name")}, this))
{
    for (const QJsonValue &item : std::as_const(items))
        names.append(text(item.toObject().value(QStringLiteral("name"))));
    gap.setSingleShot(true);
    gap.setTimerType(Qt::PreciseTimer); // never sooner than the device can take the next

    connect(&gap, &QTimer::timeout, this, &Scripts::sendNext);
    if (Family *f = family())
        connect(f, &Family::ended, this, &Scripts::stop);
}

QObject *Scripts::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Scripts(json, parent, context);
}

QObject *Scripts::commands() const { return commandList; }

Family *Scripts::family() const { return Family::of(this); }

// Evaluates a JSON value in this object's context, without a parent for the result, and returns
// its text.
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

// Names are evaluated again and compared with the cached ones, so only rows whose text changed are
// announced. The selection is then applied again because the command texts may have changed too.
void Scripts::update()
{
    for (int row = 0; row < count(); ++row) {
        const QString name = text(items.at(row).toObject().value(QStringLiteral("name")));
        if (name == names.at(row))
            continue;
        names[row] = name;
        emit dataChanged(index(row), index(row), {Qt::UserRole});
    }
    select(selectedRow);
}

void Scripts::select(int row)
{
    // A row out of range becomes -1, which leaves the command list empty.
    selectedRow = row >= 0 && row < count() ? row : -1;
    QList<QVariantMap> rows;
    if (selectedRow >= 0)
        for (const QJsonValue &cmd : items.at(selectedRow).toObject().value(QStringLiteral("commands")).toArray())
            rows.append({{QStringLiteral("name"), text(cmd)}});
    commandList->setRows(rows);
}

void Scripts::send(int row)
{
    Family *f = family();
    if (row < 0 || row >= count() || !f)
        return;
    if (!f->isLive()) {
        f->error(tr("The script was not sent: no device is connected."));
        return;
    }
    const QByteArray end = f->device()->protocol().lineEnd();
    // The wire gets the command string as it stands in the data, while select shows the evaluated
    // text.
    for (const QJsonValue &cmd : items.at(row).toObject().value(QStringLiteral("commands")).toArray())
        queue.append(cmd.toString().toUtf8() + end);
    // A script sent while another is still going follows it.
    if (!gap.isActive())
        sendNext();
}

void Scripts::sendNext()
{
    Family *f = family();
    if (queue.isEmpty() || !f || !f->isLive()) {
        queue.clear();
        return;
    }
    // The first command leaves at once and the gap falls between commands: with a gap of 100 ms,
    // three commands go at about 0, 100 and 200 ms.
    f->write(queue.takeFirst());
    if (!queue.isEmpty())
        gap.start(f->device()->protocol().commandGapMs());
}

void Scripts::stop()
{
    // The timer must stop too, because while it is active send only queues.
    gap.stop();
    queue.clear();
}

} // namespace models
