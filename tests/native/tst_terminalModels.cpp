// The terminal's models in the stand-in: the command history, the line end,
// the options, the family scripts and the modem's command mode, over the real
// root model and I/O thread where they talk to a device.
#include "standin_fixture.h"
#include "test_paths.h"

#include <models/Main.h>
#include <models/core/Store.h>
#include <models/engine/Family.h>
#include <models/terminal/Scripts.h>
#include <models/Types.h>
#include <models/terminal/Terminal.h>
#include <settings/AppPath.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace models;

namespace {

// What a link was given, with when, for tests that look at the pace of writes.
struct Recorder
{
    QMutex mutex;
    QElapsedTimer clock;
    QList<std::pair<qint64, QByteArray>> writes;

    QList<std::pair<qint64, QByteArray>> taken()
    {
        QMutexLocker lock(&mutex);
        return writes;
    }
    QByteArray all()
    {
        QByteArray out;
        for (const auto &w : taken())
            out += w.second;
        return out;
    }
    void clear()
    {
        QMutexLocker lock(&mutex);
        writes.clear();
    }
};

// A device that greets with a line of its family and records what it is sent.
class RecordingLink : public Link
{
public:
    RecordingLink(QByteArray greeting, Recorder *recorder) : greeting(std::move(greeting)), recorder(recorder) {}
    void open() override
    {
        QTimer::singleShot(0, this, [this] {
            emit opened();
            emit received(greeting);
        });
    }
    void write(const QByteArray &bytes) override
    {
        QMutexLocker lock(&recorder->mutex);
        recorder->writes.append({recorder->clock.elapsed(), bytes});
    }
    void close() override {}

private:
    QByteArray greeting;
    Recorder *recorder;
};

QObject *build(const QByteArray &json, QObject *parent = nullptr)
{
    registerModelTypes();
    return Node::build(QJsonDocument::fromJson(json).object(), parent, QStringLiteral("models::Terminal"))
        .value<QObject *>();
}

// The notifications of a member, as a binding would get them.
std::unique_ptr<QSignalSpy> memberSpy(QObject *object, const char *member)
{
    const QMetaObject *meta = object->metaObject();
    return std::make_unique<QSignalSpy>(object, meta->property(meta->indexOfProperty(member)).notifySignal());
}

QString call(QObject *object, const char *method, const QString &arg)
{
    QString out;
    QMetaObject::invokeMethod(object, method, qReturnArg(out), arg);
    return out;
}

QStringList values(QObject *recent)
{
    return recent->property("values").toStringList();
}

} // namespace

class TerminalModelsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Main> model;
    Recorder recorder;

    void connectAs(const QByteArray &greeting)
    {
        if (model->isConnected()) {
            QSignalSpy gone(model.get(), &Main::disconnected);
            model->closeCurrentPort();
            QVERIFY(gone.wait(5000));
        }
        recorder.clear();
        QSignalSpy connected(model.get(), &Main::connected);
        model->openLink([greeting, r = &recorder] { return new RecordingLink(greeting, r); }, QStringLiteral("recording"));
        QVERIFY(connected.wait(5000));
    }

