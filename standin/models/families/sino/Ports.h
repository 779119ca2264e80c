#pragma once

#include <models/core/DeviceList.h>
#include <models/core/Node.h>

namespace models {
class Family;
} // namespace models

namespace models::sino {

// The choices of one column of the ports table (`name`, `values`, `index`),
// shared by every row: after the choice list writes `index` it emits
// `selected`, and the row that opened the list takes the choice.
class PortChoice : public Node
{
    Q_OBJECT
public:
    PortChoice(const QJsonObject &json, QObject *parent, const QString &context);

signals:
    void selected(int index);
};

// The ports of a Sino receiver, one row each (name, Rx mode, Tx mode,
// response), read from the receiver when the Ports section opens or its page
// is shown. One choice model per column serves every row: a page opens it for
// the row the operator clicked and hands the choice to setRxMode/setTxMode/
// setResponse with that row. Rows are updated in place as the receiver answers,
// so a row being edited keeps its place.
class Ports : public DeviceList
{
    Q_OBJECT
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool singleSelection READ isSingleSelection WRITE setSingleSelection NOTIFY singleSelectionChanged)
    Q_PROPERTY(QObject *rxMode READ rxMode CONSTANT)
    Q_PROPERTY(QObject *txMode READ txMode CONSTANT)
    Q_PROPERTY(QObject *response READ response CONSTANT)
public:
    Ports(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    bool isExpanded() const { return expanded; }
    void setExpanded(bool on);
    bool isSingleSelection() const { return single; }
    void setSingleSelection(bool on);
    QObject *rxMode() const { return rx; }
    QObject *txMode() const { return tx; }
    QObject *response() const { return rsp; }

    Q_INVOKABLE void setRxMode(int row, int index);
    Q_INVOKABLE void setTxMode(int row, int index);
    Q_INVOKABLE void setResponse(int row, int index);
    Q_INVOKABLE bool portTurnedOn(int row) const;

signals:
    void expandedChanged();
    void singleSelectionChanged();

private:
    void choose(int row, QObject *column, const QString &suffix, int index);
    static QStringList valuesOf(const QObject *column);

    Family *const family;
    QObject *rx;
    QObject *tx;
    QObject *rsp;
    QString turnedOff;
    bool expanded = false;
    bool single = false;
};

} // namespace models::sino
