/*
 * Scans for Bluetooth devices and offers them as numbered rows with one chosen device. What the
 * discovery agent reports passes through add(), which merges it by address into `found`, and
 * rebuild() filters that into `shown`, the list that row arguments index. The choice is kept as
 * its own copy in `selected` and in the Store, so it outlives both lists. action() drives the
 * button: an adapter check on a pool thread has to report an adapter before a press can start a
 * scan.
 */
#include <models/link/Bluetooth.h>
#include <models/core/Store.h>

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace models::connection::port {

namespace {
const QString storeAddress = QStringLiteral("connection/bluetooth/address");
const QString storeName = QStringLiteral("connection/bluetooth/name");
}

Bluetooth::Bluetooth(QObject *parent) : QObject(parent)
{
    // The device chosen last time stays on offer without a new scan.
    selected = {Store::value(storeName).toString(), Store::value(storeAddress).toString(), true};
    if (!selected.address.isEmpty())
        found.append(selected);
    filterOn = Store::value(QStringLiteral("connection/bluetooth/filter"), true).toBool();
    rebuild();
}

Bluetooth::~Bluetooth() = default;

int Bluetooth::selectedIndex() const
{
    // The row is searched by address on each call, so the choice follows its device when rows
    // move; -1 means it is not shown.
    for (int i = 0; i < shown.size(); ++i)
        if (shown[i].address == selected.address)
            return i;
    return -1;
}

void Bluetooth::setSelectedIndex(int index)
{
    if (index < 0 || index >= shown.size() || index == selectedIndex())
        return;
    selected = shown[index];
    Store::setValue(storeAddress, selected.address);
    Store::setValue(storeName, selected.name);
    emit selectedIndexChanged();
}

QString Bluetooth::state() const
{
    if (adapter == Adapter::Missing)
        return tr("Bluetooth unavailable");
    if (adapter == Adapter::Checking)
        return tr("Looking for the adapter...");
    // An adapter not checked yet also reads as "Scan Devices"; the first press then runs the
    // check.
    return scanning ? tr("Stop Scanning") : tr("Scan Devices");
}

void Bluetooth::setFilter(bool on)
{
    if (on == filterOn)
        return;
    filterOn = on;
    Store::setValue(QStringLiteral("connection/bluetooth/filter"), on);
    emit filterChanged();
    rebuild();
}

QString Bluetooth::deviceName(int row) const
{
    if (row < 0 || row >= shown.size())
        return {};
    return shown[row].name.isEmpty() ? tr("(no name)") : shown[row].name;
}

QString Bluetooth::deviceAddress(int row) const
{
    return row >= 0 && row < shown.size() ? shown[row].address : QString();
}

void Bluetooth::requestState()
{
    if (adapter == Adapter::Unknown)
        checkAdapter();
    emit stateChanged();
}

void Bluetooth::retranslate()
{
    emit stateChanged();
    // state() translates when read, but the error is kept as finished text and has to be set
    // again.
    if (adapter == Adapter::Missing)
        setError(tr("No Bluetooth adapter was found on this computer."));
}

void Bluetooth::action()
{
    if (adapter == Adapter::Checking)
        return;
    // While Unknown or Missing, a press only runs the check; scanning takes another press once the
    // adapter is Present.
    if (adapter != Adapter::Present) {
        // Perhaps an adapter was plugged in since.
        checkAdapter();
        return;
    }
    if (scanning) {
        agent->stop();
        scanning = false;
        emit stateChanged();
        return;
    }
    startScan();
}

void Bluetooth::checkAdapter()
{
    adapter = Adapter::Checking;
    emit stateChanged();
    // Asking the system's Bluetooth service may take a while: not on the GUI thread.
    QPointer<Bluetooth> self(this);
    QThreadPool::globalInstance()->start([self] {
        const bool present = !QBluetoothLocalDevice::allDevices().isEmpty();
        // `self` is tested and used in the application's thread, so the object cannot vanish
        // between the test and the writes; the pool thread only carries the pointer.
        QMetaObject::invokeMethod(qApp, [self, present] {
            if (!self)
                return;
            self->adapter = present ? Adapter::Present : Adapter::Missing;
            self->setError(present ? QString() : tr("No Bluetooth adapter was found on this computer."));
            emit self->stateChanged();
        }, Qt::QueuedConnection);
    });
}

void Bluetooth::startScan()
{
    // One agent serves all scans: connecting again on each start would run the handlers several
    // times per signal.
    if (!agent) {
        agent = new QBluetoothDeviceDiscoveryAgent(this);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &Bluetooth::add);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields) { add(info); });
        connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, this, [this] {
            scanning = false;
            emit stateChanged();
        });
        connect(agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, [this] {
            scanning = false;
            emit stateChanged();
        });
        connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error) {
                    scanning = false;
                    setError(tr("Bluetooth scan failed: %1").arg(agent->errorString()));
                    emit stateChanged();
                });
    }
    setError(QString());
    // Set before start(), so an error signalled from within that call still has the last word on
    // the flag.
    scanning = true;
    emit stateChanged();
    agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
}

void Bluetooth::add(const QBluetoothDeviceInfo &info)
{
    using Major = QBluetoothDeviceInfo::MajorDeviceClass;
    const Major major = info.majorDeviceClass();
    // An exclusion list, so a device with an uncategorized class stays likely while a headset, of
    // class AudioVideoDevice, does not.
    const bool likely = major != Major::ComputerDevice && major != Major::PhoneDevice && major != Major::AudioVideoDevice
                        && major != Major::PeripheralDevice && major != Major::ImagingDevice
                        && major != Major::WearableDevice && major != Major::ToyDevice && major != Major::HealthDevice;
    const Device device{info.name(), info.address().toString(), likely};
    auto it = std::find_if(found.begin(), found.end(), [&](const Device &d) { return d.address == device.address; });
    if (it != found.end()) {
        if (it->name == device.name && it->likely == device.likely)
            return;
        *it = device;
    } else {
        found.append(device);
    }
    rebuild();
}

void Bluetooth::rebuild()
{
    // Taken before `shown` is refilled, to tell whether the chosen row moved: with the choice at
    // row 2 and two earlier rows filtered out, it goes from 2 to 0 and selectedIndexChanged
    // follows devicesChanged.
    const int before = selectedIndex();
    shown.clear();
    for (const Device &d : found)
        if (!filterOn || d.likely || d.address == selected.address)
            shown.append(d);
    emit devicesChanged();
    if (selectedIndex() != before)
        emit selectedIndexChanged();
}

void Bluetooth::setError(const QString &text)
{
    if (text == errorText)
        return;
    errorText = text;
    emit errorChanged();
}

} // namespace models::connection::port
