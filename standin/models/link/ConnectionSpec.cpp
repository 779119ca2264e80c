/*
 * Turns one connection description into stored JSON, display texts and password keys, and checks
 * that it is complete. The checks and texts switch on kind and read that kind's fields, so
 * leftovers in the others have no effect. fromJson() reads the keys toJson() writes and ends with
 * isValid(), so a caller gets a complete spec or a default one of kind None. Comparison also goes
 * through toJson(), so a field added there helps decide whether two specs name the same target.
 */
#include <models/link/ConnectionSpec.h>

#include <QCoreApplication>

namespace models {

namespace {

const char *const context = "models::ConnectionSpec";

// The struct is no QObject and has no tr() of its own, so texts are looked up under the fixed
// context above; translations have to use the same one.
QString tr(const char *text) { return QCoreApplication::translate(context, text); }

QString parityLetter(int parity)
{
    // QSerialPort::Parity: 0 none, 2 even, 3 odd, 4 space, 5 mark
    switch (parity) {
    case 2: return QStringLiteral("E");
    case 3: return QStringLiteral("O");
    case 4: return QStringLiteral("S");
    case 5: return QStringLiteral("M");
    default: return QStringLiteral("N");
    }
}

// In QSerialPort::StopBits the value 3 means one and a half; 1 and 2 read as they are.
QString stopBitsText(int stopBits)
{
    return stopBits == 3 ? QStringLiteral("1.5") : QString::number(stopBits);
}

// Host "::1" with port 23 gives "[::1]:23", and "box" gives "box:23". Any colon brings the
// brackets, so the host has to come without its own.
QString endpoint(const QString &host, int port)
{
    // An IPv6 literal keeps its colons apart from the port.
    const QString shown = host.contains(u':') ? u'[' + host + u']' : host;
    return shown + u':' + QString::number(port);
}

} // namespace

bool ConnectionSpec::isValid() const
{
    switch (kind) {
    case Serial: return !portName.isEmpty();
    // Port 0, the default, fails here, as does 65536. The proxy fields count just while the proxy
    // is enabled, so a half-filled proxy that is switched off does no harm.
    case Network: return !host.isEmpty() && port > 0 && port < 65536
                         && (!proxyEnabled || (!proxyHost.isEmpty() && proxyPort > 0 && proxyPort < 65536));
    case Bluetooth: return !btAddress.isEmpty();
    case Custom: return true;
    case None: break;
    }
    return false;
}

// Custom and None give an empty object, which fromJson() turns into kind None: a custom connection
// does not survive the round trip.
QJsonObject ConnectionSpec::toJson() const
{
    QJsonObject json;
    switch (kind) {
    case Serial:
        json = {{"kind", "serial"}, {"port", portName}, {"baudRate", baudRate}, {"dataBits", dataBits},
                {"parity", parity}, {"stopBits", stopBits}, {"flowControl", flowControl}};
        break;
    case Network:
        json = {{"kind", "network"}, {"host", host}, {"port", port}, {"login", login}};
        // The presence of this object is what fromJson() takes as proxyEnabled.
        if (proxyEnabled)
            json.insert("proxy", QJsonObject{{"type", proxyType}, {"host", proxyHost}, {"port", proxyPort},
                                             {"login", proxyLogin}});
        break;
    case Bluetooth:
        json = {{"kind", "bluetooth"}, {"address", btAddress}, {"name", btName}};
        break;
    case Custom:
    case None:
        break;
    }
    return json;
}

ConnectionSpec ConnectionSpec::fromJson(const QJsonObject &json)
{
    ConnectionSpec spec;
    const QString kind = json.value("kind").toString();
    if (kind == QLatin1String("serial")) {
        spec.kind = Serial;
        spec.portName = json.value("port").toString();
        // Missing settings fall back to 115200 baud, 8N1, no flow control; a missing port name
        // makes the whole spec invalid.
        spec.baudRate = json.value("baudRate").toInt(115200);
        spec.dataBits = json.value("dataBits").toInt(8);
        spec.parity = json.value("parity").toInt(0);
        spec.stopBits = json.value("stopBits").toInt(1);
        spec.flowControl = json.value("flowControl").toInt(0);
    } else if (kind == QLatin1String("network")) {
        spec.kind = Network;
        spec.host = json.value("host").toString();
        spec.port = json.value("port").toInt();
        spec.login = json.value("login").toString();
        const QJsonObject proxy = json.value("proxy").toObject();
        spec.proxyEnabled = !proxy.isEmpty();
        // A missing or unknown number becomes Socks5, so proxyType holds one of the two known
        // values.
        spec.proxyType = proxy.value("type").toInt(Socks5) == Http ? Http : Socks5;
        spec.proxyHost = proxy.value("host").toString();
        spec.proxyPort = proxy.value("port").toInt();
        spec.proxyLogin = proxy.value("login").toString();
    } else if (kind == QLatin1String("bluetooth")) {
        spec.kind = Bluetooth;
        spec.btAddress = json.value("address").toString();
        spec.btName = json.value("name").toString();
    }
    if (!spec.isValid())
        spec = ConnectionSpec();
    return spec;
}

bool ConnectionSpec::sameTarget(const ConnectionSpec &other) const
{
    // The kinds are compared as well because Custom and None both give an empty object.
    return kind == other.kind && toJson() == other.toJson();
}

QString ConnectionSpec::typeText() const
{
    switch (kind) {
    case Serial: return tr("Serial port");
    case Network: return tr("Network");
    case Bluetooth: return tr("Bluetooth");
    case Custom: return tr("Other");
    case None: break;
    }
    return {};
}

QString ConnectionSpec::text() const
{
    switch (kind) {
    case Serial: {
        // Port "COM3" at 9600 baud with 8 data bits, parity 2 and stop bits 1 reads "COM3, 9600,
        // 8E1".
        QString text = QStringLiteral("%1, %2, %3%4%5")
                           .arg(portName).arg(baudRate).arg(dataBits).arg(parityLetter(parity), stopBitsText(stopBits));
        if (flowControl == 1)
            text += QStringLiteral(", RTS/CTS");
        else if (flowControl == 2)
            text += QStringLiteral(", XON/XOFF");
        return text;
    }
    case Network: {
        QString text = (login.isEmpty() ? QString() : login + u'@') + endpoint(host, port);
        if (proxyEnabled)
            text = tr("%1 via %2 proxy %3")
                       .arg(text, proxyType == Http ? QStringLiteral("HTTP") : QStringLiteral("SOCKS5"),
                            endpoint(proxyHost, proxyPort));
        return text;
    }
    case Bluetooth:
        return btName.isEmpty() ? btAddress : QStringLiteral("%1 (%2)").arg(btName, btAddress);
    case Custom:
        return customLabel;
    case None:
        break;
    }
    return {};
}

QString ConnectionSpec::shortText() const
{
    switch (kind) {
    case Serial: return portName;
    case Network: return endpoint(host, port);
    case Bluetooth: return btName.isEmpty() ? btAddress : btName;
    case Custom: return customLabel;
    case None: break;
    }
    return {};
}

// The proxy is not part of the key, so a host reached directly or through a proxy shares one
// password per login. Changing this format or endpoint() leaves passwords stored under the old
// keys unfound.
QString ConnectionSpec::networkSecretKey() const
{
    return QStringLiteral("network/%1@%2").arg(login, endpoint(host, port));
}

QString ConnectionSpec::proxySecretKey() const
{
    return QStringLiteral("proxy/%1@%2").arg(proxyLogin, endpoint(proxyHost, proxyPort));
}

} // namespace models
