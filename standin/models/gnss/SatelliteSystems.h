#pragma once

#include <models/gnss/Catalogue.h>

#include <QAbstractListModel>
#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QSet>

namespace models {

class Root;

class Main;

// `receiver.satellites.systems`: the satellite systems the connected receiver
// reports, one row each in the catalogue's order, with the operator's choice
// of which of them the sky plot shows. Shared by all families; the choice
// lasts for the run, the rows for the connection.
class SatelliteSystems : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { NameRole = Qt::UserRole, ColorRole, VisibleRole, KeyRole, ImageRole };

    SatelliteSystems(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);
    // The systems model of `root`'s tree, or null.
    static SatelliteSystems *of(const Root *root);

    const gnss::Catalogue &catalogue() const { return systems; }
    bool isVisible(int system) const;

    int count() const { return int(rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Left click on a system: shown or hidden.
    Q_INVOKABLE void setVisible(int row);
    // Right click: that system alone, or every system again when it was alone already.
    Q_INVOKABLE void setOneVisible(int row);
    Q_INVOKABLE void retranslate();

    // The systems a satellite list reports; the rows are those of every list.
    void setPresent(const QObject *list, const QSet<int> &present);

signals:
    void countChanged();
    // The shown systems changed.
    void visibilityChanged();

private:
    QString nameOf(int system) const;
    void setHidden(const QSet<int> &hidden);

    gnss::Catalogue systems;
    QString context;
    QList<int> rows; // catalogue indexes, in catalogue order
    QHash<const QObject *, QSet<int>> present;
    QSet<int> hiddenSystems;
};

} // namespace models
