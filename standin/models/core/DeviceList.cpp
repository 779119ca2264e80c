/*
 * Holds rows sent by the device and shows them sorted, masked and formatted. `received` keeps the
 * device's order and `shown` the order on screen; both store raw values, and formatting happens
 * only when a view reads through `data()` or `get()`. `setRows()` and `sortColumn()` derive
 * `shown` from `received` through `ordered()`, and `keyRole` identifies a row across both.
 * Activity is counted separately in `views`.
 */
#include <models/core/DeviceList.h>

#include <QCollator>
#include <QJsonArray>
#include <models/core/Figures.h>

namespace models {

DeviceList::DeviceList(const QJsonObject &json, QObject *parent)
    : QAbstractListModel(parent),
      deviceKey(json.value(QStringLiteral("key")).toString()),
      poll(json.value(QStringLiteral("poll")).toInt())
{
    for (const QJsonValue &role : json.value(QStringLiteral("roles")).toArray())
        roleList.append(role.toString());
    for (const QJsonValue &role : json.value(QStringLiteral("secret")).toArray())
        secretRoles.append(role.toString());
    for (const QJsonValue &role : json.value(QStringLiteral("bools")).toArray())
        boolRoles.append(role.toString());
    // Without `keyRole` in the data the first role identifies the rows, and without `columns`
    // below there is one column per role.
    keyRole = json.value(QStringLiteral("keyRole")).toString(roleList.value(0));
    const QJsonObject types = json.value(QStringLiteral("types")).toObject();
    for (auto it = types.begin(); it != types.end(); ++it)
        shownAs.insert(it.key(), it.value().toString());
    columnCount = json.value(QStringLiteral("columns")).toInt(int(roleList.size()));
}

QObject *DeviceList::create(const QJsonObject &json, QObject *parent, const QString &)
{
    return new DeviceList(json, parent);
}

QString DeviceList::mask() { return QStringLiteral("••••••"); }

int DeviceList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant DeviceList::data(const QModelIndex &index, int role) const
{
    // Role numbers start at `Qt::UserRole` in the order of `roleList`, as `roleNames()` hands them
    // out: `Qt::UserRole + 2` is the third role.
    const int at = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || at < 0 || at >= roleList.size())
        return {};
    const QString name = roleList.at(at);
    // Checked before the other kinds, so the real value never leaves here. An empty secret stays
    // empty, which lets a view tell unset from set.
    if (secretRoles.contains(name))
        return shown.at(index.row()).value(name).toString().isEmpty() ? QString() : mask();
    if (boolRoles.contains(name))
        return isTrue(shown.at(index.row()).value(name));
    return shownValue(name, shown.at(index.row()).value(name));
}

QVariant DeviceList::shownValue(const QString &role, const QVariant &raw) const
{
    const QString type = shownAs.value(role);
    if (type == QLatin1String("dataSize")) {
        bool ok = false;
        const qint64 bytes = raw.toString().toLongLong(&ok);
        // Text that is not a whole number is shown as the device sent it.
        return ok ? figures::dataSize(bytes) : raw.toString();
    }
    if (type == QLatin1String("date"))
        return figures::deviceDate(raw.toString());
    if (type == QLatin1String("decimal"))
        return figures::deviceDecimal(raw.toString());
    return raw;
}

void DeviceList::retranslate()
{
    // An empty list has no first or last index to name. No roles are given, which tells the views
    // that all of them may have changed.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

bool DeviceList::isTrue(const QVariant &value)
{
    const QString text = value.toString();
    return text == QLatin1String("1") || text == QLatin1String("true");
}

QHash<int, QByteArray> DeviceList::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roleList.size(); ++i)
        names.insert(Qt::UserRole + i, roleList.at(i).toUtf8());
    return names;
}

QVariantMap DeviceList::get(int row) const
{
    if (row < 0 || row >= count())
        return {};
    QVariantMap out = shown.at(row);
    for (auto it = out.begin(); it != out.end(); ++it)
        *it = shownValue(it.key(), *it);
    for (const QString &name : secretRoles)
        if (!out.value(name).toString().isEmpty())
            out.insert(name, mask());
    // A role the row lacks is still added, as false.
    for (const QString &name : boolRoles)
        out.insert(name, isTrue(out.value(name)));
    return out;
}

qint64 DeviceList::selectedItemSize() const
{
    if (selected.isEmpty())
        return -1;
    for (const QVariantMap &row : shown) {
        if (row.value(keyRole).toString() != selected)
            continue;
        bool ok = false;
        const qint64 size = row.value(QStringLiteral("size")).toString().toLongLong(&ok);
        // A missing or unreadable size also gives -1, the same as no selection.
        return ok ? size : -1;
    }
    return -1;
}

QVariant DeviceList::value(int row, const QString &role) const
{
    return row >= 0 && row < count() ? shown.at(row).value(role) : QVariant();
}