private slots:
    void initTestCase()
    {
        recorder.clock.start();
        model = std::make_unique<Main>();
    }

    // Newest first, a repeat moves to the top, nothing empty, no more than the cap.
    void historyKeepsTheNewestFirst()
    {
        std::unique_ptr<QObject> recent(build(R"({"@type": "recent", "@maxCount": 3, "name": "tr:Recent commands"})"));
        QVERIFY(recent);
        QCOMPARE(recent->property("name").toString(), QStringLiteral("Recent commands"));
        auto *r = qobject_cast<Recent *>(recent.get());
        for (const char *cmd : {"id", "version", "", "   ", "id", "pos", "time"})
            r->add(QLatin1String(cmd));
        QCOMPARE(values(r), (QStringList{"time", "pos", "id"}));
        r->add(QStringLiteral("time"));
        QCOMPARE(values(r), (QStringList{"time", "pos", "id"}));
    }

    void historyWalks_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The history is c (newest), b, a.
        QTest::newRow("up from a new line: the newest") << "previous" << "typed" << "c";
        QTest::newRow("up from the newest") << "previous" << "c" << "b";
        QTest::newRow("up from the oldest stays") << "previous" << "a" << "a";
        QTest::newRow("down from the oldest") << "next" << "a" << "b";
        QTest::newRow("down from the newest: an empty line") << "next" << "c" << "";
        QTest::newRow("down from a new line keeps it") << "next" << "typed" << "typed";
        QTest::newRow("up from an empty line") << "previous" << "" << "c";
    }

    void historyWalks()
    {
        QFETCH(QString, method);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        std::unique_ptr<QObject> recent(build(R"({"@type": "recent", "name": "n"})"));
        for (const char *cmd : {"a", "b", "c"})
            qobject_cast<Recent *>(recent.get())->add(QLatin1String(cmd));
        QCOMPARE(call(recent.get(), method.toLatin1().constData(), text), expected);
    }

    void historyOfNothingGivesTheTextBack()
    {
        std::unique_ptr<QObject> recent(build(R"({"@type": "recent", "name": "n"})"));
        QCOMPARE(call(recent.get(), "previous", QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(call(recent.get(), "next", QStringLiteral("x")), QStringLiteral("x"));
        QString selected;
        QVERIFY(QMetaObject::invokeMethod(recent.get(), "selected", qReturnArg(selected)));
        QCOMPARE(selected, QString());
    }

    // A pick writes `index` (a notification the command line answers); adding,
    // which comes with every send, points `index` at the command sent but never
    // notifies it, else a picked command sent at once would be sent again and again.
    void addingPointsAtTheSentCommandWithoutNotifying()
    {
        std::unique_ptr<QObject> recent(build(R"({"@type": "recent", "name": "n"})"));
        auto *r = qobject_cast<Recent *>(recent.get());
        for (const char *cmd : {"a", "b", "c"})
            r->add(QLatin1String(cmd));
        const auto picks = memberSpy(r, "index");
        r->setProperty("index", 2); // as the choice list writes it
        QCOMPARE(picks->count(), 1);
        QCOMPARE(r->selected(), QStringLiteral("a"));
        // The choice list then calls selected(row); it is a query, nothing moves.
        QString answer;
        QVERIFY(QMetaObject::invokeMethod(r, "selected", qReturnArg(answer), 2));
        QCOMPARE(answer, QStringLiteral("a"));

        // The picked command sent: it moves to the top, and so does the pick.
        r->add(QStringLiteral("a"));
        QCOMPARE(values(r), (QStringList{"a", "c", "b"}));
        QCOMPARE(r->property("index").toInt(), 0);
        QCOMPARE(r->selected(), QStringLiteral("a"));
        // A picked entry not at the top, then a command typed anew.
        r->setProperty("index", 2);
        QCOMPARE(picks->count(), 2);
        r->add(QStringLiteral("d"));
        QCOMPARE(values(r), (QStringList{"d", "a", "c", "b"}));
        QCOMPARE(r->property("index").toInt(), 0);
        QCOMPARE(r->selected(), QStringLiteral("d"));
        // The newest sent again, and an empty line, which is not kept.
        r->add(QStringLiteral("d"));
        r->add(QString());
        QCOMPARE(r->selected(), QStringLiteral("d"));
        QCOMPARE(picks->count(), 2);

        r->setProperty("index", 1);
        for (const QVariant bad : {QVariant(-1), QVariant(4), QVariant(QStringLiteral("x"))}) {
            r->setProperty("index", bad);
            QCOMPARE(r->property("index").toInt(), 1);
        }
        r->setProperty("values", QStringList{QStringLiteral("z")});
        QCOMPARE(values(r), (QStringList{"d", "a", "c", "b"}));
    }

    // The history outlives the run, but a command that names a secret
    // parameter of a family stays in memory only.
    void historyIsKeptWithoutSecrets()
    {
        QFile treeFile(paths::testData(QStringLiteral("/family/tree.json")));
        QFile protocolFile(paths::testData(QStringLiteral("/family/protocol.json")));
        QVERIFY(treeFile.open(QIODevice::ReadOnly) && protocolFile.open(QIODevice::ReadOnly));
        model->adopt(new Family(QStringLiteral("secretive"), QJsonDocument::fromJson(treeFile.readAll()).object(),
                                Protocol(QJsonDocument::fromJson(protocolFile.readAll()).object()), nullptr));

        auto *recent = qobject_cast<Recent *>(fixture::object(*model, QStringLiteral("terminal.recent.javad")));
        QVERIFY(recent);
        const QString secretSet = QStringLiteral("%SET,T.PIN,4711");
        const QStringList commands = {QStringLiteral("a,b \"c\" = d;\\e"), secretSet, QStringLiteral("%GET,t.phrase"),
                                      QStringLiteral("version")};
        for (const QString &cmd : commands)
            recent->add(cmd);
        QCOMPARE(values(recent).size(), 4); // all of them for this run

        // A later run.
        std::unique_ptr<QObject> again(build(R"({"@type": "recent", "@store": "terminal/recent/javad", "name": "n"})"));
        QCOMPARE(values(again.get()), (QStringList{"version", "a,b \"c\" = d;\\e"}));
        QFile store(settings::AppPath::root(QStringLiteral("models.ini")));
        QVERIFY(store.open(QIODevice::ReadOnly));
        QVERIFY(!store.readAll().contains("4711"));
    }

    void lineEnds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF") << 0 << "" << false << "ver\r\n";
        QTest::newRow("CR") << 1 << "" << false << "ver\r";
        QTest::newRow("LF") << 2 << "" << false << "ver\n";
        QTest::newRow("none") << 3 << "" << false << "ver";
        QTest::newRow("custom text") << 4 << "#" << false << "ver#";
        QTest::newRow("custom escapes") << 4 << "\\r\\n\\t\\\\" << false << "ver\r\n\t\\";
        QTest::newRow("custom hex") << 4 << "\\x03\\x0D" << false << "ver\x03\r";
        QTest::newRow("custom, not escapes") << 4 << "\\q\\x4\\" << false << "ver\\q\\x4\\";
        QTest::newRow("forced over none") << 3 << "" << true << "ver\r\n";
        QTest::newRow("forced over custom") << 4 << "#" << true << "ver\r\n";
    }

    void lineEnds()
    {
        QFETCH(int, index);
        QFETCH(QString, custom);
        QFETCH(bool, force);
        QFETCH(QString, expected);
        auto *endLine = fixture::object(*model, QStringLiteral("terminal.endLine"));
        QVERIFY(endLine);
        endLine->setProperty("index", index);
        endLine->setProperty("customSign", custom);
        QCOMPARE(endLine->property("isCustomSign").toBool(), index == 4);
        QString full;
        QVERIFY(QMetaObject::invokeMethod(endLine, "fullString", qReturnArg(full), QStringLiteral("ver"), force));
        QCOMPARE(full, expected);
    }

    // The line end and the options are the operator's: they come back in the
    // next run; values the model cannot use are refused.
    void lineEndAndOptionsAreKept()
    {
        auto *endLine = fixture::object(*model, QStringLiteral("terminal.endLine"));
        auto *config = fixture::object(*model, QStringLiteral("terminal.config"));
        endLine->setProperty("index", 4);
        endLine->setProperty("customSign", QStringLiteral("\\x04"));
        endLine->setProperty("index", 9);
        QCOMPARE(endLine->property("index").toInt(), 4);
        config->setProperty("autoSendRecentCommand", true);
        config->setProperty("commandToUpperCase", true);

        Main later;
        auto *endLine2 = fixture::object(later, QStringLiteral("terminal.endLine"));
        auto *config2 = fixture::object(later, QStringLiteral("terminal.config"));
        QCOMPARE(endLine2->property("index").toInt(), 4);
        QVERIFY(endLine2->property("isCustomSign").toBool());
        QCOMPARE(endLine2->property("customSign").toString(), QStringLiteral("\\x04"));
        QCOMPARE(config2->property("autoSendRecentCommand").toBool(), true);
        QCOMPARE(config2->property("commandToUpperCase").toBool(), true);
        config->setProperty("autoSendRecentCommand", false);
        config->setProperty("commandToUpperCase", false);
        endLine->setProperty("index", 0);
    }

    void bufferSizeTakesWholeNumbersOnly_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<int>("kept");
        QTest::newRow("a size") << QVariant(5000) << 5000;
        QTest::newRow("nothing kept") << QVariant(0) << 0;
        QTest::newRow("negative") << QVariant(-1) << 100000;
        QTest::newRow("a fraction") << QVariant(12.5) << 100000;
        QTest::newRow("not a number") << QVariant(std::nan("")) << 100000;
        QTest::newRow("text") << QVariant(QStringLiteral("lots")) << 100000;
        QTest::newRow("undefined") << QVariant() << 100000;
    }

    void bufferSizeTakesWholeNumbersOnly()
    {
        QFETCH(QVariant, written);
        QFETCH(int, kept);
        auto *config = fixture::object(*model, QStringLiteral("terminal.config"));
        QCOMPARE(config->property("bufferSize").toInt(), 100000); // the data gives a positive size
        config->setProperty("bufferSize", written);
        QCOMPARE(config->property("bufferSize").toInt(), kept);
        config->setProperty("bufferSize", 100000);
    }

    // The catalogue of the family's data, its commands following the pick, and
    // a script sent command by command at the device's pace.
    void scriptsGoOutAtTheDevicePace()
    {
        auto *scripts = qobject_cast<Scripts *>(fixture::object(*model, QStringLiteral("receiver.velmar.scripts")));
        QVERIFY(scripts);
        QSignalSpy errors(model.get(), &Main::error);
        scripts->send(0);
        QCOMPARE(errors.count(), 1); // nothing connected: said, not sent

        QCOMPARE(scripts->count(), 5);
        QCOMPARE(scripts->data(scripts->index(4), Qt::UserRole).toString(), QStringLiteral("Bluetooth settings"));
        auto *commands = qobject_cast<QAbstractItemModel *>(scripts->commands());
        scripts->select(4);
        QCOMPARE(commands->rowCount(), 4);
        QCOMPARE(commands->data(commands->index(1, 0), Qt::UserRole).toString(), QStringLiteral("#GET,bt.name"));
        scripts->select(7);
        QCOMPARE(commands->rowCount(), 0);

        connectAs("$GPTXT,01,01,02,VELMAR VR-REC SN 1 FW 1*00\r\n");
        recorder.clear();
        const qint64 sent = recorder.clock.elapsed();
        scripts->send(4);
        scripts->send(0); // follows the first
        QTRY_COMPARE_WITH_TIMEOUT(recorder.taken().size(), 6, 5000);
        const auto writes = recorder.taken();
        const QList<QByteArray> expected = {"#GET,bt.mode\r\n", "#GET,bt.name\r\n", "#GET,bt.mac\r\n",
                                            "#GET,bt.state\r\n", "id\r\n", "version\r\n"};
        for (int i = 0; i < writes.size(); ++i) {
            QCOMPARE(writes[i].second, expected[i]);
            // The gap is 150 ms. Each write is measured from the send, not from
            // the write before it: a busy machine may hold one write back, and
            // the next, on time, then follows it closely without going early.
            QVERIFY2(writes[i].first - sent >= i * 150 - 20,
                     qPrintable(QStringLiteral("write %1 after %2 ms").arg(i).arg(writes[i].first - sent)));
        }

        // A connection that ends takes the rest of a script with it.
        recorder.clear();
        scripts->send(4);
        QTRY_COMPARE(recorder.taken().size(), 1);
        QSignalSpy gone(model.get(), &Main::disconnected);
        model->closeCurrentPort();
        QVERIFY(gone.wait(5000));
        QCOMPARE(scripts->waiting(), 0);
        connectAs("$GPTXT,01,01,02,VELMAR VR-REC SN 1 FW 1*00\r\n");
        QTest::qWait(400);
        QCOMPARE(recorder.all(), QByteArray());
    }

    void scriptNamesFollowTheLanguage()
    {
        auto *scripts = qobject_cast<Scripts *>(fixture::object(*model, QStringLiteral("receiver.velmarModem.scripts")));
        QObject *language = fixture::object(*model, QStringLiteral("language"));
        QMetaObject::invokeMethod(language, "selectLanguage", 1);
        QSignalSpy changed(scripts, &QAbstractItemModel::dataChanged);
        scripts->update();
        QCOMPARE(scripts->data(scripts->index(0), Qt::UserRole).toString(), QStringLiteral("Идентификация модема"));
        QCOMPARE(changed.count(), 2);
        QMetaObject::invokeMethod(language, "selectLanguage", 0);
        scripts->update();
        QCOMPARE(scripts->data(scripts->index(0), Qt::UserRole).toString(), QStringLiteral("Modem identity"));
    }

    // The texts of the model tree come in the language the last run chose,
    // not in English until the language is changed again.
    void modelTextsStartInTheLastLanguage()
    {
        Store::setValue(QStringLiteral("language/index"), 1);
        {
            Main later;
            QCOMPARE(fixture::object(later, QStringLiteral("terminal.recent.sino"))->property("name").toString(),
                     QStringLiteral("Недавние команды"));
            QCOMPARE(fixture::object(later, QStringLiteral("terminal.endLine"))->property("values").toStringList().last(),
                     QStringLiteral("Свой"));
        }
        Store::setValue(QStringLiteral("language/index"), 0);
    }

    // "+++" goes alone, and what the family itself sends waits for the guard
    // time behind it, or the modem would not take the escape.
    void commandModeHasSilenceBehindIt()
    {
        connectAs("VELMAR MODEM VM-REC SN 1 FW 1\r\nREADY\r\n");
        QVERIFY(model->isVelmarModem());
        QObject *terminal = fixture::object(*model, QStringLiteral("receiver.velmarModem.terminal"));
        auto *scripts = qobject_cast<Scripts *>(fixture::object(*model, QStringLiteral("receiver.velmarModem.scripts")));
        recorder.clear();
        QVERIFY(QMetaObject::invokeMethod(terminal, "toCommandMode"));
        scripts->send(1);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.taken().size(), 2, 5000);
        const auto writes = recorder.taken();
        QCOMPARE(writes[0].second, QByteArray("+++"));
        QCOMPARE(writes[1].second, QByteArray("help\r\n"));
        QVERIFY2(writes[1].first - writes[0].first >= 990, qPrintable(QString::number(writes[1].first - writes[0].first)));
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    TerminalModelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminalModels.moc"
