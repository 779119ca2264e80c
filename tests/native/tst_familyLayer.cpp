// The generic family layer over a real connection: a small family of test data
// (tree, protocol, device) served by a simulated device through the I/O thread,
// as the family pages will use it.
#include "standin_fixture.h"
#include "test_paths.h"

#include <Logger.h>
#include <models/Main.h>
#include <models/core/DeviceList.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/link/Logging.h>
#include <models/simulation/Simulator.h>
#include <settings/AppPath.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace models;
using fixture::memberSpy;

namespace {

// A missing file ends the whole run, since no test means anything without it. A file that opens
// but does not parse gives an empty object instead.
QJsonObject readData(const QString &name)
{
    QFile file(paths::testData(QStringLiteral("/family/%1.json")).arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Reads and confirmed writes both count. The comma after the key keeps a longer key that begins
// with the same letters from being counted.
int answersFor(const QSignalSpy &raw, const QString &key)
{
    int n = 0;
    for (const QList<QVariant> &call : raw)
        n += int(call.at(0).toString().count(QStringLiteral("#VAL,%1,").arg(key)));
    return n;
}

} // namespace

// Each test gets a new model, family and device from init(), so counts start at the connection and
// a value written in one test is gone in the next.
class FamilyLayerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    // Belongs with the model it was adopted by; connectDevice() sets it anew for each test, and it
    // must not be used after cleanup().
    Family *family = nullptr;
    std::unique_ptr<QSignalSpy> raw;
    // Collects the texts meant for the status line. This is apart from Param::error, which a
    // single param emits for the pages that show it; several tests check that a failure goes to
    // one and not the other.
    std::unique_ptr<QSignalSpy> errors;

    // Walks the path one key at a time: "section.count" goes from the tree to "section" and then
    // to "count". Every step but the last must be an existing Node, as it is used without a check;
    // a last step that is no Node gives null.
    Node *node(const QString &path)
    {
        QObject *at = family->tree();
        for (const QString &key : path.split(u'.'))
            at = qobject_cast<Node *>(at)->value(key).value<QObject *>();
        return qobject_cast<Node *>(at);
    }
    Param *param(const QString &path) { return qobject_cast<Param *>(node(path)); }

    void connectDevice()
    {
        const QJsonObject tree = readData(QStringLiteral("tree"));
        const Protocol protocol(readData(QStringLiteral("protocol")));
        const QJsonObject deviceData = readData(QStringLiteral("device"));
        // The test family takes the place of a family that the stand-in recognises.
        family = new Family(QStringLiteral("velmar"), tree, protocol, nullptr);
        // Has to come before the connection, so that the identity the device reports leads to this
        // family and not to the one it replaces.
        model->adopt(family);
        // A failed check returns from this helper only, not from its caller. That is enough
        // because the call is the last step of init(), which leaves the test marked as failed and
        // not run.
        QVERIFY(fixture::connectSimulated(*model, fixture::testIdentity(QStringLiteral("VELMAR TEST-1")), protocol, tree,
                                          deviceData, 15000));
        QVERIFY(model->isVelmar());
    }

private slots:
    void init()
    {
        model = std::make_unique<Main>();
        // Both spies are in place before the device is connected, so neither misses what happens
        // while connecting.
        raw = std::make_unique<QSignalSpy>(model.get(), &Main::responsedRawData);
        errors = std::make_unique<QSignalSpy>(model.get(), &Main::error);
        connectDevice();
    }

    void cleanup()
    {
        // The port is closed while the model still exists, so the connection ends in the ordinary
        // way before its owner goes.
        model->closeCurrentPort();
        model.reset();
    }

    void activeSectionReadsWhatItShows()
    {
        Node *section = node(QStringLiteral("section"));
        // Connecting alone reads nothing into the section: the count keeps its default of 0 until
        // update() makes the section active.
        QCOMPARE(param(QStringLiteral("section.count"))->value("value").toInt(), 0);
        section->update();
        QTRY_COMPARE(param(QStringLiteral("section.count"))->value("value").toInt(), 42);
        QTRY_COMPARE(section->value("serial").toString(), QStringLiteral("SN-1"));
        // Compared without waiting: once the serial number is there, the answers for these values
        // must be in as well.
        QCOMPARE(param(QStringLiteral("section.ratio"))->value("value").toDouble(), 0.25);
        QCOMPARE(param(QStringLiteral("section.label"))->value("value").toString(), QStringLiteral("dev"));
        QCOMPARE(param(QStringLiteral("section.on"))->value("value").toBool(), true);
        QCOMPARE(param(QStringLiteral("section.mode"))->value("index").toInt(), 2); // code "c"
        // Another section's values are not read.
        QCOMPARE(answersFor(*raw, QStringLiteral("t.clock")), 0);
    }

    // Two views on one model: the first to leave stops nothing; polling ends with the last.
    void pollingFollowsTheCountOfActiveViews()
    {
        Node *live = node(QStringLiteral("live"));
        // Two calls stand for two views and make the count of users 2. The first idle() leaves 1
        // and polling goes on; the second leaves 0 and ends it.
        live->update();
        live->update();
        QTRY_VERIFY(answersFor(*raw, QStringLiteral("t.clock")) >= 3);
        live->idle();
        QCOMPARE(live->activeUsers(), 1);
        const int afterFirstIdle = answersFor(*raw, QStringLiteral("t.clock"));
        QTRY_VERIFY(answersFor(*raw, QStringLiteral("t.clock")) >= afterFirstIdle + 3);
        live->idle();
        live->idle(); // one too many: never below nobody
        QCOMPARE(live->activeUsers(), 0);
        QTest::qWait(150); // an answer already asked for may still come
        const int stopped = answersFor(*raw, QStringLiteral("t.clock"));
        QTest::qWait(500);
        QCOMPARE(answersFor(*raw, QStringLiteral("t.clock")), stopped);
        // Also proves the surplus idle() was ignored. Had the count dropped to -1, this call would
        // only bring it back to 0 and polling would not start again.
        live->update();
        QTRY_VERIFY(answersFor(*raw, QStringLiteral("t.clock")) > stopped);
    }

    void writeSendsTheValueAndTheDeviceKeepsIt()
    {
        Node *section = node(QStringLiteral("section"));
        section->update();
        QTRY_COMPARE(param(QStringLiteral("section.count"))->value("value").toInt(), 42);
        param(QStringLiteral("section.count"))->setProperty("value", 17);
        param(QStringLiteral("section.mode"))->setProperty("index", 1);
        // The first answer is the section's read, the second the confirmation of the write. The
        // third, awaited below, is the new read.
        QTRY_COMPARE(answersFor(*raw, QStringLiteral("t.count")), 2);
        QTRY_VERIFY(raw->count() && answersFor(*raw, QStringLiteral("t.mode")) == 2);
        // Read again: the device has them.
        section->idle();
        // The idle() before it took the count of users to 0, so this is a fresh activation and
        // reads the section again. The values then come from the device and not just from what was
        // typed.
        section->update();
        QTRY_COMPARE(answersFor(*raw, QStringLiteral("t.count")), 3);
        QCOMPARE(param(QStringLiteral("section.count"))->value("value").toInt(), 17);
        QTRY_COMPARE(param(QStringLiteral("section.mode"))->value("index").toInt(), 1);
        QCOMPARE(errors->count(), 0);
    }

    void refusalSignalsAndShowsTheDevicesValueAgain()
    {
        node(QStringLiteral("section"))->update();
        Param *label = param(QStringLiteral("section.label"));
        QTRY_COMPARE(label->value("value").toString(), QStringLiteral("dev"));
        QSignalSpy refused(label, &Param::error);
        std::unique_ptr<QSignalSpy> notified(memberSpy(label, "value"));
        label->setProperty("value", QStringLiteral("NOPE"));
        // The typed text shows at once, before the device has answered. This check has to stand
        // before the wait, during which the refusal puts the old value back.
        QCOMPARE(label->value("value").toString(), QStringLiteral("NOPE"));
        QVERIFY(refused.wait(2000));
        QCOMPARE(label->value("value").toString(), QStringLiteral("dev"));
        QVERIFY(notified->count() >= 2); // to the typed text, then back
        QCOMPARE(errors->count(), 0);    // this param's pages listen to its signal

        // A param whose data names a status text reports there instead.
        param(QStringLiteral("section.loud"))->setProperty("value", QStringLiteral("x"));
        // Waited for on the model's signal: the refusal of this param ends up in the status line,
        // unlike that of the label above, which left this count at 0.
        QTRY_COMPARE(errors->count(), 1);
        QCOMPARE(errors->last().at(0).toString(), QStringLiteral("Loud was not set"));
    }

    // The device answers in order: the answer to a read sent just before a
    // write is neither the write's confirmation nor what the view should show.
    void answerToAnEarlierReadIsNotTheWritesAnswer()
    {
        Param *label = param(QStringLiteral("section.label"));
        Param *count = param(QStringLiteral("section.count"));
        QSignalSpy refused(label, &Param::error);
        node(QStringLiteral("section"))->update();
        // No event loop runs between update() and the two writes, so the reads are asked for first
        // and their answers are still to come. "dev" then arrives while "NOPE" is pending and must
        // not pass for its confirmation.
        label->setProperty("value", QStringLiteral("NOPE")); // before the read's answer
        count->setProperty("value", 7);
        QVERIFY(refused.wait(2000));
        QCOMPARE(label->value("value").toString(), QStringLiteral("dev"));
        // Answer 1 belongs to the read and carries the old 42, answer 2 confirms the 7. The value
        // must be 7 after both, so the late 42 may not overwrite what was typed.
        QTRY_COMPARE(answersFor(*raw, QStringLiteral("t.count")), 2);
        QCOMPARE(count->value("value").toInt(), 7);
    }

    void silenceSignalsTimeoutAndShowsTheKeptValue()
    {
        node(QStringLiteral("section"))->update();
        Param *label = param(QStringLiteral("section.label"));
        QTRY_COMPARE(label->value("value").toString(), QStringLiteral("dev"));
        QSignalSpy silent(label, &Param::timeout);
        QSignalSpy refused(label, &Param::error);
        // The test device leaves this text unanswered. The wait of 2000 ms below has to stay
        // longer than the time limit the protocol data sets, or the test fails before the param
        // gives up.
        label->setProperty("value", QStringLiteral("MUTE"));
        QVERIFY(silent.wait(2000));
        QCOMPARE(refused.count(), 0);
        // With no answer to go by, the param returns to the last value the device gave it, the
        // same end as after a refusal but with the other signal.
        QCOMPARE(label->value("value").toString(), QStringLiteral("dev"));
    }

    // A value that fails its check never reaches the device; the status line names the field.
    void uncheckedValueSendsNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("input");
        // The name shown to the user, which the status text must contain; it differs from the key
        // in the path.
        QTest::addColumn<QString>("field");
        QTest::newRow("count above range") << "section.count" << QVariant(101) << "Count";
        QTest::newRow("count with letters") << "section.count" << QVariant(QStringLiteral("12abc")) << "Count";
        // The separator and the line end have a meaning in the protocol. A comma would split the
        // value into two fields, and the text of the next row would end the command and begin
        // another "#SET".
        QTest::newRow("label with separator") << "section.label" << QVariant(QStringLiteral("a,b")) << "Label";
        QTest::newRow("label with line end") << "section.label" << QVariant(QStringLiteral("a\r\n#SET")) << "Label";
        QTest::newRow("label too long") << "section.label" << QVariant(QStringLiteral("123456789")) << "Label";
    }

