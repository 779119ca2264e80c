// Opening, recognising and closing connections of the stand-in device model,
// with the simulated devices of its serial-port list.
#include "standin_fixture.h"


#include <models/shell/Language.h>
#include <models/core/Store.h>

#include <QBluetoothLocalDevice>
#include <QElapsedTimer>
#include <QSerialPortInfo>
#include <QSignalSpy>
#include <QTest>

using namespace fixture;
using models::Main;

// Each test builds its own Main, so no connection is carried from one test to the next. Most waits
// are upper limits: they end as soon as the signal or text arrives.
class ConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void connectingToASimulatedJavadIsAnnouncedFromTheEventLoop()
    {
        Main model;
        // openNewPort() takes no argument and opens whatever is chosen in the model, so the choice
        // has to come first.
        QVERIFY(choosePort(model, QStringLiteral("SIM-JAVAD")));
        QCOMPARE(model.connectionModel()->newConnect(), QStringLiteral("Connect to SIM-JAVAD"));
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy raw(&model, &Main::responsedRawData);

        model.openNewPort();
        QCOMPARE(connected.count(), 0); // not inside the call
        QVERIFY(!model.isConnected());

        // Waiting runs the event loop, which is where the connection is completed and announced.
        QVERIFY(connected.wait(3000));
        QVERIFY(model.isConnected());
        QVERIFY(model.isJavad());
        QVERIFY(!model.isSino() && !model.isVelmar() && !model.isVelmarModem());
        QVERIFY(model.serialPort());
        QVERIFY(!model.bluetooth());
        QCOMPARE(model.connectionModel()->currentConnectionType(), QStringLiteral("Serial port"));
        QVERIFY(model.connectionModel()->currentConnection().startsWith(QStringLiteral("SIM-JAVAD, 115200, 8N1")));

        // The receiver streams its epochs as raw data.
        QTRY_VERIFY_WITH_TIMEOUT(raw.count() > 0 && raw.last().first().toString().contains(QStringLiteral("GGA,")), 3000);
    }

    // The port is the name in the list, the family the exact text expected from familyName().
    void eachSimulatedFamilyIsRecognised_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("family");
        QTest::newRow("Javad") << "SIM-JAVAD" << "javad";
        QTest::newRow("Sino") << "SIM-SINO" << "sino";
        QTest::newRow("Velmar") << "SIM-VELMAR" << "velmar";
        QTest::newRow("VelmarModem") << "SIM-MODEM" << "velmarModem";
    }

    void eachSimulatedFamilyIsRecognised()
    {
        QFETCH(QString, port);
        QFETCH(QString, family);
        Main model;
        QVERIFY(connectPort(model, port));
        const QList<bool> tests = {model.isSino(), model.isJavad(), model.isVelmar(), model.isVelmarModem()};
        // Counting the true answers shows that the four tests exclude each other: for SIM-JAVAD
        // the list is false, true, false, false. The name below then tells which family it is.
        QCOMPARE(tests.count(true), 1);
        QCOMPARE(model.familyName(), family);
    }

    void theSimulatedPortsAreListedWithTheirDetails()
    {
        // The saved choice has to be gone before Main is constructed, or the model could start
        // with a port remembered from before instead of its default.
        models::Store::remove(QStringLiteral("connection/serial/port"));
        Main model;
        // A newcomer finds a port chosen: a USB adapter's, else a simulated receiver's.
        const QList<QSerialPortInfo> real = QSerialPortInfo::availablePorts();
        // The default can be foretold only without a USB adapter. none_of is also true for an
        // empty list, so a computer with no serial ports at all gets the check.
        if (std::none_of(real.begin(), real.end(), [](const QSerialPortInfo &p) { return p.hasVendorIdentifier(); })) {
            QCOMPARE(model.connectionModel()->portList()->selectedName(), QStringLiteral("SIM-JAVAD"));
            QCOMPARE(model.connectionModel()->newConnect(), QStringLiteral("Connect to SIM-JAVAD"));
        }
        QQmlPropertyMap *ports = node(model, QStringLiteral("connection.port.serialPort.port"));
        const QStringList values = ports->value(QStringLiteral("values")).toStringList();
        for (const char *name : {"SIM-JAVAD", "SIM-SINO", "SIM-VELMAR", "SIM-MODEM"})
            QVERIFY2(values.contains(QLatin1String(name)), name);
        QVERIFY(choosePort(model, QStringLiteral("SIM-SINO")));
        // This node describes the chosen port, so SIM-SINO had to be chosen before its details are
        // read.
        QQmlPropertyMap *info = node(model, QStringLiteral("connection.port.serialPort.port.info"));
        QCOMPARE(info->value(QStringLiteral("manufacturer")).toString(), QStringLiteral("Sino"));
        QCOMPARE(info->value(QStringLiteral("description")).toString(), QStringLiteral("Simulated Sino receiver"));
        QVERIFY(!info->value(QStringLiteral("serialNumber")).toString().isEmpty());
        // A position in "values" is the row that valueInfo() takes. It can describe a port that is
        // not chosen: here SIM-MODEM is described while SIM-SINO stays the choice.
        const int row = int(values.indexOf(QStringLiteral("SIM-MODEM")));
        QString info2;
        QMetaObject::invokeMethod(ports, "valueInfo", Q_RETURN_ARG(QString, info2), Q_ARG(int, row));
        QCOMPARE(info2, QStringLiteral("Simulated VelmarModem"));
        QCOMPARE(info->value(QStringLiteral("systemLocation")).toString(), QStringLiteral("Simulation"));
        // A row beyond the list gives an empty text. The variable still holds the modem's
        // description, so the call must really overwrite it.
        QMetaObject::invokeMethod(ports, "valueInfo", Q_RETURN_ARG(QString, info2), Q_ARG(int, 999));
        QCOMPARE(info2, QString());
    }

    void anUnrecognisedDeviceIsClosedWithAHintUnlessTerminalModeIsOn()
    {
        Main model;
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy errors(&model, &Main::error);
        model.openLink([] { return new ScriptLink({"hello from something else\r\n"}); }, QStringLiteral("test"));
        // The error comes once recognition has given up on the device, so the limit is longer than
        // for a successful connection.
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 8000);
        QVERIFY(errors.first().first().toString().contains(QStringLiteral("use Terminal Mode for this device")));
        QCOMPARE(connected.count(), 0);
        QVERIFY(!model.isConnected());

        // The same greeting is now accepted. The connection opens without a family, which is why
        // familyName() is empty although isConnected() is true.
        setTerminalMode(model, true);
        model.openLink([] { return new ScriptLink({"hello from something else\r\n"}); }, QStringLiteral("test"));
        QVERIFY(connected.wait(3000));
        QVERIFY(model.isConnected());
        QCOMPARE(model.familyName(), QString());
    }

    void closingIsAnnouncedFromTheEventLoopAndLeavesTheLastConnection()
    {
        Main model;
        QVERIFY(choosePort(model, QStringLiteral("SIM-VELMAR")));
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy disconnected(&model, &Main::disconnected);
        model.openNewPort();
        QVERIFY(connected.wait(3000));

        // The state changes inside the call but the signal follows later. Code that runs between
        // the two already sees no connection and no family, before any listener has been told.
        model.closeCurrentPort();
        QVERIFY(!model.isConnected());
        QVERIFY(!model.isVelmar());
        QCOMPARE(disconnected.count(), 0);
        QVERIFY(disconnected.wait(1000));
        QCOMPARE(disconnected.count(), 1);
        // The panel now shows what openLastPort() would reopen.
        QVERIFY(model.connectionModel()->currentConnection().startsWith(QStringLiteral("SIM-VELMAR")));

        model.closeCurrentPort(); // nothing open: nothing announced
        // A signal queued by the second close would arrive during this pause and raise the count
        // to 2.
        QTest::qWait(50);
        QCOMPARE(disconnected.count(), 1);

        model.openLastPort();
        // The spy already holds the first connection, but wait() needs a new emission, so only the
        // reopening satisfies it.
        QVERIFY(connected.wait(3000));
        QVERIFY(model.isVelmar());
    }

    void typedCommandsAreAnsweredAndTheModemTakesAPauseAsTheEnd()
    {
        Main model;
        QVERIFY(choosePort(model, QStringLiteral("SIM-MODEM")));
        QSignalSpy connected(&model, &Main::connected);
        QString received;
        // Replies can arrive in several pieces, so they are joined here and the checks search the
        // whole text received so far.
        connect(&model, &Main::responsedRawData, this, [&received](const QString &t) { received += t; });
        model.openNewPort();
        QVERIFY(connected.wait(3000));

        model.send(QStringLiteral("+++"));   // no line end
        // The next command is held back until the answer is there. Text sent straight after "+++"
        // would take away the pause that marks its end.
        QTRY_VERIFY_WITH_TIMEOUT(received.contains(QStringLiteral("OK\r\n")), 2000);
        model.send(QStringLiteral("id\r\n"));
        // The collected text is not cleared between commands, so a single occurrence could date
        // from before this one. Two are required for that reason.
        QTRY_VERIFY_WITH_TIMEOUT(received.count(QStringLiteral("VELMAR MODEM VM-UHF-SIM")) >= 2, 2000);
        model.send(QStringLiteral("bogus\r\n"));
        // The end of the text is compared, so the reply has to be the latest thing received.
        QTRY_VERIFY_WITH_TIMEOUT(received.endsWith(QStringLiteral("ERROR\r\n")), 2000);
    }

    void reconnectingAfterARestartClosesAndOpensAgain()
    {
        Main model;
        QVERIFY(choosePort(model, QStringLiteral("SIM-SINO")));
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy disconnected(&model, &Main::disconnected);
        model.openNewPort();
        QVERIFY(connected.wait(3000));

        QElapsedTimer clock;
        // Started before the call, so the measured time covers the close, the wait and the new
        // connection.
        clock.start();
        // The argument is a wait in seconds: 1 leads to the lower bound of 1000 ms below. The
        // close happens inside the call, the reopening after the wait.
        model.reconnectEx(1);
        QVERIFY(!model.isConnected());
        QVERIFY(disconnected.wait(1000));
        QVERIFY(connected.wait(4000));
        QVERIFY(clock.elapsed() >= 1000);
        QVERIFY(model.isSino());
        // The spies count over the whole test: the first opening and this one make 2, and the
        // plain reconnect() below brings it to 3.
        QCOMPARE(connected.count(), 2);

        model.reconnect();
        QVERIFY(connected.wait(3000));
        QCOMPARE(disconnected.count(), 2);
        QCOMPARE(connected.count(), 3);

        // With the connection already gone, the last one is made again after the wait.
        model.closeCurrentPort();
        QVERIFY(disconnected.wait(1000));
        // Restarted so that the time spent on the earlier reconnections cannot satisfy the lower
        // bound.
        clock.restart();
        model.reconnectEx(1);
        QVERIFY(connected.wait(4000));
        QVERIFY(clock.elapsed() >= 1000);
        QVERIFY(model.isSino());
    }

    void theModelsTextsFollowTheLanguage()
    {
        Main model;
        QVERIFY(connectPort(model, QStringLiteral("SIM-JAVAD")));
        auto *language = qobject_cast<models::Language *>(object(model, QStringLiteral("language")));
        // Index 1 selects Russian and 0 English, as the expected texts show. The connection stays
        // open meanwhile, so texts already on display have to change as well.
        language->selectLanguage(1);
        emit model.appLanguageChanged(); // as the application does on the language change
        models::Connection *connection = model.connectionModel();
        QCOMPARE(connection->currentConnectionType(), QStringLiteral("Последовательный порт"));
        QCOMPARE(connection->newConnect(), QStringLiteral("Подключиться к SIM-JAVAD"));
        QCOMPARE(node(model, QStringLiteral("connection.port.serialPort.params.parity"))->value(QStringLiteral("values")).toStringList().first(),
                 QStringLiteral("Нет"));
        QCOMPARE(node(model, QStringLiteral("connection.port.serialPort.port.info"))->value(QStringLiteral("description")).toString(),
                 QStringLiteral("Имитация приёмника Javad"));
        QCOMPARE(connection->recentList()->get(0).value(QStringLiteral("title")).toString(), QStringLiteral("Последовательный порт"));
        QObject *bluetooth = object(model, QStringLiteral("connection.port.bluetooth"));
        // Which text appears depends on whether the computer has an adapter, so either is accepted
        // as long as it is translated.
        QVERIFY(QStringList({QStringLiteral("Сканировать"), QStringLiteral("Bluetooth недоступен")}).contains(bluetooth->property("state").toString()));
        // Switching back shows that the texts are looked up anew each time and not translated
        // once.
        language->selectLanguage(0);
        emit model.appLanguageChanged();
        QCOMPARE(connection->currentConnectionType(), QStringLiteral("Serial port"));
    }

    void withoutAnAdapterTheBluetoothSourceSaysSo()
    {
        // The texts below appear only without an adapter, so a computer that has one skips the
        // test instead of failing it.
        if (!QBluetoothLocalDevice::allDevices().isEmpty())
            QSKIP("this computer has a Bluetooth adapter");
        Main model;
        QObject *bluetooth = object(model, QStringLiteral("connection.port.bluetooth"));
        QSignalSpy errorChanged(bluetooth, SIGNAL(errorChanged()));
        QMetaObject::invokeMethod(bluetooth, "requestState");
        // The request is answered later, so the state is polled. The error text and device count
        // are read after it has settled.
        QTRY_COMPARE_WITH_TIMEOUT(bluetooth->property("state").toString(), QStringLiteral("Bluetooth unavailable"), 10000);
        QCOMPARE(bluetooth->property("error").toString(), QStringLiteral("No Bluetooth adapter was found on this computer."));
        QCOMPARE(bluetooth->property("devices").toInt(), 0);
        model.connectionModel()->setSource(int(Enums::ConnectionSource::Bluetooth));
        // With Bluetooth as the source and no device to choose, there is nothing to connect to,
        // and the offered action is empty.
        QCOMPARE(model.connectionModel()->newConnect(), QString());
    }

    void textSplitBetweenReadsIsDecodedWhole()
    {
        Main model;
        // The word names no family, so without terminal mode the link would be refused as an
        // unrecognised device.
        setTerminalMode(model, true);
        QString text;
        QByteArray bytes;
        connect(&model, &Main::responsedRawData, this, [&text](const QString &t) { text += t; });
        connect(&model, &Main::bytesReceived, this, [&bytes](const QByteArray &b) { bytes += b; });
        // Five Cyrillic letters of two bytes each and the line end make 12 bytes, so reads of one
        // byte split each letter. Decoding each read by itself would give replacement characters
        // instead of letters.
        const QByteArray word = QStringLiteral("Приём\r\n").toUtf8();
        // Every two-byte letter is cut in the middle by a read.
        model.openLink([word] { return new StreamLink(word, 1); }, QStringLiteral("utf-8"));
        // The raw bytes are waited for and the text is then compared at once, so decoding may not
        // lag behind the bytes.
        QTRY_COMPARE_WITH_TIMEOUT(bytes, word, 3000);
        QCOMPARE(text, QStringLiteral("Приём\r\n"));
    }

    void sendingWithoutAConnectionIsAnError()
    {
        Main model;
        QSignalSpy errors(&model, &Main::error);
        model.send(QStringLiteral("id\r\n"));
        // The count is checked without running the event loop: unlike the connection signals, this
        // error is emitted inside send().
        QCOMPARE(errors.count(), 1);
    }
};

int main(int argc, char **argv)
{
    // Called before the application object and any model exist, so that nothing is set up ahead of
    // it.
    isolate();
    QCoreApplication app(argc, argv);
    ConnectionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_connection.moc"
