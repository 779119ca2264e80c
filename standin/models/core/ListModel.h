#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>

namespace models {

// A list model whose roles and rows are data. Rows given in the JSON resources
// may hold "tr:" texts, shown translated.
class ListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    ListModel(const QStringList &roles, QObject *parent = nullptr);
    static ListModel *fromJson(const QJsonObject &json, QObject *parent, const QString &context);

    int count() const { return int(rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap get(int row) const;
    void setRows(const QList<QVariantMap> &rows);
    void append(const QVariantMap &row);
    void removeRow(int row);
    void setValue(int row, const QString &role, const QVariant &value);
    void retranslate();

signals:
    void countChanged();

private:
    QStringList roles;
    QList<QVariantMap> rows;
    QJsonArray sourceRows; // as given, to translate again
    QString context;
};

} // namespace models
