// A section model whose settings are its own members (DeviceNode), commands
// that are only ever set, and list roles that are flags, over a simulated
// device of test data.
#include "standin_fixture.h"
#include "test_paths.h"

#include <models/Main.h>
#include <models/core/DeviceList.h>
#include <models/core/DeviceNode.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/simulation/Simulator.h>

#include <QFile>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace models;
using fixture::memberSpy;

namespace {

// A missing file stops the whole run through qFatal, so no test goes on with an empty device. A
// file that opens but holds no JSON object gives an empty QJsonObject and no message.
QJsonObject readData(const QString &name)
{
    QFile file(paths::testData(QStringLiteral("/deviceNode/%1.json")).arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Adds up the matches within each recorded call, since one call may carry several lines. The match
// is by substring over all that was recorded since init(), so the tests compare totals: a value
// read once and then read again counts 2.
int count(const QSignalSpy &raw, const QString &text)
{
    int n = 0;
    for (const QList<QVariant> &call : raw)
        n += int(call.at(0).toString().count(text));
    return n;
}

// A switch row over a section's member as the pages show one: a param object
// as it is, an inline member through a literal its row's signal writes back.
const char *const switchWindow = R"(
import QtQuick
import "qrc:/main/Qml/Components/Switch" as Switch

Window {
    id: window

    required property QtObject section
    required property string member
    required property bool inlined
    property alias row: row

    width: 400
    height: 60
    visible: true

    Switch.Param {
        id: row

        param: window.inlined ? ({ name: window.member, value: window.section[window.member] })
                              : window.section[window.member]
        onParamValueChanged: checked => {
            if (window.inlined)
                window.section[window.member] = checked
        }
    }
}
)";

} // namespace

// Each test gets its own Main, family and simulated connection from init(), so values written to a
// member or lines counted in one test do not reach the next. Most tests start with showSection(),
// because a member holds no device value before the first read has been answered.
class DeviceNodeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    // Made with new in init() and handed to model->adopt(). This class never deletes it, and the
    // pointer is good only between init() and cleanup().
    Family *family = nullptr;
    // What the device sent, as text. Tests search it with count() to tell how often a key was read
    // or a write was answered, which the model's values alone cannot show.
    std::unique_ptr<QSignalSpy> raw;
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> messages;

    // Looked up in the family's tree at each call, so it follows the family of the current test.
    // The cast gives null if the tree holds another type under that name.
    DeviceNode *section() { return qobject_cast<DeviceNode *>(family->tree()->value("section").value<QObject *>()); }
    DeviceList *rows() { return qobject_cast<DeviceList *>(family->tree()->value("rows").value<QObject *>()); }

    // What a view sees after the section became active and the device answered.
    void showSection()
    {
        // The answers come later through the event loop, so both members are waited for. The
        // values "dev" and 1.25 are those of the device's test data, and the refusal and silence
        // tests expect to see "dev" come back.
        section()->update();
        QTRY_COMPARE(section()->value("label").toString(), QStringLiteral("dev"));
        QTRY_COMPARE(section()->value("height").toDouble(), 1.25);
    }

private slots:
    void init()
    {
        model = std::make_unique<Main>();
        // The spies are attached before the device is connected, so they also hold what passes
        // while the connection is being set up.
        raw = std::make_unique<QSignalSpy>(model.get(), &Main::responsedRawData);
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
        messages = std::make_unique<QSignalSpy>(model.get(), &Main::message);
        const QJsonObject tree = readData(QStringLiteral("tree"));
        const Protocol protocol(readData(QStringLiteral("protocol")));
        const QJsonObject deviceData = readData(QStringLiteral("device"));
        // The family and the simulated device get the same tree and protocol, so both sides agree
        // on keys and line formats.
        family = new Family(QStringLiteral("velmar"), tree, protocol, nullptr);
        model->adopt(family);
        // If this fails in init(), Qt Test skips the test function, so no test runs against a
        // model without a device.
        QVERIFY(fixture::connectSimulated(*model, fixture::testIdentity(QStringLiteral("VELMAR TEST-2")), protocol, tree,
                                          deviceData));
    }

    void cleanup()
    {
        // The port is closed while the model still exists, and only then is the model destroyed.
        model->closeCurrentPort();
        model.reset();
    }

