/*
 * Holds a list of messages, sorted into groups, and the set of names chosen from it. The choice is
 * kept by name and not by row, so it outlasts a new order or a translation of the list.
 * setMessages replaces the rows and drops chosen names that are gone; setSelection and select
 * change the choice within the limit. Views learn of a changed choice through dataChanged for
 * SelectedRole, or a reset, and others through selectedItemsChanged.
 */
#include <models/core/MessageSet.h>
#include <models/core/LanguageWatch.h>

#include <QCoreApplication>
#include <QJsonObject>

namespace models {

namespace {

QString text(const QJsonValue &value, const QString &context)
{
    const QString s = value.toString();
    // "tr:Height" is looked up as "Height" in the given context; text without the prefix is shown
    // as it stands.
    if (s.startsWith(QLatin1String("tr:")))
        return QCoreApplication::translate(context.toUtf8().constData(), s.mid(3).toUtf8().constData());
    return s;
}

} // namespace

MessageSet::MessageSet(QObject *parent) : QAbstractListModel(parent) {}

MessageSet *MessageSet::fromJson(const QJsonObject &json, QObject *parent, const QString &context)
{
    auto *set = new MessageSet(parent);
    set->context = context;
    set->sourceRows = json.value(QStringLiteral("rows")).toArray();
    // A missing or negative limit becomes 0, which means no limit.
    set->maximum = qMax(0, json.value(QStringLiteral("limit")).toInt());
    // The messages must be in place before the selection is applied, because setSelection takes a
    // name without a row for unknown. The limit is set earlier still, as it applies to that
    // selection too.
    set->retranslate();
    QStringList names;
    for (const QJsonValue &name : json.value(QStringLiteral("selected")).toArray())
        names << name.toString();
    set->setSelection(names);
    // The set is the receiver, so the connection ends when the set is destroyed.
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, set, &MessageSet::retranslate);
    return set;
}

int MessageSet::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant MessageSet::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Message &m = messages.at(index.row());
    switch (role) {
    case NameRole: return m.name;
    case DescriptionRole: return m.description;
    case SelectedRole: return chosen.contains(m.name);
    case GroupRole: return m.group;
    default: return {};
    }
}

QHash<int, QByteArray> MessageSet::roleNames() const
{
    return {{NameRole, "name"}, {DescriptionRole, "description"}, {SelectedRole, "selected"}, {GroupRole, "group"}};
}

void MessageSet::setMessages(const QList<Message> &given)
{
    // Groups keep the order in which they first appear, and messages their order within the group:
    // groups A, B, A come out as A, A, B.
    QStringList groups;
    for (const Message &m : given)
        if (!groups.contains(m.group))
            groups << m.group;
    QList<Message> ordered;
    for (const QString &group : groups)
        for (const Message &m : given)
            if (m.group == group)
                ordered << m;

    // Taken before the rows change, to tell afterwards whether the visible selection did. A new
    // row order alone counts as a change, since the names are listed in row order.
    const QStringList before = selectedItems();
    const bool countChanges = ordered.size() != messages.size();
    beginResetModel();
    messages = ordered;
    QSet<QString> kept;
    for (const Message &m : std::as_const(messages))
        if (chosen.contains(m.name))
            kept.insert(m.name);
    chosen = kept;
    endResetModel();
    if (countChanges)
        emit countChanged();
    if (selectedItems() != before)
        emit selectedItemsChanged();
}

QStringList MessageSet::selectedItems() const
{
    QStringList names;
    for (const Message &m : messages)
        if (chosen.contains(m.name))
            names << m.name;
    return names;
}

void MessageSet::setSelection(const QStringList &names)
{
    QSet<QString> wanted;
    QStringList unknown;
    for (const QString &name : names) {
        // Unknown names take no place in the limit, and known ones past it are left out without an
        // error: with a limit of 2, a, b, c selects a and b.
        if (rowOf(name) < 0)
            unknown << name;
        else if (maximum == 0 || wanted.size() < maximum)
            wanted.insert(name);
    }
    if (!unknown.isEmpty())
        emit error(tr("Unknown messages: %1").arg(unknown.join(QLatin1Char(','))));
    if (wanted == chosen)
        return;
    chosen = wanted;
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {SelectedRole});
    emit selectedItemsChanged();
}

void MessageSet::setLimit(int limit)
{
    limit = qMax(0, limit);
    if (limit == maximum)
        return;
    // A lower limit leaves the present choice alone. With 5 chosen and a limit of 3, select
    // refuses further ones until fewer than 3 remain.
    maximum = limit;
    emit limitChanged();
}

void MessageSet::select(int row)
{
    if (row < 0 || row >= count())
        return;
    const QString name = messages.at(row).name;
    // Tested before the limit, so a chosen message can be taken out even when the limit is
    // reached.
    if (chosen.contains(name)) {
        chosen.remove(name);
    } else if (maximum > 0 && chosen.size() >= maximum) {
        emit error(tr("Limit of messages on one port: %1").arg(maximum));
        // The switch was flipped by the click: show the unchanged row again.
        emit dataChanged(index(row), index(row), {SelectedRole});
        return;
    } else {
        chosen.insert(name);
    }
    emit dataChanged(index(row), index(row), {SelectedRole});
    emit selectedItemsChanged();
}

void MessageSet::unselectAll()
{
    if (chosen.isEmpty())
        return;
    chosen.clear();
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {SelectedRole});
    emit selectedItemsChanged();
}

void MessageSet::retranslate()
{
    // A set filled through setMessages has no source rows, and its messages must not be replaced
    // by an empty list.
    if (sourceRows.isEmpty())
        return;
    QList<Message> built;
    for (const QJsonValue &row : std::as_const(sourceRows)) {
        const QJsonObject o = row.toObject();
        // The name is not translated: the selection is matched by it, so it survives the rebuild
        // in another language.
        built << Message{o.value(QStringLiteral("name")).toString(),
                         text(o.value(QStringLiteral("description")), context),
                         text(o.value(QStringLiteral("group")), context)};
    }
    setMessages(built);
}

int MessageSet::rowOf(const QString &name) const
{
    // The first match counts if a name occurs twice.
    for (int i = 0; i < messages.size(); ++i)
        if (messages.at(i).name == name)
            return i;
    return -1;
}

} // namespace models
