// The modem's models over the simulated modem and a scripted link: the
// terminal-mode entry writes its four texts exactly; a PIN shows masked in
// the pending changes and reaches no log; a cancelled upload stays quiet and
// a new one goes through with the modem's repeats.
#include "qml_window_fixture.h"
#include "standin_fixture.h"

#include <models/core/Enums.h>
#include <models/families/velmarModem/ModemFwLoader.h>
#include <models/families/velmarModem/Params.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryFile>

using namespace models;

namespace {

// While this is set, capture() stores every message here. It points at a list local to the secrets
// test, so it has to be null again before that list goes out of scope.
QStringList *captured = nullptr;
// The handler that was installed before capture(), kept both to pass messages on and to put it
// back afterwards.
QtMessageHandler previous = nullptr;

// Messages are passed on whether or not they are stored, so the test's ordinary output stays
// complete while its log is being watched.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (captured)
        captured->append(text);
    previous(type, context, text);
}

// A modem that says what it is and takes the firmware loader's messages,
// but for those of the keys in `refusals`: it refuses them with the reason
// given, or with none given never answers them.
class FirmwareLink : public Link
{
public:
    explicit FirmwareLink(QHash<QByteArray, QByteArray> refusals) : refusals(std::move(refusals)) {}
    void open() override
    {
        // The zero timer puts both signals off until the event loop runs, after open() has
        // returned to its caller. With `this` as its context, the timer does nothing if the link
        // is deleted first.
        QTimer::singleShot(0, this, [this] {
            emit opened();
            emit received("VELMAR MODEM firmware test\r\n");
        });
    }
    void write(const QByteArray &bytes) override
    {
        buffer += bytes;
        // Messages may arrive in pieces or several at once, so bytes wait in the buffer until
        // their line end comes. The removal stands in the loop's step, so a line skipped by
        // `continue` is dropped too. With "a\r\nb" in the buffer, `end` is 1, three bytes go and
        // "b" waits for more.
        for (qsizetype end; (end = buffer.indexOf("\r\n")) >= 0; buffer.remove(0, end + 2)) {
            // The fields are read with value(), which gives an empty array past the end, so a line
            // with too few commas needs no check of its own.
            const QList<QByteArray> fields = buffer.left(end).split(',');
            if (fields.value(0) != "!SET")
                continue;
            const QByteArray key = fields.value(1);
            // An accepted message is answered with its key and its value up to the first
            // semicolon: "!SET,k,4;abc" gets "!VAL,k,4". A key refused without a reason passes
            // both branches, and that silence is what the loader has to notice for itself.
            if (!refusals.contains(key))
                emit received("!VAL," + key + ',' + fields.value(2).split(';').first() + "\r\n");
            else if (!refusals.value(key).isEmpty())
                emit received("!ERR," + key + ',' + refusals.value(key) + "\r\n");
        }
    }
    void close() override {}

private:
    // Message key to the reason sent back with the refusal.
    QHash<QByteArray, QByteArray> refusals;
    // The start of a line whose end has not come yet.
    QByteArray buffer;
};

} // namespace

// QObject has to stay the first base, as moc requires. The window, engine and mainModel used below
// come from the fixture.
class VelmarModemTest : public QObject, public QmlWindowFixture
{
    Q_OBJECT

    bool connectModem(Main &model)
    {
        // The spy exists before the port opens, but wait() counts only a signal that arrives while
        // it runs. This holds as long as the connection is announced from the event loop and not
        // from within openNewPort().
        QSignalSpy connected(&model, &Main::connected);
        if (!fixture::choosePort(model, QStringLiteral("SIM-MODEM")))
            return false;
        model.openNewPort();
        return connected.wait(10000) && model.isVelmarModem();
    }

private slots:
    void initTestCase()
    {
        qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums", QStringLiteral("only enums"));
    }