    void inlineMembersShowTheDevicesValues()
    {
        // An inline member gives the bare value. Were it the Param object, a page binding to it
        // would show an object instead of a number.
        QVERIFY(section()->value("height").typeId() != QMetaType::QObjectStar);
        QCOMPARE(section()->value("label").toString(), QString());
        showSection();
        // A member that is no inline param stays the param object.
        QVERIFY(qobject_cast<Param *>(section()->value("apart").value<QObject *>()));
        // The Param behind an inline member can still be reached by the member's name, while its
        // key is the one used on the line.
        QCOMPARE(section()->param(QStringLiteral("height"))->key(), QStringLiteral("d.height"));
    }

    void writingAMemberSetsTheDevice()
    {
        showSection();
        QSignalSpy accepted(section(), &DeviceNode::accepted);
        // Written as text, the way an input field hands it over. The member shows 2.5 at once,
        // before the device has answered.
        section()->setProperty("height", QStringLiteral("2.5"));
        QCOMPARE(section()->value("height").toDouble(), 2.5);
        QVERIFY(accepted.wait(2000));
        QCOMPARE(accepted.first().at(0).toString(), QStringLiteral("height"));
        // The value goes out with two decimals, "2.50". The first read answered 1.25, so this text
        // can only come from the write.
        QCOMPARE(count(*raw, QStringLiteral("#VAL,d.height,2.50")), 1);
        // Going idle and active again makes the section read anew. The second "2.50" is therefore
        // the device's own stored value, not the model's memory of what was typed.
        section()->idle();
        section()->update();
        QTRY_COMPARE(count(*raw, QStringLiteral("#VAL,d.height,2.50")), 2);
        QCOMPARE(section()->value("height").toDouble(), 2.5);
        QCOMPARE(errors->count(), 0);
    }

    // A held device (the pages walked, their switches clicked) refuses each
    // write and keeps its value; let go, it takes the same write.
    void aHeldDeviceRefusesAWriteAndKeepsItsValue()
    {
        showSection();
        QSignalSpy refused(section(), &DeviceNode::refused);
        QSignalSpy accepted(section(), &DeviceNode::accepted);
        // The hold is set by a static call and so outlasts this test's model. The scope guard
        // lifts it even when a failed check returns early; otherwise the tests that follow would
        // be refused too.
        DeviceStore::hold(true);
        const auto release = qScopeGuard([] { DeviceStore::hold(false); });
        section()->setProperty("height", QStringLiteral("3.5"));
        QVERIFY(refused.wait(2000));
        // A refused write leaves no answer line with the new value, and accepted stays silent as
        // well.
        QCOMPARE(count(*raw, QStringLiteral("#VAL,d.height,3.50")), 0);
        QCOMPARE(accepted.count(), 0);
        DeviceStore::hold(false);
        section()->setProperty("height", QStringLiteral("3.5"));
        QVERIFY(accepted.wait(2000));
        QCOMPARE(count(*raw, QStringLiteral("#VAL,d.height,3.50")), 1);
        QCOMPARE(section()->value("height").toDouble(), 3.5);
        // Still the one refusal from the held write: the second, identical write added none.
        QCOMPARE(refused.count(), 1);
    }

