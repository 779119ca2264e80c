// The recent connections of the stand-in device model: kept across runs,
// newest first in sections by kind, safe against rows out of range, and never
// holding a password, nor letting one reach the store file or the log.
#include "loopback_servers.h"
#include "standin_fixture.h"

#include <models/core/Store.h>
#include <settings/AppPath.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace fixture;
using models::Main;
using models::RecentConnections;

namespace {

QStringList logLines;

// Unlike a handler that forwards, this one keeps the lines and prints nothing while it is
// installed.
void keepLogLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    logLines << text;
}

const QByteArray javadGreeting = "$GPTXT,01,01,02,JAVAD TEST SN 1*00\r\n";

bool closePort(Main &model)
{
    // QSignalSpy::wait counts only signals that arrive after it starts, so this relies on
    // disconnected coming from the event loop and not from inside closeCurrentPort.
    QSignalSpy disconnected(&model, &Main::disconnected);
    model.closeCurrentPort();
    return disconnected.wait(3000);
}

// "title: info" of every row.
QStringList rows(RecentConnections *recent)
{
    QStringList out;
    for (int row = 0; row < recent->count(); ++row)
        out << recent->get(row).value(QStringLiteral("title")).toString() + QStringLiteral(": ")
                   + recent->get(row).value(QStringLiteral("info")).toString();
    return out;
}

} // namespace

class RecentTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The store outlives a model, so it is cleared before each test. The row counts and row
        // numbers below depend on starting from an empty list.
        models::Store::remove(QStringLiteral("connection"));
    }

    void theListKeepsAcrossRunsNewestFirstInSectionsByKind()
    {
        // Lives through the whole test, because the network entry is opened a second time later on
        // the same port.
        DeviceServer device(javadGreeting);
        {
            // The inner scope destroys this model before the next is made, so whatever the next
            // one lists must have come from the store.
            Main model;
            QVERIFY(connectPort(model, QStringLiteral("SIM-JAVAD")));
            QVERIFY(closePort(model));

            model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
            // The connection form is a property map filled by key, with the port as text. It has
            // to be complete before openNewPort is called.
            QQmlPropertyMap *network = node(model, QStringLiteral("connection.port.network"));
            network->setProperty("host", QStringLiteral("127.0.0.1"));
            network->setProperty("port", QString::number(device.port()));
            node(model, QStringLiteral("connection.port.proxy"))->setProperty("enable", false);
            QSignalSpy connected(&model, &Main::connected);
            model.openNewPort();
            QVERIFY(connected.wait(5000));
            QVERIFY(closePort(model));

            QVERIFY(connectPort(model, QStringLiteral("SIM-SINO")));
            QVERIFY(closePort(model));
        }
        const QString network = QStringLiteral("Network: 127.0.0.1:%1").arg(device.port());
        // The order of use was SIM-JAVAD, network, SIM-SINO. By time alone the network entry would
        // stand second; grouping by kind brings the older serial port up beside the newer one.
        const QStringList expected = {"Serial port: SIM-SINO, 115200, 8N1", "Serial port: SIM-JAVAD, 115200, 8N1", network};

        Main model; // a new run
        auto *recent = model.connectionModel()->recentList();
        QCOMPARE(rows(recent), expected);
        QCOMPARE(recent->info(2), QStringLiteral("127.0.0.1:%1").arg(device.port()));

        // Using an entry again moves it to the top, once.
        QSignalSpy connected(&model, &Main::connected);
        model.openRecentPort(2);
        QVERIFY(connected.wait(5000));
        QVERIFY(model.isJavad());
        // The network section now leads because it holds the latest use, and the list still has
        // three rows: the entry was moved, not added again.
        QCOMPARE(rows(recent), (QStringList{network, expected[0], expected[1]}));
        // ... and is the one the last-connection panel offers.
        QVERIFY(closePort(model));
        QCOMPARE(model.connectionModel()->currentConnection(), QStringLiteral("127.0.0.1:%1").arg(device.port()));

        recent->remove(0);
        QCOMPARE(recent->count(), 2);
        // Created while the first model still exists, so the removal must have been stored at once
        // and not when that model is destroyed.
        Main again;
        QCOMPARE(rows(again.connectionModel()->recentList()), (QStringList{expected[0], expected[1]}));
    }

    // The test keeps one entry, so row 1 equals the count and is the first row past the end.
    void rowsOutOfRangeAreIgnored_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("minus one") << -1;
        QTest::newRow("count") << 1;
        QTest::newRow("far beyond") << 1000000;
    }

    void rowsOutOfRangeAreIgnored()
    {
        QFETCH(int, row);
        Main model;
        QVERIFY(connectPort(model, QStringLiteral("SIM-VELMAR")));
        QVERIFY(closePort(model));
        auto *recent = model.connectionModel()->recentList();
        QCOMPARE(recent->count(), 1);

        QCOMPARE(recent->info(row), QString());
        recent->remove(row);
        QCOMPARE(recent->count(), 1);
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy errors(&model, &Main::error);
        model.openRecentPort(row);
        // A row that is ignored sends no signal to wait for, so a short fixed wait gives a wrong
        // one the time to appear.
        QTest::qWait(100);
        QCOMPARE(connected.count(), 0);
        // No error either: a row out of range is passed over silently.
        QCOMPARE(errors.count(), 0);
    }

    void aStoredPortNameIsOnlyAChoiceAmongTheListedPorts()
    {
        // A store edited by hand cannot make the program open a path of its choosing.
        models::Store::setValue(QStringLiteral("connection/recent"),
                                QStringLiteral(R"([{"kind":"serial","port":"/etc/passwd","baudRate":9600,"time":2},)"
                                               R"({"kind":"serial","port":"../../dev/null","baudRate":9600,"time":1}])"));
        // Created after the store is written, so it reads these entries. Both are listed; the port
        // name is judged only when an entry is opened.
        Main model;
        auto *recent = model.connectionModel()->recentList();
        QCOMPARE(recent->count(), 2);
        for (int row = 0; row < 2; ++row) {
            // New spies for each row, so the single error counted below belongs to that row.
            QSignalSpy errors(&model, &Main::error);
            QSignalSpy connected(&model, &Main::connected);
            model.openRecentPort(row);
            QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 3000);
            // Only the end of the message is compared, which leaves its beginning free to differ
            // between the rows.
            QVERIFY(errors.first().first().toString().endsWith(QStringLiteral("is not available.")));
            QCOMPARE(connected.count(), 0);
        }
    }

    void noPasswordReachesTheTextsTheStoreOrTheLog()
    {
        // Two different passwords, one for the device and one for the proxy, so that each is
        // followed separately through the texts, the store and the log.
        const QString password = QStringLiteral("N0t-In-Files!");
        const QString proxyPassword = QStringLiteral("Pr0xy-Secret?");
        DeviceServer device(javadGreeting, {{"login: ", "surveyor\r\n"}, {"Password: ", password.toUtf8() + "\r\n"}});
        Socks5Proxy proxy(QStringLiteral("relay"), proxyPassword);
        logLines.clear();
        // Installed before the model exists, so messages from its construction are searched as
        // well.
        const QtMessageHandler previous = qInstallMessageHandler(keepLogLine);

        Main model;
        model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
        QQmlPropertyMap *network = node(model, QStringLiteral("connection.port.network"));
        // The first pair is written out in full to fix the element type; the braced ones after it
        // convert to that type.
        for (const auto &[key, value] : {std::pair{"host", QStringLiteral("127.0.0.1")},
                                         {"port", QString::number(device.port())},
                                         {"login", QStringLiteral("surveyor")},
                                         {"password", password}})
            network->setProperty(key, value);
        QQmlPropertyMap *proxyForm = node(model, QStringLiteral("connection.port.proxy"));
        // The QVariant in the first pair makes every value a QVariant, which lets the flag and the
        // texts share one list.
        for (const auto &[key, value] : {std::pair{"enable", QVariant(true)},
                                         {"host", QStringLiteral("127.0.0.1")},
                                         {"port", QString::number(proxy.port())},
                                         {"login", QStringLiteral("relay")},
                                         {"password", proxyPassword}})
            proxyForm->setProperty(key, value);
        QSignalSpy connected(&model, &Main::connected);
        model.openNewPort();
        QVERIFY(connected.wait(5000));
        // Shows that the password was really sent. Without this, its absence from the texts below
        // would prove nothing.
        QCOMPARE(proxy.seenPassword, proxyPassword);

        // Taken while connected; the texts shown after closing are added below, so both states are
        // searched.
        QStringList shown = {model.connectionModel()->currentConnectionType(), model.connectionModel()->currentConnection(),
                             model.connectionModel()->newConnect()};
        QVERIFY(closePort(model));
        shown << model.connectionModel()->currentConnection() << rows(model.connectionModel()->recentList());

        // Within the run the passwords are at hand: the recent entry opens again.
        model.openRecentPort(0);
        // The same spy as before: wait needs a further signal, so the first connection cannot
        // satisfy it.
        QVERIFY(connected.wait(5000));
        QVERIFY(closePort(model));
        // Restored before the checks, so logLines no longer grows while the loop below reads it.
        qInstallMessageHandler(previous);

        // Read while the model still exists, so this sees what has been written during the run,
        // not something saved on destruction.
        QFile store(settings::AppPath::root(QStringLiteral("models.ini")));
        QVERIFY(store.open(QIODevice::ReadOnly));
        const QString stored = QString::fromUtf8(store.readAll());
        QVERIFY(stored.contains(QStringLiteral("surveyor"))); // the store is the one written
        for (const QString &secret : {password, proxyPassword}) {
            QVERIFY2(!stored.contains(secret), "a password in the store file");
            for (const QString &text : std::as_const(shown))
                QVERIFY2(!text.contains(secret), qPrintable(text));
            for (const QString &line : std::as_const(logLines))
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
        // The login name does appear, so the texts searched above were filled in and not merely
        // empty.
        QVERIFY(shown.join(u'\n').contains(QStringLiteral("surveyor@127.0.0.1")));
    }
};

int main(int argc, char **argv)
{
    // Runs ahead of the application object and of any model, and so before anything here touches
    // the store. QTEST_MAIN leaves no place for such a call, hence the main written by hand.
    isolate();
    QCoreApplication app(argc, argv);
    RecentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recent.moc"