    void uncheckedValueSendsNothing()
    {
        QFETCH(QString, path);
        QFETCH(QVariant, input);
        QFETCH(QString, field);
        node(QStringLiteral("section"))->update();
        Param *p = param(path);
        // Waits for the first read, so that the value kept below is the device's and the last
        // check can expect exactly one answer.
        QTRY_VERIFY(answersFor(*raw, p->key()) == 1);
        const QVariant before = p->value("value");
        std::unique_ptr<QSignalSpy> notified(memberSpy(p, "value"));
        p->setProperty("value", input);
        QCOMPARE(p->value("value"), before);
        // The check is made inside setProperty(): the error is there at once, with no answer from
        // the device involved.
        QCOMPARE(errors->count(), 1);
        QVERIFY2(errors->last().at(0).toString().contains(field), qPrintable(errors->last().at(0).toString()));
        // The value never changed, yet a notification must come: the field on the page still holds
        // the rejected text and only reads the kept value again when told to.
        QTRY_VERIFY(notified->count() >= 1); // the view is told the kept value again
        QCOMPARE(p->value("value"), before);
        // Time for a command sent by mistake to be answered; the count must still be the 1 of the
        // first read.
        QTest::qWait(200);
        QCOMPARE(answersFor(*raw, p->key()), 1);
    }