    void terminalModeEntryWritesItsTextsAsTheyAre()
    {
        QVERIFY(startWindow(this, QSize(500, 400)));
        engine->rootContext()->setContextProperty(QStringLiteral("root"), window);
        fixture::setTerminalMode(*mainModel, true);
        QSignalSpy connected(mainModel, &Main::connected);
        mainModel->openLink([] { return new fixture::ScriptLink({"READY\r\n"}); }, QStringLiteral("echo"));
        QVERIFY(connected.wait(5000));

        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/main/Qml/TerminalMode/Terminal/Tools/VelmarModem.qml")));
        // Creation is split in two so that the model, parent and width are set before
        // completeCreate() finishes the item. Its bindings then never run without their model.
        QObject *object = component.beginCreate(engine->rootContext());
        QVERIFY2(object, qPrintable(component.errorString()));
        component.setInitialProperties(object, {{QStringLiteral("model"), QVariant::fromValue(fixture::object(
                                                    *mainModel, QStringLiteral("terminalMode.terminal.tools.velmarModem")))}});
        auto *entry = qobject_cast<QQuickItem *>(object);
        // This gives the item a place in the scene but no owner, hence the delete at the end.
        entry->setParentItem(window->contentItem());
        entry->setWidth(220);
        component.completeCreate();

        QByteArray echoed;
        connect(mainModel, &Main::bytesReceived, this, [&echoed](const QByteArray &bytes) { echoed += bytes; });
        // Gives the link's own greeting time to arrive, so that the clear below removes it and
        // only the echo of the buttons' texts is compared.
        QTest::qWait(100);
        echoed.clear();
        // Emits the button's signal directly, so neither its position nor its visibility matters.
        const auto click = [&](const char *name) {
            QQuickItem *button = fixture::findItem(entry, QLatin1String(name));
            QVERIFY2(button, name);
            QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        };
        click("modemPluses");
        click("modemRawRestart");
        click("modemP");
        click("modemRun");
        click("modemRawRestart");
        // The texts follow each other with nothing between them, 59 bytes in all. "+++" and "p" go
        // without a line end, the others with one, so a single stray byte or a changed order fails
        // the comparison.
        const QByteArray expected = QByteArray("+++") + "vel,mdm,par:cfg,restart\r\n" + "p" + "run\r\n"
                                    + "vel,mdm,par:cfg,restart\r\n";
        QTRY_COMPARE(echoed, expected);
        delete entry;
        mainModel->closeCurrentPort();
        fixture::setTerminalMode(*mainModel, false);
    }

    void secretsShowMaskedAndReachNoLog()
    {
        Main model;
        QVERIFY(connectModem(model));
        QQmlPropertyMap *modem = fixture::node(model, QStringLiteral("receiver.velmarModem"));
        QMetaObject::invokeMethod(modem, "update");
        QQmlPropertyMap *destName = fixture::node(model, QStringLiteral("receiver.velmarModem.params.blt.destName"));
        // The name appears once the modem's values have been read, so the edit below is made on a
        // loaded model.
        QTRY_COMPARE(destName->value(QStringLiteral("value")).toString(), QStringLiteral("Rover-7"));
        auto *changes = qobject_cast<velmarModem::Changes *>(
            fixture::object(model, QStringLiteral("receiver.velmarModem.params.changes")));
        QVERIFY(changes);

        QStringList logged;
        captured = &logged;
        // Debug messages are switched on for all categories, or a PIN written only at that level
        // would go unnoticed.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        previous = qInstallMessageHandler(capture);

        QQmlPropertyMap *pin = fixture::node(model, QStringLiteral("receiver.velmarModem.params.blt.pin"));
        // setProperty() goes through the map's meta-object as an edit in QML does and so emits
        // valueChanged, which insert() would not.
        pin->setProperty("value", QStringLiteral("7315"));
        QCOMPARE(changes->count(), 1);
        const QVariantMap row = changes->get(0);
        QCOMPARE(row.value(QStringLiteral("title")).toString(), QStringLiteral("PIN"));
        // Both checks are needed: an empty text would pass the first one without showing the
        // operator any mask.
        QVERIFY(!row.value(QStringLiteral("newValue")).toString().contains(QStringLiteral("7315")));
        QVERIFY(!row.value(QStringLiteral("newValue")).toString().isEmpty());

        QSignalSpy ended(changes, &velmarModem::Changes::prgResetOccured);
        changes->save();
        QVERIFY(ended.wait(5000));
        QCOMPARE(changes->prgPos(), 1);
        QVERIFY(changes->errors().isEmpty());
        QCOMPARE(changes->count(), 0);
        // The value kept for saving is the real one.
        QCOMPARE(pin->value(QStringLiteral("value")).toString(), QStringLiteral("7315"));

        // The handler is put back before the lines are checked, since a failing check returns from
        // the function at once.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        captured = nullptr;
        for (const QString &line : std::as_const(logged))
            QVERIFY2(!line.contains(QStringLiteral("7315")), qPrintable(line));
        QMetaObject::invokeMethod(modem, "idle");
    }

