// Network connections of the stand-in device model, to servers on 127.0.0.1:
// direct and through a SOCKS5 proxy with login, bytes in order both ways.
#include "loopback_servers.h"
#include "standin_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace fixture;
using models::Main;

namespace {

// The CR LF belongs to the greeting: a device is recognised by whole lines only.
const QByteArray javadGreeting = "$GPTXT,01,01,02,JAVAD TEST SN 1*00\r\n";

// Fills the network page as the operator does, key by key.
void fill(QQmlPropertyMap *form, const QVariantMap &values)
{
    // The map hands its entries over sorted by key and not as written, so the page must not depend
    // on the order in which its fields are filled. setProperty() writes as a property binding
    // would, while insert() would raise no valueChanged.
    for (auto it = values.begin(); it != values.end(); ++it)
        form->setProperty(it.key().toUtf8(), it.value());
}

} // namespace

// Each test starts its servers on free local ports and fills the model's network and proxy pages
// with them. Apart from the label test they run real sockets in the same thread as the model, so
// every wait must keep the event loop going, or neither side would move.
class NetworkTest : public QObject
{
    Q_OBJECT

private slots:
    void bytesArriveInOrderBothWays_data()
    {
        QTest::addColumn<QString>("proxyKind");
        // An empty kind means a direct connection: the proxy page is still filled, but switched
        // off.
        QTest::newRow("direct") << "";
        QTest::newRow("through a SOCKS5 proxy with login") << "socks5";
        QTest::newRow("through an HTTP proxy with login") << "http";
    }

