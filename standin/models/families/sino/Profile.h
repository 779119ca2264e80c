#pragma once

#include <QAbstractListModel>
#include <QJsonObject>

namespace models {
class Family;
} // namespace models

namespace models::sino {

// A message profile of a Sino receiver: named sets of output messages (port,
// message, trigger, period, offset), given as data. The operator opens one of
// the offered names and sends it: one output request per message.
class Profile : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QStringList profiles READ profiles CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    Profile(const QJsonObject &json, QObject *parent, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    QString fileName() const { return opened; }
    QStringList profiles() const { return names; }
    int count() const { return int(shown.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Only the names offered open; another name changes nothing.
    Q_INVOKABLE void open(const QString &name);
    Q_INVOKABLE void send();

signals:
    void fileNameChanged();
    void countChanged();

private:
    Family *const family;
    QStringList names;
    QHash<QString, QList<QStringList>> messages;
    QString opened;
    QList<QStringList> shown;
};

} // namespace models::sino
