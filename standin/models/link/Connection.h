#pragma once

#include <models/link/ConnectionSpec.h>
#include <models/link/PortRegistry.h>
#include <models/core/ListModel.h>
#include <models/core/Node.h>

#include <QJsonObject>

#include <future>

namespace models {

class Secrets;
namespace connection::port { class Bluetooth; }

// `connection.port.serialPort.port`: the serial ports of the system and those
// of the port registry (the simulated devices), as an enumeration model, with
// the chosen port's details.
class PortList : public Node
{
    Q_OBJECT
public:
    explicit PortList(QObject *parent = nullptr);

    // Starts listing the system's ports in the background for the first list
    // made afterwards, which otherwise lists them itself as it is built: a
    // program calls it first thing, before its application object, so the
    // listing overlaps the program's start instead of adding to it.
    static void prefetch();

    Q_INVOKABLE QString valueInfo(int row) const;

    QString selectedName() const { return selected; }
    // Chooses the port of that name when the system lists it.
    void select(const QString &name);
    void refresh();
    void retranslate();

signals:
    void selectionChanged();

private:
    struct Port : PortRegistry::Port
    {
        bool provided = false; // by the port registry
        bool usb = false; // where receivers are usually plugged in
    };

    static QList<Port> scan();
    static std::future<QList<Port>> &prefetched();
    void apply(const QList<Port> &real);
    void publish();
    void showInfo();

    QList<Port> ports;
    QString selected;
    bool scanning = false;
    bool rescan = false;
};

// `connection.recent`: the connections opened before, newest first, grouped in
// sections by kind (a section stands where its newest entry puts it).
class RecentConnections : public ListModel
{
    Q_OBJECT
public:
    explicit RecentConnections(QObject *parent = nullptr);

    Q_INVOKABLE QString info(int row) const;
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void update();

    ConnectionSpec spec(int row) const;
    void add(const ConnectionSpec &spec);

    static constexpr int maxEntries = 20;

private:
    struct Entry
    {
        ConnectionSpec spec;
        qint64 time;
    };
    void save() const;
    void rebuild(int removedRow = -1);

    QList<Entry> entries;      // newest first
    QList<int> order;          // row -> entry
    QList<QVariantMap> shown;  // the rows as the view has them
};

// `mainModel.collection.connection`: the chosen source with its parameters, the
// label of the connection they make, the current or last connection, and the
// recent ones.
class Connection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString newConnect READ newConnect NOTIFY newConnectChanged)
    Q_PROPERTY(QString currentConnectionType READ currentConnectionType NOTIFY currentConnectionTypeChanged)
    Q_PROPERTY(QString currentConnection READ currentConnection NOTIFY currentConnectionChanged)
    Q_PROPERTY(QObject *recent READ recent CONSTANT)
    Q_PROPERTY(QObject *port READ port CONSTANT)
public:
    Connection(Secrets *secrets, QObject *parent = nullptr);

    int source() const { return sourceValue; }
    void setSource(int source);
    QString newConnect() const { return newConnectText; }
    QString currentConnectionType() const { return currentType; }
    QString currentConnection() const { return currentText; }
    QObject *recent() const;
    QObject *port() const { return portNode; }

    Q_INVOKABLE void updateNew();
    Q_INVOKABLE void updateCurrent();

    // What openNewPort() opens, passwords included (empty spec when nothing can be opened).
    ConnectionSpec newSpec() const;
    ConnectionSpec lastSpec() const { return last; }
    RecentConnections *recentList() const { return recentModel; }
    PortList *portList() const { return ports; }
    connection::port::Bluetooth *bluetooth() const { return bt; }

    // The open connection (or none): the texts describe it, else the last one.
    void setCurrent(const ConnectionSpec &spec);
    // A connection that opened: it becomes the last one and the newest recent one.
    void remember(const ConnectionSpec &spec);
    void retranslate();

signals:
    void sourceChanged();
    void newConnectChanged();
    void currentConnectionTypeChanged();
    void currentConnectionChanged();

private:
    void loadForm();
    void saveForm(const QString &group, const QString &key, const QVariant &value);
    void fetchPassword(Node *node, const QString &key);
    int code(const QString &param) const;

    Secrets *secrets;
    int sourceValue;
    QString newConnectText;
    QString currentType;
    QString currentText;
    ConnectionSpec current;
    ConnectionSpec last;
    QJsonObject data;
    Node *portNode;
    Node *serialNode;
    Node *params;
    Node *network;
    Node *proxy;
    PortList *ports;
    connection::port::Bluetooth *bt;
    RecentConnections *recentModel;
};

} // namespace models
