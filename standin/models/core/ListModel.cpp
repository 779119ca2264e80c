/*
 * Serves a flat table of maps to views, with the roles numbered from Qt::UserRole in the order of
 * the role list. Every change of the rows goes through a method that announces it, and
 * countChanged follows when the number of rows differs. A model made by fromJson also keeps its
 * source rows, from which retranslate builds the table anew.
 */
#include <models/core/ListModel.h>
#include <models/core/Node.h>

namespace models {

ListModel::ListModel(const QStringList &roles, QObject *parent)
    : QAbstractListModel(parent), roles(roles)
{
}

ListModel *ListModel::fromJson(const QJsonObject &json, QObject *parent, const QString &context)
{
    QStringList roles;
    for (const QJsonValue &role : json.value(QStringLiteral("roles")).toArray())
        roles.append(role.toString());
    auto *model = new ListModel(roles, parent);
    model->context = context;
    model->sourceRows = json.value(QStringLiteral("rows")).toArray();
    // Reads the context and the source rows, so both are set before it.
    model->retranslate();
    return model;
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    // With roles "name" and "height", Qt::UserRole + 1 is column 1, "height". Built-in roles such
    // as Qt::DisplayRole lie below Qt::UserRole, give a negative column and are turned away.
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= roles.size())
        return {};
    return rows.at(index.row()).value(roles.at(column));
}

bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= roles.size())
        return false;
    setValue(index.row(), roles.at(column), value);
    return true;
}

QHash<int, QByteArray> ListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles.size(); ++i)
        names.insert(Qt::UserRole + i, roles.at(i).toUtf8());
    return names;
}

QVariantMap ListModel::get(int row) const
{
    return row >= 0 && row < count() ? rows.at(row) : QVariantMap();
}

void ListModel::setRows(const QList<QVariantMap> &newRows)
{
    // Compared before the rows are replaced, since count() reads them.
    const bool countChanges = newRows.size() != rows.size();
    beginResetModel();
    rows = newRows;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void ListModel::append(const QVariantMap &row)
{
    // The new row's index is the count before the append, and views must be told of it before the
    // list grows.
    beginInsertRows({}, count(), count());
    rows.append(row);
    endInsertRows();
    emit countChanged();
}

void ListModel::removeRow(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

void ListModel::setValue(int row, const QString &role, const QVariant &value)
{
    // Writing the value already held is silent, so views are not told of a change that is none.
    if (row < 0 || row >= count() || rows[row].value(role) == value)
        return;
    rows[row].insert(role, value);
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {int(Qt::UserRole + roles.indexOf(role))});
}

void ListModel::retranslate()
{
    // Rows set from code have no source; going on would replace them with an empty list.
    if (sourceRows.isEmpty())
        return;
    QList<QVariantMap> built;
    for (const QJsonValue &row : sourceRows) {
        QVariantMap map;
        const QJsonObject object = row.toObject();
        // The values are built from the JSON again, so whatever setValue changed in the rows since
        // is replaced.
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), Node::build(it.value(), this, context));
        built.append(map);
    }
    setRows(built);
}

} // namespace models