    // The device refuses to turn a switch off, or never answers: the model
    // shows its value again, and the switch turns back on without asking the
    // device anything more.
    void aSwitchTheDeviceDoesNotTurnIsWrittenOnce_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("inlined");
        // Two members are param objects and two are inline, because the switch row takes them by
        // different paths: the object itself, or a literal whose change is written back by the
        // row's signal.
        QTest::newRow("refused") << "lamp" << false;
        QTest::newRow("unanswered") << "fan" << false;
        QTest::newRow("refused, inline") << "pump" << true;
        QTest::newRow("unanswered, inline") << "heater" << true;
    }

    void aSwitchTheDeviceDoesNotTurnIsWrittenOnce()
    {
        QFETCH(QString, member);
        QFETCH(bool, inlined);
        // A QML binding loop is only a warning by default. Here it fails the test, since the
        // switch and the value it shows are bound to each other.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop")));
        Param *param = section()->param(member);
        // Counts what the model asks to have written, whatever the device makes of it, so a
        // repeated write shows even if it is never answered.
        QSignalSpy writes(param, &Param::writeRequested);
        section()->update();
        // The value must be on before the window is made. With the switch still off, the click
        // below would turn it on and "0" would never be written.
        QTRY_COMPARE(param->value(param->member()), QVariant(true));

        // Declared before the component and the object, so the engine is destroyed after both.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("mainModel"), model.get());
        QQmlComponent component(&engine);
        component.setData(switchWindow, QUrl(QStringLiteral("qrc:/tests/SwitchWindow.qml")));
        // The window's properties are marked required, so they have to be given at creation;
        // setting them afterwards would be too late.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{QStringLiteral("section"), QVariant::fromValue<QObject *>(section())},
             {QStringLiteral("member"), member},
             {QStringLiteral("inlined"), inlined}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *row = object->property("row").value<QQuickItem *>();
        // Takes the switch by its place among the row's children, so a change in the order of
        // those children has to be followed here.
        QQuickItem *toggle = row->childItems().at(1);
        QTRY_VERIFY(toggle->property("checked").toBool());
        // Showing the value must not write it back to the device.
        QCOMPARE(writes.count(), 0);

        // mouseClick() takes window coordinates, so the centre of the switch is mapped from the
        // item to the scene.
        QTest::mouseClick(window, Qt::LeftButton, {}, toggle->mapToScene(toggle->boundingRect().center()).toPoint());
        // The click writes at once, without a turn of the event loop, and off is sent as "0".
        QCOMPARE(writes.count(), 1);
        QCOMPARE(writes.first().at(0).toString(), QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(toggle->property("checked").toBool(), 2000);
        QTest::qWait(600); // past the protocol's time for an answer
        // The switch turning back on changed its state a second time. Had that been taken for a
        // click, a second write with "1" would stand here.
        QCOMPARE(writes.count(), 1);
        QVERIFY(toggle->property("checked").toBool());
        QCOMPARE(param->value(param->member()), QVariant(true));
    }

    void refusedWriteShowsTheDevicesValueAgain()
    {
        showSection();
        QSignalSpy refused(section(), &DeviceNode::refused);
        QSignalSpy accepted(section(), &DeviceNode::accepted);
        std::unique_ptr<QSignalSpy> notified(memberSpy(section(), "label"));
        section()->setProperty("label", QStringLiteral("NOPE"));
        // The typed text shows until the device has answered; only the refusal brings "dev" back.
        QCOMPARE(section()->value("label").toString(), QStringLiteral("NOPE"));
        QVERIFY(refused.wait(2000));
        QCOMPARE(refused.first().at(0).toString(), QStringLiteral("label"));
        QCOMPARE(section()->value("label").toString(), QStringLiteral("dev"));
        // One notification for "NOPE" and one for the return to "dev". Without the second, a bound
        // field would go on showing the refused text.
        QVERIFY(notified->count() >= 2);
        QCOMPARE(accepted.count(), 0);
    }

    void unansweredWriteIsSilent()
    {
        showSection();
        QSignalSpy silent(section(), &DeviceNode::silent);
        section()->setProperty("label", QStringLiteral("MUTE"));
        // No answer has its own signal, apart from refused, and the member goes back to the last
        // value read.
        QVERIFY(silent.wait(3000));
        QCOMPARE(silent.first().at(0).toString(), QStringLiteral("label"));
        QCOMPARE(section()->value("label").toString(), QStringLiteral("dev"));
    }

    // The value the device cannot take never leaves the model, and the member
    // is told its kept value again so a field showing the typed text puts it back.
    void uncheckedMemberValueSendsNothing_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariant>("input");
        // The comma separates the fields of a line, so "a,b" would reach the device as two fields.
        QTest::newRow("separator") << "label" << QVariant(QStringLiteral("a,b"));
        // The line end would finish the command early and let the rest of the text pass as a
        // command of its own.
        QTest::newRow("line end") << "label" << QVariant(QStringLiteral("a\r\n#SET,x"));
        QTest::newRow("too long") << "label" << QVariant(QStringLiteral("123456789"));
        QTest::newRow("out of range") << "height" << QVariant(QStringLiteral("5.01"));
        QTest::newRow("comma decimal") << "height" << QVariant(QStringLiteral("0,5"));
    }

    void uncheckedMemberValueSendsNothing()
    {
        QFETCH(QString, member);
        QFETCH(QVariant, input);
        showSection();
        const QVariant before = section()->value(member);
        std::unique_ptr<QSignalSpy> notified(memberSpy(section(), member.toUtf8().constData()));
        section()->setProperty(member.toUtf8().constData(), input);
        // Unlike a write the device refuses, this one never shows in the member: the check comes
        // before the value is taken over.
        QCOMPARE(section()->value(member), before);
        QCOMPARE(errors->count(), 1);
        QTRY_VERIFY(notified->count() >= 1);
        QCOMPARE(section()->value(member), before);
        // Leaves time for an answer to arrive that should not, before the lines are counted.
        QTest::qWait(100);
        QCOMPARE(count(*raw, QStringLiteral("#VAL,d.%1").arg(member)), 1); // the first read only
    }

    // A command is never read; once the device has taken it, the model says
    // so and reads again, where a view shows it, what the device changed.
    void commandIsOnlySetAndRefreshesItsList()
    {
        Param *order = section()->param(QStringLiteral("order"));
        QVERIFY(order->isWriteOnly());
        showSection();
        QTest::qWait(100);
        // With a comma on both sides the key matches as a whole field, in whatever kind of line it
        // stands.
        QCOMPARE(count(*raw, QStringLiteral(",d.order,")), 0);

        rows()->update();
        // The list's closing line comes once for each full read, so counting it counts the reads.
        QTRY_COMPARE(count(*raw, QStringLiteral("#END,d.rows,3")), 1);
        QSignalSpy accepted(order, &Param::accepted);
        order->write(QStringLiteral("go"));
        QVERIFY(accepted.wait(2000));
        QCOMPARE(messages->count(), 1);
        QCOMPARE(messages->last().at(0).toString(), QStringLiteral("The order was taken"));
        // No update() is called here: the second read follows from the accepted command alone.
        QTRY_COMPARE(count(*raw, QStringLiteral("#END,d.rows,3")), 2);

        // Not shown, not read.
        rows()->idle();
        order->write(QStringLiteral("again"));
        QTRY_COMPARE(messages->count(), 2);
        QTest::qWait(100);
        QCOMPARE(count(*raw, QStringLiteral("#END,d.rows,3")), 2);

        QSignalSpy refused(order, &Param::error);
        order->write(QStringLiteral("NO"));
        QVERIFY(refused.wait(2000));
        // A refused command gives no message, so the count stays at the two accepted ones.
        QCOMPARE(messages->count(), 2);
    }

    void flagRolesAreBooleans()
    {
        rows()->update();
        QTRY_COMPARE(rows()->count(), 3);
        // Role numbers are looked up by name, so the test does not depend on the order in which
        // the list numbers its roles.
        const int on = rows()->roleNames().key("on");
        // Compared as QVariant and not through toBool(), so a flag left as the device's text would
        // fail.
        QCOMPARE(rows()->data(rows()->index(0), on), QVariant(true));
        QCOMPARE(rows()->data(rows()->index(1), on), QVariant(false));
        QCOMPARE(rows()->data(rows()->index(2), on), QVariant(true));
        QCOMPARE(rows()->get(1).value("on"), QVariant(false));
        QCOMPARE(rows()->data(rows()->index(1), rows()->roleNames().key("name")).toString(), QStringLiteral("b"));
    }

    void endOfConnectionClearsTheMembers()
    {
        showSection();
        QSignalSpy disconnected(model.get(), &Main::disconnected);
        model->closeCurrentPort();
        // wait() sees only signals that come while it runs, so the disconnect has to be reported
        // after closeCurrentPort() has returned. cleanup() then closes the port a second time,
        // which must do no harm.
        QVERIFY(disconnected.wait(2000));
        QCOMPARE(section()->value("label").toString(), QString());
        QCOMPARE(section()->value("height").toDouble(), 0.0);
    }
};

// Written out instead of QTEST_MAIN because isolate() has to run before the application object
// exists. The test object is declared after the application and so is destroyed before it.
int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    DeviceNodeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deviceNode.moc"