void DeviceList::setSelectedName(const QString &name)
{
    if (selected == name)
        return;
    selected = name;
    emit selectedNameChanged();
}

// Compares as numbers when both values parse, otherwise as text with digit runs taken as numbers:
// "9" comes before "10", and "log9" before "log10". Raw values are compared, so a formatted size
// sorts by its byte count.
bool DeviceList::before(const QVariantMap &a, const QVariantMap &b) const
{
    const QString role = roleList.value(column);
    const QVariant x = a.value(role), y = b.value(role);
    bool xNumber = false, yNumber = false;
    const double xn = x.toDouble(&xNumber), yn = y.toDouble(&yNumber);
    if (xNumber && yNumber)
        return up ? xn < yn : xn > yn;
    static const QCollator collator = [] {
        QCollator c;
        c.setNumericMode(true);
        return c;
    }();
    const int order = collator.compare(x.toString(), y.toString());
    return up ? order < 0 : order > 0;
}

QList<QVariantMap> DeviceList::ordered(const QList<QVariantMap> &rows) const
{
    QList<QVariantMap> out = rows;
    // The stable sort leaves rows with equal values in the device's order, in both directions.
    // Column -1 skips sorting altogether.
    if (column >= 0 && column < roleList.size())
        std::stable_sort(out.begin(), out.end(), [this](const QVariantMap &a, const QVariantMap &b) { return before(a, b); });
    return out;
}

void DeviceList::sortColumn(int newColumn)
{
    // Only a column past the last role is refused; a negative one goes on and restores the
    // device's order.
    if (newColumn >= roleList.size())
        return;
    if (newColumn == column && newColumn >= 0)
        up = !up;
    else {
        column = newColumn;
        up = true;
    }
    // A new order of the same rows: the views keep their rows, which move.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Views hold persistent indexes for things like the current row. Their keys are noted before
    // `shown` is replaced, because afterwards the old row numbers point at other rows.
    const QModelIndexList before = persistentIndexList();
    QStringList keys;
    for (const QModelIndex &index : before)
        keys.append(shown.at(index.row()).value(keyRole).toString());
    // Sorting starts from `received`, not from the previous screen order, so earlier sorts leave
    // no trace among equal rows.
    shown = ordered(received);
    QModelIndexList after;
    for (const QString &k : keys) {
        int row = 0;
        while (row < count() && shown.at(row).value(keyRole).toString() != k)
            ++row;
        after.append(index(row));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    emit sortChanged();
}

// Turns `shown` into the new order by single steps. With A, B, C shown and C, A, D arriving, B is
// removed, C moves from row 1 to row 0, A is already in place and D is inserted at row 2. The
// count stays 3, so `countChanged` is not emitted. An empty list removes every row and clears the
// selection.
void DeviceList::setRows(const QList<QVariantMap> &rows)
{
    received = rows;
    const QList<QVariantMap> target = ordered(rows);
    const int oldCount = count();
    const auto keyOf = [this](const QVariantMap &row) { return row.value(keyRole).toString(); };

    // Rows gone from the device go first, then the target order is walked:
    // a row in place is changed, one elsewhere moved, a new one inserted.
    QSet<QString> wanted;
    for (const QVariantMap &row : target)
        wanted.insert(keyOf(row));
    // Going from the end, a removal does not shift the rows still to be checked.
    for (int row = count() - 1; row >= 0; --row) {
        if (!wanted.contains(keyOf(shown.at(row)))) {
            beginRemoveRows({}, row, row);
            shown.removeAt(row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < target.size(); ++row) {
        const QString k = keyOf(target.at(row));
        // Rows above `row` are already settled, so the search starts here; reaching the end means
        // the key is new.
        int at = row;
        while (at < count() && keyOf(shown.at(at)) != k)
            ++at;
        if (at == count()) {
            beginInsertRows({}, row, row);
            shown.insert(row, target.at(row));
            endInsertRows();
            continue;
        }
        if (at != row) {
            // `at` is always below `row` on screen, so this is a move upwards and the destination
            // needs no adjustment for the row taken out.
            beginMoveRows({}, at, at, {}, row);
            shown.move(at, row);
            endMoveRows();
        }
        if (shown.at(row) != target.at(row)) {
            shown[row] = target.at(row);
            emit dataChanged(index(row), index(row));
        }
    }
    if (count() != oldCount)
        emit countChanged();
    // A selection names a listed row or nothing: acting on a row that has gone
    // would act on a name the device no longer has.
    if (!selected.isEmpty() && !wanted.contains(selected))
        setSelectedName(QString());
}

// `activeChanged` is emitted for the first view only, `activated` for each one that opens.
void DeviceList::update()
{
    if (views.open())
        emit activeChanged();
    emit activated();
}

void DeviceList::idle()
{
    if (views.close())
        emit activeChanged();
}

// Drops all views at once; an `idle()` arriving later finds the count at zero and changes nothing.
void DeviceList::resetActivity()
{
    if (views.closeAll())
        emit activeChanged();
}

} // namespace models