    void endOfConnectionClearsValuesAndViews()
    {
        Node *section = node(QStringLiteral("section"));
        auto *files = qobject_cast<DeviceList *>(family->tree()->value("files").value<QObject *>());
        section->update();
        files->update();
        QTRY_COMPARE(section->value("serial").toString(), QStringLiteral("SN-1"));
        QTRY_COMPARE(files->count(), 3);
        // Created before the port is closed, so the signal cannot be missed. It arrives through
        // the event loop, which is why the wait comes before the checks on cleared values.
        QSignalSpy disconnected(model.get(), &Main::disconnected);
        model->closeCurrentPort();
        QVERIFY(disconnected.wait(2000));
        QCOMPARE(section->value("serial").toString(), QString());
        QCOMPARE(param(QStringLiteral("section.count"))->value("value").toInt(), 0);
        // Nobody called idle() here: the end of the connection itself drops the users, so a later
        // connection does not begin with views that are gone.
        QCOMPARE(section->activeUsers(), 0);
        QVERIFY(!files->isActive());
        QCOMPARE(files->count(), 0);
        // Pages being destroyed after the disconnection still reach their models.
        section->idle();
        QCOMPARE(section->activeUsers(), 0);
    }

    void listRowsComeWithoutReset()
    {
        auto *files = qobject_cast<DeviceList *>(family->tree()->value("files").value<QObject *>());
        // Watches the model from here to the end of the test and fails it when rows, indexes and
        // signals do not agree, which covers the sorting and the replacing of rows below.
        QAbstractItemModelTester tester(files, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(files, &QAbstractItemModel::modelReset);
        files->update();
        QTRY_COMPARE(files->count(), 3);
        QCOMPARE(files->get(0).value("name").toString(), QStringLiteral("b.log"));
        // A secret column shows a mask and keeps the value to send.
        QCOMPARE(files->get(0).value("key").toString(), DeviceList::mask());
        // get() serves what is shown, value() what is sent. An empty secret gets no mask, as the
        // third row shows, so a view can tell that none is set.
        QCOMPARE(files->value(0, QStringLiteral("key")).toString(), QStringLiteral("k1"));
        QCOMPARE(files->get(2).value("key").toString(), QString());

        // Stands for the current row of a view. It must follow a.log from row 1 to wherever
        // sorting puts it; a model reset would make it invalid and lose the selection.
        const QPersistentModelIndex current = files->index(1); // a.log
        files->sortColumn(1);                                   // by size, numerically
        QCOMPARE(files->sortedColumn(), 1);
        QVERIFY(files->ascending());
        QCOMPARE(files->get(0).value("name").toString(), QStringLiteral("a.log"));
        QCOMPARE(files->get(2).value("name").toString(), QStringLiteral("c.log"));
        QCOMPARE(current.data(Qt::UserRole).toString(), QStringLiteral("a.log"));
        // The same column again turns the direction round, so the largest file comes first.
        files->sortColumn(1);
        QVERIFY(!files->ascending());
        QCOMPARE(files->get(0).value("name").toString(), QStringLiteral("c.log"));

        // Rows are matched by name: a.log is kept and its size becomes 25, b.log and c.log go,
        // d.log is added. The persistent index from above therefore still points to a.log and sees
        // the new size.
        files->setRows({{{"name", "a.log"}, {"size", "25"}}, {{"name", "d.log"}, {"size", "5"}}});
        QCOMPARE(files->count(), 2);
        QCOMPARE(current.data(Qt::UserRole).toString(), QStringLiteral("a.log"));
        QCOMPARE(current.data(Qt::UserRole + 1).toString(), QStringLiteral("25"));
        files->sortColumn(-1); // the device's order again
        QCOMPARE(files->get(0).value("name").toString(), QStringLiteral("a.log"));
        QCOMPARE(resets.count(), 0);
    }

    // Every secret of the family is set over the connection while the raw data
    // is logged and debug messages are on; none appears in a log or the store.
    void secretsStayInMemoryAndTheDevice()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        Logger::instance();
        // The handler is kept so that it can be put back once the log has been closed; otherwise
        // later tests would go on writing to the log.
        const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
        const QString dataLog = settings::AppPath::root(QStringLiteral("raw.log"));
        Logging *logging = model->loggingModel();
        logging->start(QUrl::fromLocalFile(dataLog));
        QTRY_VERIFY(logging->active());

        QStringList secrets;
        QList<Param *> all;
        // Searches the whole tree, so a secret added to the test data is covered too. The expected
        // 2 then has to be raised, along with the keys waited for below.
        for (Param *p : family->tree()->findChildren<Param *>())
            if (p->isSecret())
                all.append(p);
        QCOMPARE(all.size(), 2);
        for (Param *p : all) {
            // Built from the key so that each secret is different and easy to find: "t.pin" has 5
            // characters and gives "S3cr5-pin", "t.phrase" has 8 and gives "S3cr8-phrase".
            const QString secret = QStringLiteral("S3cr%1-%2").arg(p->key().size()).arg(p->key().mid(2));
            secrets.append(secret);
            p->setProperty("value", secret);
            node(QStringLiteral("access"))->update();
        }
        // Both keys must be answered before the log is stopped, or the traffic to be searched
        // would not be in it yet.
        QTRY_COMPARE(answersFor(*raw, QStringLiteral("t.pin")) + answersFor(*raw, QStringLiteral("t.phrase")), 2);
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all[i]->value("value").toString(), secrets[i]); // kept in memory
        QSignalSpy finished(logging, &Logging::finished);
        logging->stop();
        // The log is complete only when this signal comes; reading the file right after stop()
        // could miss its end.
        QVERIFY(finished.wait(5000));
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QStringList files = {dataLog, settings::AppPath::root(QStringLiteral("log.txt")),
                             settings::AppPath::root(QStringLiteral("models.ini"))};
        QFile log(files[1]);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Without this the search below would prove nothing: a log that never recorded the write
        // holds no secret either.
        QVERIFY2(log.readAll().contains("set \"t.pin\""), "the write was logged, by key");
        for (const QString &path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            for (const QString &secret : secrets)
                QVERIFY2(!content.contains(secret.toUtf8()), qPrintable(path));
        }
        // The signal that feeds raw data views is held to the same rule as the files.
        for (const QList<QVariant> &call : std::as_const(*raw))
            for (const QString &secret : secrets)
                QVERIFY(!call.at(0).toString().contains(secret));
    }

    // The reset flows close the port and then ask how to wait for the device.
    void kindOfTheLastConnectionOutlivesIt()
    {
        QVERIFY(!model->serialPort()); // a link of the tests
        model->closeCurrentPort();
        QVERIFY(fixture::choosePort(*model, QStringLiteral("SIM-SINO")));
        QSignalSpy connected(model.get(), &Main::connected);
        model->openNewPort();
        // On a machine loaded far beyond its cores the sanitized device can miss
        // the recognition time; what is tested here comes after, so ask once more.
        if (!connected.wait(15000))
            model->openNewPort();
        // The count covers a connection made during the first wait, for which no second signal
        // would come; only after a retry is there something left to wait for.
        QVERIFY(connected.count() || connected.wait(15000));
        QVERIFY(model->serialPort());
        model->closeCurrentPort();
        QVERIFY(!model->isConnected());
        // The connection is gone, but the answer about its kind stays true. The value from before,
        // false for the test link, shows that it was really set by this connection.
        QVERIFY(model->serialPort());
        QVERIFY(!model->bluetooth());
    }
};

// Its own main() lets isolate() run first, before the application, the models or the logger exist.
int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    FamilyLayerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_familyLayer.moc"
