/*
 * Turns the connection form into a ConnectionSpec and keeps its label, the stored settings and the
 * recent list in step with it. An edit in a node of the form is written to the Store and ends in
 * updateNew(), which asks newSpec() what the form now describes. Port listings are made on other
 * threads and applied to PortList on the application's thread. Once a connection has opened,
 * remember() hands its passwords to Secrets and passes the spec on to `last` and
 * RecentConnections, which keep it without them.
 */
#include <models/link/Connection.h>
#include <models/link/Bluetooth.h>
#include <models/core/Enums.h>
#include <models/core/Clock.h>
#include <models/link/PortRegistry.h>
#include <models/link/Secrets.h>
#include <models/core/Store.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QSerialPortInfo>
#include <QThreadPool>

#include <future>

// What the system reports of its serial ports, for a log that explains a
// missing port; off unless asked for.
Q_LOGGING_CATEGORY(lcPorts, "velmar.ports", QtInfoMsg)

namespace models {

namespace {

const QString storePort = QStringLiteral("connection/serial/port");
const QString storeLast = QStringLiteral("connection/last");
const QString storeRecent = QStringLiteral("connection/recent");

// A port number typed as text: 1 to 65535, or 0 when it is not one.
int portNumber(const QVariant &text)
{
    bool ok = false;
    const int port = text.toString().trimmed().toInt(&ok);
    // " 2101 " gives 2101, while "70000", "-1" and "abc" give 0.
    return ok && port > 0 && port < 65536 ? port : 0;
}

// A host typed as text: trimmed, an IPv6 literal without its brackets; empty
// when it holds blanks or control characters, which no host name has.
QString hostName(const QVariant &text)
{
    QString host = text.toString().trimmed();
    // Brackets go only as a pair: "[::1]" becomes "::1".
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    // Outer blanks are already trimmed here, so this catches inner ones such as in "my host"; a
    // text over 255 characters is refused as well.
    if (host.size() > 255 || std::any_of(host.begin(), host.end(), [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }))
        return {};
    return host;
}

} // namespace

// --- serial ports --------------------------------------------------------------

PortList::PortList(QObject *parent) : Node(this, parent)
{
    insert(QStringLiteral("name"), tr("Port"));
    insert(QStringLiteral("index"), -1);
    insert(QStringLiteral("values"), QStringList());
    auto *info = new Node(this);
    for (const char *key : {"manufacturer", "serialNumber", "systemLocation", "description"})
        info->insert(QLatin1String(key), QString());
    insert(QStringLiteral("info"), QVariant::fromValue<QObject *>(info));

    // Read before the first apply(), which takes an empty name for a newcomer and would pick a
    // port itself.
    selected = Store::value(storePort).toString();
    // QQmlPropertyMap emits valueChanged for writes from QML, not for insert() calls, so the index
    // that publish() and showInfo() insert does not come back here as a choice.
    connect(this, &QQmlPropertyMap::valueChanged, this, [this](const QString &key, const QVariant &value) {
        if (key != QLatin1String("index"))
            return;
        const int row = value.toInt();
        if (row >= 0 && row < ports.size() && ports[row].name != selected) {
            selected = ports[row].name;
            Store::setValue(storePort, selected);
            showInfo();
            emit selectionChanged();
        } else {
            publish(); // a row outside the list does not change the choice
        }
    });
    connect(this, &Node::activated, this, &PortList::refresh);

    // The first listing is made at once, so the saved port is chosen from the start.
    std::future<QList<Port>> early = std::exchange(prefetched(), {});
    // get() waits for a prefetched listing that is still running. The exchange above left an
    // invalid future behind, so a list built later scans for itself.
    apply(early.valid() ? early.get() : scan());
}

std::future<QList<PortList::Port>> &PortList::prefetched()
{
    // Created on first use, so prefetch() can run before the application object exists. A listing
    // that no PortList collects is waited for when this future is destroyed at exit.
    static std::future<QList<Port>> listing;
    return listing;
}

void PortList::prefetch()
{
    // The future stays valid until a PortList takes it, so repeated calls do not start a second
    // listing.
    if (!prefetched().valid())
        prefetched() = std::async(std::launch::async, &PortList::scan);
}

// Runs on the calling thread, a pool thread or the one of prefetch(), and therefore is static and
// touches no member of a list.
QList<PortList::Port> PortList::scan()
{
    QList<Port> real;
    // A fixed clock's pages list the same ports on every machine.
    if (Clock::fixed())
        return real;
    // The inner braces fill the PortRegistry::Port base; then follow `provided` and `usb`. A
    // vendor identifier is what marks a port as USB here.
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
        real.append({{p.portName(), p.manufacturer(), p.serialNumber(), p.systemLocation(), p.description()}, false,
                     p.hasVendorIdentifier()});
    if (lcPorts().isDebugEnabled()) {
        QStringList names;
        for (const Port &p : std::as_const(real))
            names << p.systemLocation;
        qCDebug(lcPorts).noquote() << "serial ports listed:" << names.join(QStringLiteral(", "));
    }
    return real;
}

void PortList::refresh()
{
    // One scan runs at a time, and requests made meanwhile merge: three calls during a scan lead
    // to one more scan, so a port plugged in after the running one looked is still found.
    if (scanning) {
        rescan = true;
        return;
    }
    scanning = true;
    // Listing the system's ports can wait on the device manager: not on the GUI thread.
    QPointer<PortList> self(this);
    QThreadPool::globalInstance()->start([self] {
        const QList<Port> real = scan();
        QMetaObject::invokeMethod(qApp, [self, real] {
            if (!self)
                return;
            // Cleared before the repeated refresh(), which would otherwise only set `rescan` again
            // and never scan.
            self->scanning = false;
            self->apply(real);
            if (std::exchange(self->rescan, false))
                self->refresh();
        }, Qt::QueuedConnection);
    });
}

void PortList::apply(const QList<Port> &real)
{
    QList<Port> list = real;
    // A fixed order lets the comparison below detect real changes, as the system may list the same
    // ports in another sequence. Names compare as plain text, so COM10 comes before COM2; registry
    // ports follow after the system's.
    std::sort(list.begin(), list.end(), [](const Port &a, const Port &b) { return a.name < b.name; });
    for (const PortRegistry::Port &p : PortRegistry::ports())
        list.append({p, true, false});
    // The sizes are compared first because std::equal reads as many entries of `ports` as `list`
    // has. Only name and description count as a change; the other details reach the page through
    // showInfo(), which runs each time.
    const bool changed = list.size() != ports.size()
                         || !std::equal(list.begin(), list.end(), ports.begin(), [](const Port &a, const Port &b) {
                                return a.name == b.name && a.description == b.description;
                            });
    ports = list;
    // A newcomer finds a port chosen: a USB adapter's, else a provided one's
    // (a simulated receiver; a built-in port rarely has a receiver on it).
    if (selected.isEmpty() && !ports.isEmpty()) {
        const auto usb = std::find_if(ports.cbegin(), ports.cend(), [](const Port &p) { return p.usb; });
        const auto provided = std::find_if(ports.cbegin(), ports.cend(), [](const Port &p) { return p.provided; });
        // The first match wins, so among several USB ports it is the first by name. This pick is
        // not written to the Store, unlike one made by the user or through select().
        selected = (usb != ports.cend() ? usb : provided != ports.cend() ? provided : ports.cbegin())->name;
        emit selectionChanged();
    }
    if (changed)
        publish();
    showInfo();
}

void PortList::publish()
{
    // A chosen port that is not listed gives index -1, but `selected` keeps its name, so it is
    // chosen again as soon as a listing contains it.
    QStringList values;
    int index = -1;
    for (const Port &p : std::as_const(ports)) {
        if (p.name == selected)
            index = int(values.size());
        values.append(p.name);
    }
    // The values go in before the index, so that the index refers to the new list; both are
    // inserted only when they differ, which spares views a needless update.
    if (value(QStringLiteral("values")).toStringList() != values)
        insert(QStringLiteral("values"), values);
    if (value(QStringLiteral("index")).toInt() != index)
        insert(QStringLiteral("index"), index);
}

void PortList::showInfo()
{
    const auto it = std::find_if(ports.cbegin(), ports.cend(), [this](const Port &p) { return p.name == selected; });
    // Without a listed port the default one blanks all four fields, so details of an unplugged
    // port do not linger.
    const Port shown = it == ports.cend() ? Port() : *it;
    Node *info = child(QStringLiteral("info"));
    const std::pair<const char *, QString> fields[] = {{"manufacturer", shown.manufacturer},
                                                       {"serialNumber", shown.serialNumber},
                                                       {"systemLocation", shown.systemLocation},
                                                       {"description", shown.description}};
    for (const auto &[key, text] : fields)
        if (info->value(QLatin1String(key)).toString() != text)
            info->insert(QLatin1String(key), text);
    // The index is set here too, since apply() may pick a port while the list itself is unchanged
    // and publish() is skipped.
    const int index = it == ports.cend() ? -1 : int(it - ports.cbegin());
    if (value(QStringLiteral("index")).toInt() != index)
        insert(QStringLiteral("index"), index);
}

QString PortList::valueInfo(int row) const
{
    if (row < 0 || row >= ports.size())
        return {};
    const Port &p = ports[row];
    if (p.description.isEmpty())
        return p.manufacturer;
    // The maker is added only where it tells something new: "USB Serial" by "Maker" reads "USB
    // Serial (Maker)", but "Maker USB Serial" stays as it is.
    if (p.manufacturer.isEmpty() || p.provided || p.description.contains(p.manufacturer))
        return p.description;
    return p.description + QStringLiteral(" (") + p.manufacturer + u')';
}

void PortList::select(const QString &name)
{
    if (name == selected)
        return;
    // A name that is not listed is accepted and stored as well; the index is then -1 until a
    // listing brings the port.
    selected = name;
    Store::setValue(storePort, selected);
    publish();
    showInfo();
    emit selectionChanged();
}

void PortList::retranslate()
{
    insert(QStringLiteral("name"), tr("Port"));
    // Only registry ports are asked again for their texts, matched by name; system ports keep what
    // the scan reported. `values` holds names alone, so publish() is not needed.
    const QList<PortRegistry::Port> provided = PortRegistry::ports();
    for (Port &p : ports) {
        const auto it = std::find_if(provided.cbegin(), provided.cend(),
                                     [&p](const PortRegistry::Port &q) { return q.name == p.name; });
        if (p.provided && it != provided.cend()) {
            p.description = it->description;
            p.systemLocation = it->systemLocation;
        }
    }
    showInfo();
}

// --- recent connections --------------------------------------------------------

RecentConnections::RecentConnections(QObject *parent)
    : ListModel({QStringLiteral("info"), QStringLiteral("title")}, parent)
{
    // Missing or unreadable JSON yields an empty array and so an empty list.
    const QJsonArray stored = QJsonDocument::fromJson(Store::value(storeRecent).toString().toUtf8()).array();
    for (const QJsonValue &v : stored) {
        const ConnectionSpec spec = ConnectionSpec::fromJson(v.toObject());
        // Invalid entries are skipped without using up a place. The time is a double in JSON,
        // which holds millisecond timestamps exactly.
        if (spec.isValid() && entries.size() < maxEntries)
            entries.append({spec, qint64(v.toObject().value("time").toDouble())});
    }
    // add() prepends and drops from the end, which needs the newest entry first. Entries of equal
    // time keep their stored order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.time > b.time; });
    rebuild();
}

QString RecentConnections::info(int row) const
{
    // Rows are grouped by kind while entries are sorted by time, so a row has to go through
    // `order` to reach its entry.
    return row >= 0 && row < order.size() ? entries[order[row]].spec.text() : QString();
}

ConnectionSpec RecentConnections::spec(int row) const
{
    return row >= 0 && row < order.size() ? entries[order[row]].spec : ConnectionSpec();
}

void RecentConnections::remove(int row)
{
    if (row < 0 || row >= order.size())
        return;
    // `order` is out of date from here until rebuild(), so the row must not be looked up again in
    // between.
    entries.removeAt(order[row]);
    save();
    rebuild(row);
}

void RecentConnections::update()
{
    rebuild();
}

void RecentConnections::add(const ConnectionSpec &spec)
{
    if (!spec.isValid() || spec.kind == ConnectionSpec::Custom)
        return;
    // Removing the same target first makes a reopened connection move to the front instead of
    // appearing twice.
    entries.removeIf([&spec](const Entry &e) { return e.spec.sameTarget(spec); });
    ConnectionSpec kept = spec;
    // The entries are written to the Store as JSON, so the passwords are dropped from the copy
    // before it joins them.
    kept.password.clear();
    kept.proxyPassword.clear();
    entries.prepend({kept, Clock::msecsSinceEpoch()});
    // Entries are newest first, so a 21st connection pushes out the oldest one.
    while (entries.size() > maxEntries)
        entries.removeLast();
    save();
    rebuild();
}

void RecentConnections::save() const
{
    QJsonArray array;
    for (const Entry &e : entries) {
        QJsonObject json = e.spec.toJson();
        json.insert("time", double(e.time));
        array.append(json);
    }
    Store::setValue(storeRecent, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

void RecentConnections::rebuild(int removedRow)
{
    // Each kind forms one section; the section of the newest entry comes first.
    QList<ConnectionSpec::Kind> kinds;
    // With entries serial A, network B, serial C, the kinds are serial, network and the rows A, C,
    // B, which makes `order` 0, 2, 1.
    for (const Entry &e : std::as_const(entries))
        if (!kinds.contains(e.spec.kind))
            kinds.append(e.spec.kind);
    QList<int> newOrder;
    QList<QVariantMap> rows;
    for (ConnectionSpec::Kind kind : kinds)
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i].spec.kind == kind) {
                newOrder.append(i);
                rows.append({{QStringLiteral("info"), entries[i].spec.text()},
                             {QStringLiteral("title"), entries[i].spec.typeText()}});
            }
    order = newOrder;
    // A view keeps its current row through a removal or a change of texts, not
    // through a reset: reset only when the rows moved.
    QList<QVariantMap> before = shown;
    // `order` and `shown` are both replaced before the model signals anything, so a view that
    // calls info() in response gets the new rows.
    shown = rows;
    if (removedRow >= 0 && removedRow < before.size()) {
        before.removeAt(removedRow);
        // Removing a section's newest entry can also swap sections. Take rows A, C (serial) and B
        // (network), with B newer than C: without A the new rows are B, C and not C, B, so a plain
        // row removal would be wrong and the reset below follows.
        if (before == rows) {
            removeRow(removedRow);
            return;
        }
    }
    if (rows.size() == count()) {
        // With an unchanged number of rows the cells are overwritten in place, which covers a
        // change of language as well as a reopened connection that reorders the rows.
        for (int row = 0; row < rows.size(); ++row)
            for (auto it = rows[row].cbegin(); it != rows[row].cend(); ++it)
                setValue(row, it.key(), it.value());
        return;
    }
    setRows(rows);
}

// --- the connection model ------------------------------------------------------

namespace {

// The library built for Android, or run as Android would see it on this machine.
bool onAndroid()
{
#ifdef Q_OS_ANDROID
    return true;
#else
    return qEnvironmentVariable("VELMARGNSS_PLATFORM") == QLatin1String("android");
#endif
}

// Android offers no serial ports: there the source starts on Bluetooth, also
// when a stored choice names the serial port the page cannot show.
int startingSource()
{
    const int serial = int(Enums::ConnectionSource::SerialPort);
    const int stored = Store::value(QStringLiteral("connection/source"), serial).toInt();
    // Only the starting value is replaced; the stored choice stays as it is until setSource()
    // writes a new one.
    return onAndroid() && stored == serial ? int(Enums::ConnectionSource::Bluetooth) : stored;
}

} // namespace

Connection::Connection(Secrets *secrets, QObject *parent)
    : QObject(parent), secrets(secrets), sourceValue(startingSource())
{
    QFile file(QStringLiteral(":/models/data/connection.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing connection model data");
    data = QJsonDocument::fromJson(file.readAll()).object();
    const QString context = data.value("@context").toString();

    portNode = new Node(this);
    serialNode = new Node(portNode);
    ports = new PortList(serialNode);
    // The const view makes [] a plain lookup; on a non-const QJsonObject it would add a missing
    // key.
    params = qobject_cast<Node *>(Node::build(std::as_const(data)["serialPort"]["params"], serialNode, context).value<QObject *>());
    serialNode->insert(QStringLiteral("port"), QVariant::fromValue<QObject *>(ports));
    serialNode->insert(QStringLiteral("params"), QVariant::fromValue<QObject *>(params));
    network = qobject_cast<Node *>(Node::build(std::as_const(data)["network"], portNode, context).value<QObject *>());
    proxy = qobject_cast<Node *>(Node::build(std::as_const(data)["proxy"], portNode, context).value<QObject *>());
    bt = new connection::port::Bluetooth(portNode);
    portNode->insert(QStringLiteral("serialPort"), QVariant::fromValue<QObject *>(serialNode));
    portNode->insert(QStringLiteral("bluetooth"), QVariant::fromValue<QObject *>(bt));
    portNode->insert(QStringLiteral("network"), QVariant::fromValue<QObject *>(network));
    portNode->insert(QStringLiteral("proxy"), QVariant::fromValue<QObject *>(proxy));
    recentModel = new RecentConnections(this);

    // Comes after all nodes, the port list and `bt` are built, because loadForm() ends in
    // newSpec(), which may read any of them depending on the source.
    loadForm();
    last = ConnectionSpec::fromJson(QJsonDocument::fromJson(Store::value(storeLast).toString().toUtf8()).object());

    connect(ports, &PortList::selectionChanged, this, &Connection::updateNew);
    connect(bt, &connection::port::Bluetooth::selectedIndexChanged, this, &Connection::updateNew);
    for (const QString &key : params->keys()) {
        Node *param = params->child(key);
        // Whatever value of the parameter changed, its current index is what gets stored, under
        // the key that loadForm() reads.
        const auto keep = [this, key, param] {
            Store::setValue(QStringLiteral("connection/serial/params/") + key, param->value(QStringLiteral("index")));
            updateNew();
        };
        connect(param, &QQmlPropertyMap::valueChanged, this, keep);
    }
    connect(network, &QQmlPropertyMap::valueChanged, this, [this](const QString &key, const QVariant &value) {
        saveForm(QStringLiteral("network"), key, value);
    });
    connect(proxy, &QQmlPropertyMap::valueChanged, this, [this](const QString &key, const QVariant &value) {
        saveForm(QStringLiteral("proxy"), key, value);
    });
    // The proxy type is a node of its own, whose changes do not show up in the valueChanged of
    // `proxy`, so it needs a separate connection. It is stored as an index.
    Node *type = proxy->child(QStringLiteral("type"));
    connect(type, &QQmlPropertyMap::valueChanged, this, [this, type] {
        saveForm(QStringLiteral("proxy"), QStringLiteral("type"), type->value(QStringLiteral("index")));
    });

    // Fills the labels for the first time from the loaded form and the last connection.
    updateNew();
    updateCurrent();
}

QObject *Connection::recent() const { return recentModel; }

void Connection::loadForm()
{
    for (const QString &key : params->keys()) {
        const QVariant index = Store::value(QStringLiteral("connection/serial/params/") + key);
        Node *param = params->child(key);
        // An index outside the parameter's values, such as one saved with a longer list, is
        // ignored and the default from the data file stands.
        if (index.isValid() && index.toInt() >= 0 && index.toInt() < param->value(QStringLiteral("values")).toList().size())
            param->insert(QStringLiteral("index"), index.toInt());
    }
    for (const char *key : {"host", "port", "login"}) {
        network->insert(QLatin1String(key), Store::value(QStringLiteral("connection/network/") + QLatin1String(key), QString()).toString());
        proxy->insert(QLatin1String(key), Store::value(QStringLiteral("connection/proxy/") + QLatin1String(key), QString()).toString());
    }
    proxy->insert(QStringLiteral("enable"), Store::value(QStringLiteral("connection/proxy/enable"), false).toBool());
    const int type = Store::value(QStringLiteral("connection/proxy/type"), 0).toInt();
    // Any stored number other than 1 falls back to 0, so the index stays within the two types
    // newSpec() tells apart.
    proxy->child(QStringLiteral("type"))->insert(QStringLiteral("index"), type == 1 ? 1 : 0);

    const ConnectionSpec spec = newSpec();
    fetchPassword(network, spec.networkSecretKey());
    fetchPassword(proxy, spec.proxySecretKey());
}

void Connection::fetchPassword(Node *node, const QString &key)
{
    // Without a login there is no account to look up, so the secrets are not asked.
    if (node->value(QStringLiteral("login")).toString().isEmpty())
        return;
    QPointer<Node> target(node);
    secrets->get(key, this, [this, target, key, node](const QString &password) {
        // By the time the answer comes the node may be gone or the user may have typed a password,
        // which a fetched one must not overwrite.
        if (!target || password.isEmpty() || !node->value(QStringLiteral("password")).toString().isEmpty())
            return;
        const ConnectionSpec spec = newSpec();
        // Only while the form still names the account the password belongs to.
        if (key == (node == network ? spec.networkSecretKey() : spec.proxySecretKey()))
            node->insert(QStringLiteral("password"), password);
    });
}

void Connection::saveForm(const QString &group, const QString &key, const QVariant &value)
{
    // Passwords never go to the store: the keychain keeps them once they were used.
    if (key != QLatin1String("password"))
        Store::setValue(QStringLiteral("connection/%1/%2").arg(group, key), value);
    updateNew();
}

void Connection::setSource(int source)
{
    if (source == sourceValue)
        return;
    sourceValue = source;
    Store::setValue(QStringLiteral("connection/source"), source);
    emit sourceChanged();
    updateNew();
}

// Translates a parameter's chosen row into the number for the spec. With "@codes" the code at the
// same position is taken; otherwise the value's own text is the number, so "9600" gives 9600. The
// clamp turns index -1 into the first entry and one past the end into the last, and needs a list
// with at least one entry.
int Connection::code(const QString &param) const
{
    const Node *node = params->child(param);
    const int index = node->value(QStringLiteral("index")).toInt();
    const QJsonObject json = data["serialPort"]["params"][param].toObject();
    const QJsonArray codes = json.value("@codes").toArray();
    if (!codes.isEmpty())
        return codes.at(std::clamp<qsizetype>(index, 0, codes.size() - 1)).toInt();
    const QJsonArray values = json.value("values").toArray();
    return values.at(std::clamp<qsizetype>(index, 0, values.size() - 1)).toString().toInt();
}

ConnectionSpec Connection::newSpec() const
{
    ConnectionSpec spec;
    switch (Enums::ConnectionSource(sourceValue)) {
    case Enums::ConnectionSource::SerialPort:
        spec.kind = ConnectionSpec::Serial;
        spec.portName = ports->selectedName();
        // Registry ports are asked for directly, so one provided since the last listing still
        // counts. For others the list decides; clearing the name affects this spec only, and the
        // choice in `ports` stays.
        if (!PortRegistry::provides(spec.portName)
            && !ports->value(QStringLiteral("values")).toStringList().contains(spec.portName))
            spec.portName.clear(); // a port no longer listed
        spec.baudRate = code(QStringLiteral("baudRate"));
        spec.dataBits = code(QStringLiteral("dataBits"));
        spec.parity = code(QStringLiteral("parity"));
        spec.stopBits = code(QStringLiteral("stopBits"));
        spec.flowControl = code(QStringLiteral("flowControl"));
        break;
    case Enums::ConnectionSource::Network: {
        spec.kind = ConnectionSpec::Network;
        // Unusable text arrives in the spec as an empty host or port 0, never as typed.
        spec.host = hostName(network->value(QStringLiteral("host")));
        spec.port = portNumber(network->value(QStringLiteral("port")));
        spec.login = network->value(QStringLiteral("login")).toString();
        spec.password = network->value(QStringLiteral("password")).toString();
        spec.proxyEnabled = proxy->value(QStringLiteral("enable")).toBool();
        QString proxyHost = proxy->value(QStringLiteral("host")).toString().trimmed();
        spec.proxyType = proxy->child(QStringLiteral("type"))->value(QStringLiteral("index")).toInt() == 1
                             ? ConnectionSpec::Http : ConnectionSpec::Socks5;
        // The proxy's kind may also be written before its host, as a URL scheme.
        if (proxyHost.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
            spec.proxyType = ConnectionSpec::Http;
            proxyHost = proxyHost.mid(7);
        } else if (proxyHost.startsWith(QLatin1String("socks5://"), Qt::CaseInsensitive)) {
            spec.proxyType = ConnectionSpec::Socks5;
            proxyHost = proxyHost.mid(9);
        }
        spec.proxyHost = hostName(proxyHost);
        spec.proxyPort = portNumber(proxy->value(QStringLiteral("port")));
        spec.proxyLogin = proxy->value(QStringLiteral("login")).toString();
        spec.proxyPassword = proxy->value(QStringLiteral("password")).toString();
        break;
    }
    case Enums::ConnectionSource::Bluetooth:
        spec.kind = ConnectionSpec::Bluetooth;
        spec.btAddress = bt->selectedAddress();
        spec.btName = bt->selectedName();
        break;
    default:
        break;
    }
    // Callers get either a complete spec or a default one, never a half-filled form.
    return spec.isValid() ? spec : ConnectionSpec();
}

void Connection::updateNew()
{
    const ConnectionSpec spec = newSpec();
    const QString text = spec.isValid() ? tr("Connect to %1").arg(spec.shortText()) : QString();
    // Many signals lead here, often without effect on the text, so newConnectChanged is emitted
    // only for a different label.
    if (text == newConnectText)
        return;
    newConnectText = text;
    emit newConnectChanged();
}

void Connection::updateCurrent()
{
    // An invalid `current` means no connection is open. Type and text are compared separately, so
    // a change between two connections of one kind signals only the text.
    const ConnectionSpec &shown = current.isValid() ? current : last;
    const QString type = shown.typeText();
    const QString text = shown.text();
    if (type != currentType) {
        currentType = type;
        emit currentConnectionTypeChanged();
    }
    if (text != currentText) {
        currentText = text;
        emit currentConnectionChanged();
    }
}

void Connection::setCurrent(const ConnectionSpec &spec)
{
    current = spec;
    updateCurrent();
}

void Connection::remember(const ConnectionSpec &spec)
{
    // Custom connections are neither stored as the last one nor listed as recent.
    if (spec.kind == ConnectionSpec::Custom)
        return;
    if (spec.kind == ConnectionSpec::Network) {
        // An empty password is not put, so connecting without one leaves an earlier saved secret
        // in place. Proxy credentials are saved only if the proxy was in use.
        if (!spec.password.isEmpty())
            secrets->put(spec.networkSecretKey(), spec.password);
        if (spec.proxyEnabled && !spec.proxyPassword.isEmpty())
            secrets->put(spec.proxySecretKey(), spec.proxyPassword);
    }
    // The passwords are taken from `spec` above; the copy kept in memory and in the Store has
    // none. add() strips its own copy.
    last = spec;
    last.password.clear();
    last.proxyPassword.clear();
    Store::setValue(storeLast, QString::fromUtf8(QJsonDocument(last.toJson()).toJson(QJsonDocument::Compact)));
    recentModel->add(spec);
    // While nothing is open the labels describe `last`, which has just changed.
    updateCurrent();
}

void Connection::retranslate()
{
    // The models renew their own texts first; the labels kept here as finished strings are then
    // built again in the new language.
    params->retranslate();
    proxy->retranslate();
    ports->retranslate();
    bt->retranslate();
    recentModel->update();
    updateNew();
    updateCurrent();
}

} // namespace models
