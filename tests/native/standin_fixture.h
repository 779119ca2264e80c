#pragma once
// Helpers of the native tests of the stand-in device model: a fresh data folder
// per test program, the model tree's members by path, and a scripted link.

#include <models/link/Connection.h>
#include <models/core/Enums.h>
#include <models/link/Link.h>
#include <models/Main.h>
#include <models/core/Node.h>
#include <models/engine/Protocol.h>
// A test of the device model alone is built without the simulation (whose
// headers its include path then does not reach): it has no simulated devices.
#if __has_include(<models/simulation/Simulator.h>)
#define VELMAR_TEST_SIMULATION 1
#include <models/simulation/device/DeviceStore.h>
#include <models/simulation/Simulator.h>
#endif

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace fixture {

// How long a test waits at most for what the simulated device or the event
// loop brings about: a connection, an answer, a frame. A sanitizer on a
// loaded machine makes each many times slower; a passing test returns as
// soon as the state has come and never waits this out.
inline constexpr int patienceMs = 30000;

// Call first in main(): the model's store and the log go to a folder of their
// own, and no password reaches the developer's real keychain.
inline QTemporaryDir &isolate()
{
    static QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("VELMAR_KEYCHAIN", "off");
    return home;
}

// A JSON object of the stand-in's resources, such as a family's tree.
inline QJsonObject resource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A member of the model tree by its dotted path below `collection`.
inline QObject *object(models::Main &model, const QString &path)
{
    QObject *at = model.collection();
    for (const QString &key : path.split(u'.')) {
        if (auto *map = qobject_cast<QQmlPropertyMap *>(at))
            at = map->value(key).value<QObject *>();
        else
            at = at->property(key.toUtf8()).value<QObject *>();
        if (!at)
            return nullptr;
    }
    return at;
}

inline QQmlPropertyMap *node(models::Main &model, const QString &path)
{
    return qobject_cast<QQmlPropertyMap *>(object(model, path));
}

// Notifications of a member of a property map, as a binding would get them.
inline QSignalSpy *memberSpy(QObject *object, const char *member)
{
    const QMetaObject *meta = object->metaObject();
    return new QSignalSpy(object, meta->property(meta->indexOfProperty(member)).notifySignal());
}

// The identity line and sky of a Velmar-like device of the tests' own families.
inline QJsonObject testIdentity(const QString &identity)
{
    return {{"family", "velmar"}, {"identity", identity}, {"sky", QJsonObject()},
            {"position", QJsonObject{{"lat", 1.0}, {"lon", 2.0}, {"alt", 3.0}}}};
}

#ifdef VELMAR_TEST_SIMULATION
// A simulated device answering `protocol` from its own store (`tree` and
// `device`), opened on `model`; true once the model says it is connected.
inline bool connectSimulated(models::Main &model, const QJsonObject &identity, const models::Protocol &protocol,
                             const QJsonObject &tree, const QJsonObject &device, int ms = patienceMs)
{
    QSignalSpy connected(&model, &models::Main::connected);
    model.openLink([identity, protocol, tree, device] {
        auto *link = new models::SimulatedLink(identity);
        link->setStore(std::make_unique<models::DeviceStore>(protocol, tree, device));
        return link;
    }, QStringLiteral("test device"));
    // A link that answers at once connects before the wait starts, and a
    // wait only sees a signal that comes while it runs.
    return !connected.isEmpty() || connected.wait(ms);
}
#endif

// Chooses a port of the serial-port list as the page does: by writing `index`.
inline bool choosePort(models::Main &model, const QString &name)
{
    model.connectionModel()->setSource(int(Enums::ConnectionSource::SerialPort));
    QQmlPropertyMap *ports = node(model, QStringLiteral("connection.port.serialPort.port"));
    const int row = int(ports->value(QStringLiteral("values")).toStringList().indexOf(name));
    if (row < 0)
        return false;
    // A write from QML goes through updateValue() and valueChanged(); so does this.
    ports->setProperty("index", row);
    return ports->value(QStringLiteral("index")).toInt() == row;
}

// Connects the port of that name as the page's Connect button does.
inline bool connectPort(models::Main &model, const QString &name, int ms = patienceMs)
{
    if (!choosePort(model, name))
        return false;
    QSignalSpy connected(&model, &models::Main::connected);
    model.openNewPort();
    return !connected.isEmpty() || connected.wait(ms);
}

inline void setTerminalMode(models::Main &model, bool on)
{
    node(model, QStringLiteral("terminalMode"))->insert(QStringLiteral("active"), on);
}

// A device that says what it is told to, then echoes what it gets.
class ScriptLink : public models::Link
{
public:
    explicit ScriptLink(QList<QByteArray> greeting) : greeting(std::move(greeting)) {}
    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            emit opened();
            for (const QByteArray &b : std::as_const(greeting))
                emit received(b);
        });
    }
    void write(const QByteArray &bytes) override { emit received(bytes); }
    void close() override {}

private:
    QList<QByteArray> greeting;
};

// A device that sends `data` in pieces of `piece` bytes, one piece per turn of
// the event loop, and stays open afterwards.
class StreamLink : public models::Link
{
public:
    StreamLink(QByteArray data, qsizetype piece) : data(std::move(data)), piece(piece) {}
    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            emit opened();
            next();
        });
    }
    void write(const QByteArray &) override {}
    void close() override { closed = true; }

private:
    void next()
    {
        if (closed || sent >= data.size())
            return;
        emit received(data.mid(sent, piece));
        sent += piece;
        QTimer::singleShot(0, this, [this] { next(); });
    }
    QByteArray data;
    qsizetype piece;
    qsizetype sent = 0;
    bool closed = false;
};

// Bytes of every value, in an order that shows a lost, doubled or swapped piece.
inline QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (qsizetype i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x);
    }
    return bytes;
}

} // namespace fixture
