#pragma once

#include <QList>
#include <QObject>

class QBluetoothDeviceDiscoveryAgent;
class QBluetoothDeviceInfo;

namespace models::connection::port {

// `connection.port.bluetooth`: the devices found by a scan, the chosen one, and
// the scan button's text. Without a Bluetooth adapter `state` and `error` say so.
class Bluetooth : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int devices READ devices NOTIFY devicesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool filter READ filter WRITE setFilter NOTIFY filterChanged)
public:
    explicit Bluetooth(QObject *parent = nullptr);
    ~Bluetooth() override;

    int devices() const { return int(shown.size()); }
    int selectedIndex() const;
    void setSelectedIndex(int index);
    QString state() const;
    QString error() const { return errorText; }
    bool filter() const { return filterOn; }
    void setFilter(bool on);

    Q_INVOKABLE QString deviceName(int row) const;
    Q_INVOKABLE QString deviceAddress(int row) const;
    Q_INVOKABLE void action();
    Q_INVOKABLE void requestState();

    // The chosen device, for opening a connection.
    QString selectedAddress() const { return selected.address; }
    QString selectedName() const { return selected.name; }
    void retranslate();

signals:
    void devicesChanged();
    void selectedIndexChanged();
    void stateChanged();
    void errorChanged();
    void filterChanged();

private:
    struct Device
    {
        QString name;
        QString address;
        bool likely = true; // could be a receiver or a modem (not a phone, headset, ...)
    };
    enum class Adapter { Unknown, Checking, Missing, Present };

    void checkAdapter();
    void startScan();
    void add(const QBluetoothDeviceInfo &info);
    void rebuild();
    void setError(const QString &text);

    QList<Device> found;
    QList<Device> shown;
    Device selected;
    bool filterOn = true;
    bool scanning = false;
    Adapter adapter = Adapter::Unknown;
    QString errorText;
    QBluetoothDeviceDiscoveryAgent *agent = nullptr;
};

} // namespace models::connection::port
