#pragma once

#include <models/core/ActiveViews.h>

#include <QAbstractListModel>
#include <QJsonObject>

namespace models {

// A list whose rows come from the device: `rows` replaces what is shown with
// what the device sent, row by row (inserted, removed, changed), never by a
// reset, so a view keeps its current row and an open choice list its place.
// Rows are told apart by the data's `keyRole`.
//
// It is also a sortable list: `sortColumn(c)` orders the rows by the c-th role
// (again on the same column: the other way round; -1: the device's order),
// and `selectedName` is the key of the row the operator picked (cleared when
// that row leaves the list). Roles named `secret` in data show a mask; the
// real value stays in the model; roles named in `bools` show the device's 1/0
// as booleans. Roles given a type in `types` show the device's figure as the
// interface language writes it (sorted by what the device sent): "dataSize",
// a byte count as a size; "date", a listed date or date and time in the
// language's date form; "decimal", a number with the language's decimal mark.
class DeviceList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(int sortedColumn READ sortedColumn NOTIFY sortChanged)
    Q_PROPERTY(QString selectedName READ selectedName WRITE setSelectedName NOTIFY selectedNameChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    DeviceList(const QJsonObject &json, QObject *parent = nullptr);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    QString key() const { return deviceKey; }
    QStringList roles() const { return roleList; }
    int pollMs() const { return poll; }

    int count() const { return int(shown.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int sortedColumn() const { return column; }
    Q_INVOKABLE bool ascending() const { return up; }
    Q_INVOKABLE void sortColumn(int column);
    QString selectedName() const { return selected; }
    void setSelectedName(const QString &name);

    Q_INVOKABLE QVariantMap get(int row) const; // secret roles masked
    QVariant value(int row, const QString &role) const; // the real value
    // The columns a table of this list lays out (data "columns", else one per role).
    int columns() const { return columnCount; }
    // The byte count of the selected row (its role "size" as the device sent
    // it), -1 when no listed row is selected.
    Q_INVOKABLE qint64 selectedItemSize() const;

    // What the device sent, in its order.
    void setRows(const QList<QVariantMap> &rows);
    void clear() { setRows({}); }

    // An activity model as the pages' nodes are.
    Q_INVOKABLE void update();
    Q_INVOKABLE void idle();
    bool isActive() const { return views.any(); }
    void resetActivity();

    // Figures are written as the interface language writes them: after a
    // language change the views read every row again.
    void retranslate();

    static QString mask();
    static bool isTrue(const QVariant &value);

signals:
    void countChanged();
    void sortChanged();
    void selectedNameChanged();
    void activeChanged();
    void activated();

private:
    QList<QVariantMap> ordered(const QList<QVariantMap> &rows) const;
    bool before(const QVariantMap &a, const QVariantMap &b) const;
    QVariant shownValue(const QString &role, const QVariant &raw) const;

    QString deviceKey;
    QStringList roleList;
    QString keyRole;
    QStringList secretRoles;
    QStringList boolRoles;
    QHash<QString, QString> shownAs; // role -> "dataSize", "date" or "decimal"
    int columnCount;
    int poll;
    QList<QVariantMap> received; // the device's order
    QList<QVariantMap> shown;    // the order on screen
    int column = -1;
    bool up = true;
    QString selected;
    ActiveViews views;
};

} // namespace models
