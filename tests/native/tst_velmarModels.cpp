// The Velmar receivers' own model types over the simulated Velmar receiver:
// the battery's explanation, the reference position on the wire, and the
// requests the models refuse to send.
#include "standin_fixture.h"

#include <models/Main.h>
#include <models/core/Param.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>
#include <models/families/velmar/Ports.h>
#include <models/families/velmar/Sections.h>
#include <models/families/velmar/Station.h>
#include <models/simulation/Simulator.h>

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace models;

class VelmarModelsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    std::unique_ptr<QSignalSpy> raw;
    std::unique_ptr<QSignalSpy> errors;


    // The simulated Velmar receiver, its battery in the given state.
    void connectReceiver(const QString &batteryStatus)
    {
        const QJsonObject tree = fixture::resource(QStringLiteral(":/models/data/velmar/tree.json"));
        const Protocol protocol = Protocol::fromResource(QStringLiteral("velmar"));
        QJsonObject device = fixture::resource(QStringLiteral(":/models/data/velmar/device.json"));
        QJsonObject store = device.value(QStringLiteral("store")).toObject();
        store.insert(QStringLiteral("bat.status"), batteryStatus);
        device.insert(QStringLiteral("store"), store);
        const QJsonObject identity = SimulatedDevices::device(QStringLiteral("SIM-VELMAR"));
        QVERIFY(fixture::connectSimulated(*model, identity, protocol, tree, device));
        QVERIFY(model->isVelmar());
    }

private slots:
    void init()
    {
        model = std::make_unique<Main>();
        raw = std::make_unique<QSignalSpy>(model.get(), &Main::responsedRawData);
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
    }

    void cleanup()
    {
        model->closeCurrentPort();
        model.reset();
    }

    void batteryExplainsItsAbsence_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error");
        QTest::newRow("readings") << "ok" << true << "";
        QTest::newRow("external power") << "external" << false
                                        << "The receiver runs on external power: no battery is fitted";
        QTest::newRow("a reason of the receiver's own") << "Battery cover open" << false << "Battery cover open";
    }

    void batteryExplainsItsAbsence()
    {
        QFETCH(QString, status);
        QFETCH(bool, valid);
        QFETCH(QString, error);
        auto *battery = qobject_cast<velmar::Battery *>(fixture::object(*model, QStringLiteral("receiver.velmar.params.battery")));
        QVERIFY(battery);
        QCOMPARE(battery->value("valid").toBool(), false);
        QCOMPARE(battery->value("error").toString(), QStringLiteral("No battery data from the receiver yet"));
        connectReceiver(status);
        battery->update();
        QTRY_COMPARE_WITH_TIMEOUT(battery->value("error").toString(), error, fixture::patienceMs);
        QCOMPARE(battery->value("valid").toBool(), valid);
        // The capacity is read after the status and may come in a later piece of the link's data.
        QTRY_COMPARE_WITH_TIMEOUT(battery->child(QStringLiteral("capacity"))->value("value").toString(), QStringLiteral("86"),
                                  fixture::patienceMs);
        QSignalSpy disconnected(model.get(), &Main::disconnected);
        model->closeCurrentPort();
        QVERIFY(disconnected.wait(fixture::patienceMs));
        QCOMPARE(battery->value("valid").toBool(), false);
    }

    // The position goes to the receiver as signed degrees and metres, and comes
    // back to the same degrees, minutes and seconds.
    void referencePositionOnTheWire_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("back");
        QTest::newRow("north east") << "59.938631200;30.314127500;8.3500" << "59.938631200;30.314127500;8.3500";
        QTest::newRow("south west") << "-33.856784000;-151.215297000;-12.0000" << "-33.856784000;-151.215297000;-12.0000";
        QTest::newRow("short form") << "1.5;2.25;3" << "1.500000000;2.250000000;3.0000";
    }

    void referencePositionOnTheWire()
    {
        QFETCH(QString, wire);
        QFETCH(QString, back);
        velmar::Coordinate coord(QJsonObject{{"autoPos", QJsonObject{{"key", "x.auto"}, {"kind", "text"}, {"writeOnly", true}}}},
                                 nullptr, QStringLiteral("models::Velmar"));
        QVERIFY(coord.setFromWire(wire));
        QCOMPARE(coord.toWire(), back);
        QCOMPARE(coord.lat()->direction()->index(), wire.startsWith(u'-') ? 1 : 0);
    }

    void unreadablePositionChangesNothing_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::newRow("two parts") << "1;2";
        QTest::newRow("not a number") << "1;x;3";
        QTest::newRow("beyond the pole") << "91;0;0";
    }

    void unreadablePositionChangesNothing()
    {
        QFETCH(QString, wire);
        velmar::Coordinate coord(QJsonObject{{"autoPos", QJsonObject{{"key", "x.auto"}, {"kind", "text"}, {"writeOnly", true}}}},
                                 nullptr, QStringLiteral("models::Velmar"));
        QVERIFY(coord.setFromWire(QStringLiteral("10;20;30")));
        QVERIFY(!coord.setFromWire(wire));
        QCOMPARE(coord.toWire(), QStringLiteral("10.000000000;20.000000000;30.0000"));
    }

    // Nothing goes out that the receiver could not take or that makes no sense:
    // an empty message set, a message the receiver keeps on for the program.
    void requestsThatAreNotSent()
    {
        connectReceiver(QStringLiteral("ok"));
        auto *messages = qobject_cast<velmar::Messages *>(fixture::object(*model, QStringLiteral("receiver.velmar.params.messages")));
        QVERIFY(messages);
        messages->send();
        QCOMPARE(errors->count(), 1);
        QCOMPARE(errors->last().at(0).toString(), QStringLiteral("Choose the messages to send first"));

        auto *ports = qobject_cast<velmar::Ports *>(fixture::object(*model, QStringLiteral("receiver.velmar.ports")));
        ports->update();
        QTRY_COMPARE_WITH_TIMEOUT(ports->count(), 11, fixture::patienceMs);
        QVERIFY(!ports->switched(QStringLiteral("COM1")));
        QVERIFY(ports->switched(QStringLiteral("COM2")));
        ports->turnOffMsg(0);                          // COM1, kept on
        ports->turnOffMsg(99);                         // no such row
        ports->turnOffPort(QStringLiteral("COM1"));
        ports->turnOffPort(QStringLiteral("NOPORT"));
        // A read asked after them is answered after anything they sent. Only
        // its answer shows that: a silence or the link's end says nothing of
        // what came before it.
        std::optional<Device::Outcome> ended;
        QObject asking; // no answer is told after the test
        QVERIFY(model->familyModel(QStringLiteral("velmar"))->device()->ask(
            QStringLiteral("bat.status"), &asking, [&ended](Device::Outcome outcome, const QString &) { ended = outcome; }));
        QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), fixture::patienceMs);
        QCOMPARE(*ended, Device::Done);
        for (const QList<QVariant> &call : std::as_const(*raw))
            QVERIFY(!call.at(0).toString().contains(QStringLiteral("ports.off")));
        QCOMPARE(ports->count(), 11);
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    VelmarModelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velmarModels.moc"