    void cancelledUploadStaysQuietAndANewOneGoesThrough()
    {
        Main model;
        QVERIFY(connectModem(model));
        auto *loader = qobject_cast<velmarModem::ModemFwLoader *>(
            fixture::object(model, QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader")));
        QVERIFY(loader);
        QTemporaryFile image(QDir::tempPath() + QStringLiteral("/modem-XXXXXX.bin"));
        QVERIFY(image.open());
        image.write(fixture::pattern(3000));
        // Closing flushes the bytes for the loader, which opens the file by name. The file itself
        // stays until `image` is destroyed.
        image.close();

        QSignalSpy ready(loader, &velmarModem::ModemFwLoader::readyOccured);
        QSignalSpy failed(loader, &velmarModem::ModemFwLoader::errorOccured);
        QSignalSpy succeeded(loader, &velmarModem::ModemFwLoader::successOccured);
        loader->start(QUrl::fromLocalFile(image.fileName()));
        // Waiting for this signal makes the cancel interrupt an upload already under way.
        QVERIFY(ready.wait(5000));
        loader->cancel();
        // The event loop keeps running here, so a late answer or timeout of the cancelled upload
        // would still reach the spies.
        QTest::qWait(2500);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(failed.count(), 0);

        loader->start(QUrl::fromLocalFile(image.fileName()));
        QVERIFY(succeeded.wait(15000));
        QCOMPARE(failed.count(), 0);
        QObject *progress = fixture::object(model, QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader.progress"));
        // Blocks of 250 to 272 bytes make 12 of 3000 bytes. The two repeats are counted apart,
        // raising neither the valid blocks nor the size.
        QCOMPARE(progress->property("countBlocks").toInt(), 12);
        QCOMPARE(progress->property("countValids").toInt(), 12);
        QCOMPARE(progress->property("countRepeats").toInt(), 2); // blocks 4 and 9 came through damaged once
        QCOMPARE(progress->property("curSize").toDouble(), 3000.0);
    }

    // The loader's messages end as every request of the modem does, in the
    // terminal-only mode too, where no family serves the link otherwise.
    void uploadEndsAsTheModemAnswers_data()
    {
        QTest::addColumn<bool>("terminalOnly");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("reason"); // empty: never answered
        QTest::addColumn<QString>("error");     // empty: the upload goes through
        QTest::newRow("taken") << false << QByteArray() << QByteArray() << QString();
        QTest::newRow("taken in the terminal-only mode") << true << QByteArray() << QByteArray() << QString();
        QTest::newRow("announcement refused") << false << QByteArray("fw.begin") << QByteArray("busy")
                                              << "The modem refused the firmware (busy)";
        // The link refuses this key at every try, so the upload never gets past its first block,
        // and the error names block 1.
        QTest::newRow("every try of a block refused") << false << QByteArray("fw.block") << QByteArray("damaged")
                                                      << "The modem refused block 1 of the firmware";
        QTest::newRow("image refused") << true << QByteArray("fw.end") << QByteArray("sum")
                                       << "The modem refused the firmware (sum)";
        QTest::newRow("announcement unanswered") << true << QByteArray("fw.begin") << QByteArray()
                                                 << "The modem does not answer";
    }
    void uploadEndsAsTheModemAnswers()
    {
        QFETCH(bool, terminalOnly);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, reason);
        QFETCH(QString, error);
        Main model;
        fixture::setTerminalMode(model, terminalOnly);
        QSignalSpy connected(&model, &Main::connected);
        // Without a key the table stays empty, and the link accepts everything.
        const QHash<QByteArray, QByteArray> refusals = key.isEmpty() ? QHash<QByteArray, QByteArray>()
                                                                     : QHash<QByteArray, QByteArray>{{key, reason}};
        model.openLink([refusals] { return new FirmwareLink(refusals); }, QStringLiteral("firmware"));
        QVERIFY(connected.wait(5000));
        // The same greeting arrives in both modes, but only outside the terminal-only mode is the
        // modem recognised from it.
        QCOMPARE(model.isVelmarModem(), !terminalOnly);
        auto *loader = qobject_cast<velmarModem::ModemFwLoader *>(
            fixture::object(model, QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader")));
        QTemporaryFile image(QDir::tempPath() + QStringLiteral("/modem-XXXXXX.bin"));
        QVERIFY(image.open());
        image.write(fixture::pattern(600));
        image.close();
        QSignalSpy failed(loader, &velmarModem::ModemFwLoader::errorOccured);
        QSignalSpy succeeded(loader, &velmarModem::ModemFwLoader::successOccured);
        loader->start(QUrl::fromLocalFile(image.fileName()));
        // Either outcome ends the run, so the wait is on running() and not on one signal. It needs
        // running() to be true as soon as start() returns, or the counts below would be checked
        // too early.
        QTRY_VERIFY_WITH_TIMEOUT(!loader->running(), 20000);
        // Exactly one of the two signals has to come, and only once.
        QCOMPARE(succeeded.count(), error.isEmpty() ? 1 : 0);
        QCOMPARE(failed.count(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QCOMPARE(failed.first().first().toString(), error);
    }
};

// Written out by hand so that fixture::isolate() runs before the application object and the models
// exist.
int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    VelmarModemTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velmarModem.moc"
