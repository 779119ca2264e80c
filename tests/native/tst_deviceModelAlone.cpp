// The device model built and run without the simulation: this program links
// the model's library alone. Its serial-port list holds the system's ports
// only, and a device on a real serial line (a pseudo-terminal pair made by
// socat) is recognised from its greeting by its family's own data.
#include "pty_fixture.h"
#include "standin_fixture.h"

#include <models/families/velmar/ToolModels.h>
#include <models/link/PortRegistry.h>

#include <QFile>

#include <QSignalSpy>
#include <QTest>

#ifdef VELMAR_TEST_SIMULATION
#error "this test must be built without the simulation"
#endif

using namespace fixture;
using models::Main;

class DeviceModelAloneTest : public QObject
{
    Q_OBJECT

private slots:
    void noSimulatedPortIsListed()
    {
        // The registry is asked directly as well as through the model, so a port that is
        // registered but not shown would also be noticed.
        QVERIFY(models::PortRegistry::ports().isEmpty());
        QVERIFY(!models::PortRegistry::provides(QStringLiteral("SIM-VELMAR")));
        Main model;
        const QStringList listed = node(model, QStringLiteral("connection.port.serialPort.port"))
                                       ->value(QStringLiteral("values")).toStringList();
        // The computer's own ports may be listed, so the list need not be empty; only names
        // containing "SIM-" are ruled out.
        QVERIFY2(listed.filter(QStringLiteral("SIM-")).isEmpty(), qPrintable(listed.join(u' ')));
    }

    // The receivers introduce themselves in a TXT sentence, with talker GP or GN, and the modem in
    // plain lines. "VELMAR" occurs in two of the greetings, so that word alone cannot decide
    // between receiver and modem.
    void aGreetingOnASerialLineNamesTheFamily_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QString>("family");
        QTest::newRow("Javad") << QByteArray("$GPTXT,01,01,02,JAVAD TRIUMPH-1 SN 77*00\r\n") << "javad";
        QTest::newRow("Sino") << QByteArray("$GPTXT,01,01,02,SINO T300 SN 5*00\r\n") << "sino";
        QTest::newRow("Velmar") << QByteArray("$GNTXT,01,01,02,VELMAR VR-2 SN 9*00\r\n") << "velmar";
        QTest::newRow("VelmarModem") << QByteArray("VELMAR MODEM VM-UHF SN 3\r\nREADY\r\n") << "velmarModem";
    }

    void aGreetingOnASerialLineNamesTheFamily()
    {
        QFETCH(QByteArray, greeting);
        QFETCH(QString, family);
        // Declared before the model, the pair is destroyed after it, so the line outlasts the link
        // that the model opened on it.
        PtyPair pty;
        // start() returns a description of what went wrong and an empty text on success, so a
        // failed setup is reported with its cause.
        const QString problem = pty.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        Main model;
        QSignalSpy opened(&model, &Main::connected);
        model.openLink([path = pty.appPath()] { return new PtyLink(path); }, QStringLiteral("pty"));
        // The device greets until it is heard, as one that restarts would.
        QTimer greeter;
        QObject::connect(&greeter, &QTimer::timeout, &greeter, [&] { pty.write(greeting); });
        greeter.start(300);
        // The limit is generous because the greeting is repeated every 300 ms and recognition may
        // need more than one. The count must be exactly 1: repeated greetings must not announce
        // the connection again.
        QTRY_VERIFY_WITH_TIMEOUT(opened.count() == 1, 20000);
        greeter.stop();
        QCOMPARE(model.familyName(), family);
        QVERIFY(model.isConnected());
    }

    void aLineOfNoFamilyIsNotRecognised()
    {
        PtyPair pty;
        const QString problem = pty.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        Main model;
        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy errors(&model, &Main::error);
        model.openLink([path = pty.appPath()] { return new PtyLink(path); }, QStringLiteral("pty"));
        QTimer talker;
        // Both lines come close to a greeting without being one: the first is a position sentence
        // with no maker's name, the second has the modem's two words in the wrong order. Matching
        // single words would accept it.
        QObject::connect(&talker, &QTimer::timeout, &talker,
                         [&] { pty.write("$GPGGA,,,,,,0,,,,,,,,*66\r\nMODEM VELMAR\r\n"); });
        talker.start(300);
        QTRY_VERIFY_WITH_TIMEOUT(errors.count() == 1, 20000);
        QVERIFY(errors.first().first().toString().contains(QStringLiteral("was not recognised")));
        // Checked after the error has arrived, when recognition is over, so an earlier false match
        // would show here.
        QCOMPARE(connected.count(), 0);
    }

    // The firmware server is the simulation's: without it the loader fetches
    // nothing and says so, and keeps no file of its own making.
    void withoutTheSimulationNoFirmwareIsFetched()
    {
        QJsonObject json = resource(QStringLiteral(":/models/data/velmar/tree.json"))
                               .value(QStringLiteral("tools")).toObject().value(QStringLiteral("fwLoader")).toObject();
        // The loader keeps the shipped description except for two values. A file name of its own
        // keeps this test from deleting or finding a file stored by others.
        json.insert(QStringLiteral("fileName"), QStringLiteral("vr-alone-fw.bin"));
        json.insert(QStringLiteral("stepMs"), 1);
        models::velmar::ReceiverFwLoader loader(json, nullptr, QStringLiteral("models::Velmar"));
        // A file left by an earlier run would make the check for its absence fail. It is removed
        // before the download starts, not after.
        QFile::remove(loader.storedPath());
        QSignalSpy failed(&loader, &models::velmar::ReceiverFwLoader::error);
        loader.downloadFile();
        // downloadFile() reports its failure through the signal, so the event loop is given time
        // to deliver it.
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("No firmware server is available."));
        // The pause lets a second step or a late write take place, so the checks below look at the
        // final state.
        QTest::qWait(50);
        QVERIFY(!QFile::exists(loader.storedPath()));
        // The failed download must also leave its stage unfinished, or the model would show
        // firmware as ready with no file behind it.
        QCOMPARE(loader.child(QStringLiteral("downloadStage"))->value(QStringLiteral("complete")).toBool(), false);
    }
};

int main(int argc, char **argv)
{
    // As the first statement it takes effect before the tests create a model or ask the loader for
    // its stored path.
    isolate();
    QCoreApplication app(argc, argv);
    DeviceModelAloneTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deviceModelAlone.moc"
