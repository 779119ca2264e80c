#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>

namespace models {

class Family;
class EndLine;
class Root;
class ListModel;

// A family's scripts (`receiver.<family>.scripts`): named lists of commands from
// the family's data. The terminal's Scripts panel lists them (role `name`),
// picks one with `select(row)`, whose commands then fill `commands`, and sends
// one with `send(row)`: its commands go to the device one after another, each
// with the protocol's line end, the device's command gap apart.
//
// Outside a family (terminal mode, where any device may be connected) the
// commands go to whatever is connected, each with the line end chosen in the
// terminal beside the list, "@gapMs" apart.
class Scripts : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QObject *commands READ commands CONSTANT)
public:
    // They go through `family`, or with none straight to whatever `root`
    // has connected.
    Scripts(const QJsonObject &json, QObject *parent, const QString &context, Family *family, Root *root);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    int count() const { return int(names.size()); }
    QObject *commands() const;
    int current() const { return selectedRow; }
    // Commands still waiting for their turn.
    int waiting() const { return int(queue.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The names again, in the current language.
    Q_INVOKABLE void update();
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void send(int row);

signals:
    void countChanged();

private:
    Family *family() const { return owner; }
    bool live() const;
    void write(const QByteArray &bytes);
    QByteArray lineEnd() const;
    int gapMs() const;
    void refuse(const QString &text);
    void sendNext();
    void stop();
    QString text(const QJsonValue &value) const;

    Family *const owner;
    Root *const root;
    QPointer<EndLine> endLine; // the terminal's beside them, for scripts of no family
    QJsonArray items;
    QString context;
    QStringList names;
    ListModel *commandList;
    int selectedRow = -1;
    QList<QByteArray> queue;
    QTimer gap;
    bool connectedToFamily = false;
    int freeGapMs;
};

} // namespace models