    void bytesArriveInOrderBothWays()
    {
        QFETCH(QString, proxyKind);
        const QByteArray stream = pattern(600 * 1024);
        // The stream follows straight on the greeting. Bytes that arrive together with the
        // greeting must reach the receiver too, neither lost nor doubled.
        DeviceServer device(javadGreeting + stream);
        // Both proxies run in every row, whichever is used, so the direct row can check that
        // neither of them relayed anything.
        Socks5Proxy socks(QStringLiteral("relay"), QStringLiteral("Pr0xy-Secret?"));
        HttpProxy http(QStringLiteral("relay"), QStringLiteral("Pr0xy-Secret?"));

        Main model;
        model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
        fill(node(model, QStringLiteral("connection.port.network")),
             {{"host", "127.0.0.1"}, {"port", QString::number(device.port())}});
        const quint16 proxyPort = proxyKind == QLatin1String("http") ? http.port() : socks.port();
        fill(node(model, QStringLiteral("connection.port.proxy")),
             {{"enable", !proxyKind.isEmpty()}, {"host", proxyKind + QStringLiteral("://127.0.0.1")},
              {"port", QString::number(proxyPort)}, {"login", "relay"}, {"password", "Pr0xy-Secret?"}});
        QCOMPARE(model.connectionModel()->newConnect(), QStringLiteral("Connect to 127.0.0.1:%1").arg(device.port()));

        QByteArray received;
        // Connected before the port is opened, so the greeting itself is also part of what is
        // received and compared.
        connect(&model, &Main::bytesReceived, this, [&received](const QByteArray &b) { received += b; });
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy errors(&model, &Main::error);
        model.openNewPort();
        QVERIFY2(connected.wait(5000), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
        QVERIFY(model.isJavad());

        // The 50 commands go out without waiting for the stream to end, so both directions can be
        // busy at once. Each carries its number, which makes a swapped or missing one visible.
        for (int i = 0; i < 50; ++i)
            model.send(QStringLiteral("command %1\r\n").arg(i));
        // The size is waited for first and the content compared afterwards, as the data comes in
        // over many turns of the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), javadGreeting.size() + stream.size(), 15000);
        QVERIFY(received == javadGreeting + stream);

        QByteArray expected;
        for (int i = 0; i < 50; ++i)
            expected += QStringLiteral("command %1\r\n").arg(i).toUtf8();
        QTRY_COMPARE_WITH_TIMEOUT(device.received.size(), expected.size(), 5000);
        QCOMPARE(device.received, expected);

        const QString shown = model.connectionModel()->currentConnection();
        if (proxyKind == QLatin1String("socks5")) {
            QCOMPARE(socks.seenUser, QStringLiteral("relay"));
            QCOMPARE(socks.seenPassword, QStringLiteral("Pr0xy-Secret?"));
            QCOMPARE(socks.seenPort, int(device.port()));
            // At least the whole stream has to have passed through the proxy: a connection that
            // went around it would deliver the same bytes and be noticed only here.
            QVERIFY(socks.relayed >= stream.size());
            QVERIFY(shown.contains(QStringLiteral("via SOCKS5 proxy 127.0.0.1:")));
        } else if (proxyKind == QLatin1String("http")) {
            QVERIFY(http.challenged >= 1); // the login went only where it was asked for
            QCOMPARE(http.seenTarget, QStringLiteral("127.0.0.1:%1").arg(device.port()).toLatin1());
            QVERIFY(http.relayed >= stream.size());
            QVERIFY(shown.contains(QStringLiteral("via HTTP proxy 127.0.0.1:")));
        } else {
            QCOMPARE(socks.relayed + http.relayed, 0);
            QCOMPARE(shown, QStringLiteral("127.0.0.1:%1").arg(device.port()));
        }
    }

    void aWrongProxyPasswordIsReported()
    {
        DeviceServer device(javadGreeting);
        // The proxy expects "right" while the page says "wrong"; everything else is filled in
        // correctly, so the password alone decides.
        Socks5Proxy proxy(QStringLiteral("relay"), QStringLiteral("right"));
        Main model;
        model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
        fill(node(model, QStringLiteral("connection.port.network")),
             {{"host", "127.0.0.1"}, {"port", QString::number(device.port())}});
        fill(node(model, QStringLiteral("connection.port.proxy")),
             {{"enable", true}, {"host", "127.0.0.1"}, {"port", QString::number(proxy.port())},
              {"login", "relay"}, {"password", "wrong"}});
        QSignalSpy errors(&model, &Main::error);
        QSignalSpy connected(&model, &Main::connected);
        model.openNewPort();
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
        QCOMPARE(connected.count(), 0);
        // The refusal has to come before anything reaches the device, and the error shown may not
        // repeat the password that was typed.
        QCOMPARE(device.connections, 0);
        QVERIFY(!errors.first().first().toString().contains(QStringLiteral("wrong")));
    }

    void aClosedPortIsReported()
    {
        quint16 unused;
        {
            // Listening without a port number lets the system pick a free one. The probe is closed
            // at the end of the block, so nobody listens there when the model connects.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            unused = probe.serverPort();
        }
        Main model;
        model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
        fill(node(model, QStringLiteral("connection.port.network")), {{"host", "127.0.0.1"}, {"port", QString::number(unused)}});
        QSignalSpy errors(&model, &Main::error);
        model.openNewPort();
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("Cannot connect to 127.0.0.1:%1").arg(unused)));
        QVERIFY(!model.isConnected());
    }

    void aLoginPromptIsAnsweredWithTheLoginAndPassword()
    {
        // Each pair is a prompt and the answer it expects. The prompts end in a blank and not in a
        // line end, so they cannot be found among whole lines and have to be recognised in the
        // unfinished rest.
        DeviceServer device(javadGreeting, {{"login: ", "surveyor\r\n"}, {"Password: ", "N0t-In-Files!\r\n"}});
        Main model;
        model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
        fill(node(model, QStringLiteral("connection.port.network")),
             {{"host", "localhost"}, {"port", QString::number(device.port())}, {"login", "surveyor"},
              {"password", "N0t-In-Files!"}});
        fill(node(model, QStringLiteral("connection.port.proxy")), {{"enable", false}});
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy errors(&model, &Main::error);
        model.openNewPort();
        // If the wait ends without an error, the text shows what the device had received by then,
        // which tells how far the login came.
        QVERIFY2(connected.wait(5000), qPrintable(errors.isEmpty() ? QString::fromLatin1(device.received) : errors.first().first().toString()));
        QVERIFY(model.isJavad());
        // The connection is shown with the login name but without the password.
        QCOMPARE(model.connectionModel()->currentConnection(), QStringLiteral("surveyor@localhost:%1").arg(device.port()));
    }

    // An empty label stands for input that does not suffice to connect.
    void theConnectLabelNeedsAHostAndAPortNumber_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("proxy");
        QTest::addColumn<QString>("proxyHost");
        QTest::addColumn<QString>("label");
        QTest::newRow("complete") << "10.1.2.3" << "8002" << false << "" << "Connect to 10.1.2.3:8002";
        // Blanks around the host and the port are dropped, while one inside the host makes it
        // invalid.
        QTest::newRow("blanks around") << " gnss.local " << " 5017 " << false << "" << "Connect to gnss.local:5017";
        QTest::newRow("IPv6") << "[::1]" << "5017" << false << "" << "Connect to [::1]:5017";
        QTest::newRow("no host") << "" << "8002" << false << "" << "";
        QTest::newRow("blank inside host") << "gnss local" << "8002" << false << "" << "";
        QTest::newRow("letters as port") << "gnss.local" << "80a" << false << "" << "";
        // One above 65535, the highest port there is; 0 in the next row is just below the lowest
        // that is accepted.
        QTest::newRow("port too high") << "gnss.local" << "65536" << false << "" << "";
        QTest::newRow("port zero") << "gnss.local" << "0" << false << "" << "";
        QTest::newRow("proxy without host") << "gnss.local" << "8002" << true << "" << "";
        // With a proxy the label still names the device and not the proxy.
        QTest::newRow("proxy complete") << "gnss.local" << "8002" << true << "http://proxy.local" << "Connect to gnss.local:8002";
    }

    void theConnectLabelNeedsAHostAndAPortNumber()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, proxy);
        QFETCH(QString, proxyHost);
        QFETCH(QString, label);
        Main model;
        model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
        fill(node(model, QStringLiteral("connection.port.network")), {{"host", host}, {"port", port}});
        // The proxy's port is always valid here, so in the rows with a proxy its host alone
        // decides.
        fill(node(model, QStringLiteral("connection.port.proxy")),
             {{"enable", proxy}, {"host", proxyHost}, {"port", "3128"}});
        QCOMPARE(model.connectionModel()->newConnect(), label);
        // Opening with incomplete input has to be refused at once: the one error is counted
        // without any wait.
        if (label.isEmpty()) {
            QSignalSpy errors(&model, &Main::error);
            model.openNewPort();
            QCOMPARE(errors.count(), 1);
        }
    }
};

// isolate() comes first here too, before the application object and any model exist.
int main(int argc, char **argv)
{
    isolate();
    QCoreApplication app(argc, argv);
    NetworkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_network.moc"
