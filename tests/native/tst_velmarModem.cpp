// The modem's models over the simulated modem and a scripted link: the
// terminal-mode entry writes its four texts exactly; a PIN shows masked in
// the pending changes and reaches no log; a cancelled upload stays quiet and
// a new one goes through with the modem's repeats.
#include "qml_window_fixture.h"
#include "standin_fixture.h"

#include <models/core/Enums.h>
#include <models/families/velmarModem/FwLoader.h>
#include <models/families/velmarModem/Params.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryFile>

using namespace models;

namespace {

QStringList *captured = nullptr;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (captured)
        captured->append(text);
    previous(type, context, text);
}

} // namespace

class VelmarModemTest : public QObject, public QmlWindowFixture
{
    Q_OBJECT

    bool connectModem(Main &model)
    {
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
        QObject *object = component.beginCreate(engine->rootContext());
        QVERIFY2(object, qPrintable(component.errorString()));
        component.setInitialProperties(object, {{QStringLiteral("model"), QVariant::fromValue(fixture::object(
                                                    *mainModel, QStringLiteral("terminalMode.terminal.tools.velmarModem")))}});
        auto *entry = qobject_cast<QQuickItem *>(object);
        entry->setParentItem(window->contentItem());
        entry->setWidth(220);
        component.completeCreate();

        QByteArray echoed;
        connect(mainModel, &Main::bytesReceived, this, [&echoed](const QByteArray &bytes) { echoed += bytes; });
        QTest::qWait(100);
        echoed.clear();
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
        QTRY_COMPARE(destName->value(QStringLiteral("value")).toString(), QStringLiteral("Rover-7"));
        auto *changes = qobject_cast<velmarModem::Changes *>(
            fixture::object(model, QStringLiteral("receiver.velmarModem.params.changes")));
        QVERIFY(changes);

        QStringList logged;
        captured = &logged;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        previous = qInstallMessageHandler(capture);

        QQmlPropertyMap *pin = fixture::node(model, QStringLiteral("receiver.velmarModem.params.blt.pin"));
        pin->setProperty("value", QStringLiteral("7315"));
        QCOMPARE(changes->count(), 1);
        const QVariantMap row = changes->get(0);
        QCOMPARE(row.value(QStringLiteral("title")).toString(), QStringLiteral("PIN"));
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
        auto *loader = qobject_cast<velmarModem::FwLoader *>(
            fixture::object(model, QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader")));
        QVERIFY(loader);
        QTemporaryFile image(QDir::tempPath() + QStringLiteral("/modem-XXXXXX.bin"));
        QVERIFY(image.open());
        image.write(fixture::pattern(3000));
        image.close();

        QSignalSpy ready(loader, &velmarModem::FwLoader::readyOccured);
        QSignalSpy failed(loader, &velmarModem::FwLoader::errorOccured);
        QSignalSpy succeeded(loader, &velmarModem::FwLoader::successOccured);
        loader->start(QUrl::fromLocalFile(image.fileName()));
        QVERIFY(ready.wait(5000));
        loader->cancel();
        QTest::qWait(2500);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(failed.count(), 0);

        loader->start(QUrl::fromLocalFile(image.fileName()));
        QVERIFY(succeeded.wait(15000));
        QCOMPARE(failed.count(), 0);
        QObject *progress = fixture::object(model, QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader.progress"));
        QCOMPARE(progress->property("countBlocks").toInt(), 12);
        QCOMPARE(progress->property("countValids").toInt(), 12);
        QCOMPARE(progress->property("countRepeats").toInt(), 2); // blocks 4 and 9 came through damaged once
        QCOMPARE(progress->property("curSize").toDouble(), 3000.0);
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    VelmarModemTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velmarModem.moc"
