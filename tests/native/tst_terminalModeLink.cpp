// Terminal mode over real links, with no family recognised: a pseudo-terminal
// pair made by socat and a loopback TCP server replaying a real receiver's
// recording. Commands typed on the terminal-mode page reach the device byte
// for byte, what the device sends shows, and the data-logging buttons keep it
// exactly; the mode's panel flags outlive the run.
#include "loopback_servers.h"
#include "pty_fixture.h"
#include "qml_window_fixture.h"
#include "standin_fixture.h"
#include "test_paths.h"

#include <models/core/Enums.h>
#include <models/Main.h>
#include <models/link/Logging.h>

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace models;
using namespace fixture;

namespace {

// Gives an empty array when the file can't be opened, so a missing file looks like an empty one.
// The tests only compare against non-empty bytes. The file is opened without text mode, which
// leaves CR LF pairs intact for exact comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The terminal-mode page of the real window's loader, on `model`.
class Page
{
public:
    // The context property is set before the page is created, because its bindings look up
    // mainModel while they are first evaluated.
    explicit Page(Main &model)
    {
        engine.rootContext()->setContextProperty(QStringLiteral("mainModel"), &model);
        window.resize(1100, 650);
        window.show();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/main/Qml/TerminalMode.qml")));
        // Creation is split in two so that the root already sits in the window when
        // completeCreate() runs the completion handlers. A plain create() would run them on an
        // item with no window.
        QObject *object = component.beginCreate(engine.rootContext());
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        root = qobject_cast<QQuickItem *>(object);
        root->setParentItem(window.contentItem());
        component.completeCreate();
    }
    // The destructor body runs before the members are destroyed, so the page goes while its window
    // and engine still exist.
    ~Page() { delete root; }

    QQuickItem *named(const QString &name) const { return fixture::findItem(root, name, true); }
    QString shown() const { return named(QStringLiteral("textTerminal"))->property("text").toString(); }

    // A failed QVERIFY returns from this helper only. The test is marked failed, but the calling
    // function carries on with its next line.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }

    void typeCommand(const QByteArray &text)
    {
        QQuickItem *field = named(QStringLiteral("command"));
        QVERIFY(field);
        QTest::mouseClick(&window, Qt::LeftButton, {}, field->mapToScene(QPointF(20, field->height() / 2)).toPoint());
        // Key events go to the item with active focus, so typing waits until the click has moved
        // it there.
        QTRY_VERIFY(field->hasActiveFocus());
        // Selects whatever the field still holds, so the first typed character replaces it.
        // Otherwise "id" typed over a leftover "ver" would be sent joined to it.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        for (const char c : text)
            QTest::keyClick(&window, c);
        QTest::keyClick(&window, Qt::Key_Return);
    }

    // Start: the file the operator picks in the save dialog; Stop: "Yes".
    void startLogging(const QString &path)
    {
        // No dialog is opened: the test fills in the dialog's result and emits its signal as a
        // confirmed choice would. The file must be set before accepted is emitted, since a handler
        // reads it then. Logging may start later, so callers wait for active().
        QQuickItem *start = named(QStringLiteral("start"));
        QVERIFY(start);
        QObject *dialog = start->findChild<QObject *>(QStringLiteral("saveDlg"));
        QVERIFY(dialog);
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(path));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
    }

    // Returning from here doesn't mean that the log is complete. Callers create their spy on
    // Logging::finished beforehand and wait for it before reading the file.
    void stopLogging()
    {
        QQuickItem *stop = named(QStringLiteral("stop"));
        QVERIFY(stop);
        QObject *dialog = stop->findChild<QObject *>(QStringLiteral("confirmDlg"));
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "confirmed"));
    }

    // Declared before the window, so it is destroyed after it.
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *root = nullptr;
};

void showTerminal(Main &model)
{
    object(model, QStringLiteral("mainToolbar"))->setProperty("lastActivePage", int(Enums::LastActivePage::Terminal));
}

} // namespace

// The test functions share one temporary directory and one stored set of settings, and Qt Test
// runs them in the order of declaration. Each log therefore has its own file name, and what one
// function leaves stored can reach the next.
class TerminalModeLinkTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    PtyPair line;

    // With a marker, the result runs up to and includes it. With an empty marker and a short time,
    // the call serves as a check for silence: an empty result means that nothing arrived.
    QByteArray readDevice(const QByteArray &until, int ms = 5000) { return line.read(until, ms); }
    void writeDevice(const QByteArray &bytes) { QVERIFY(line.write(bytes)); }

private slots:
    void initTestCase()
    {
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded, so
        // it is set before the first Page.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums", QStringLiteral("only enums"));
    }

    void anyDeviceOnASerialLine()
    {
        const QString problem = line.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString app = line.appPath();

        Main model;
        setTerminalMode(model, true);
        showTerminal(model);
        QSignalSpy connected(&model, &Main::connected);
        // A device that never says what it is: terminal mode does not ask.
        model.openLink([app] { return new PtyLink(app); }, QStringLiteral("pty"));
        // wait() counts only signals emitted after it is called, so this relies on openLink()
        // reporting the connection later, from the event loop.
        QVERIFY(connected.wait(5000));
        QVERIFY(!model.isSino() && !model.isJavad() && !model.isVelmar() && !model.isVelmarModem());
        // 300 ms without a byte shows that connecting sent no identity query.
        QCOMPARE(readDevice({}, 300), QByteArray());

        // Declared after the model, so the page and its bindings are destroyed first.
        Page page(model);
        QTRY_VERIFY(page.named(QStringLiteral("command")));

        page.typeCommand("ver");
        // Line end 0 is CR LF, so "ver" arrives as five characters plus nothing else up to the
        // "\n".
        QCOMPARE(readDevice("\n"), QByteArray("ver\r\n"));

        // "+++" alone: no line end, whatever the line end chosen.
        node(model, QStringLiteral("terminalMode.terminal.endLine"))->setProperty("index", 2);
        page.click(page.named(QStringLiteral("pluses")));
        QCOMPARE(readDevice("+++"), QByteArray("+++"));
        // The read above returns as soon as the third plus is in, so a line end behind it would go
        // unnoticed without this second read.
        QCOMPARE(readDevice({}, 300), QByteArray());
        page.typeCommand("id");
        QCOMPARE(readDevice("\n"), QByteArray("id\n"));
        const QStringList history =
            node(model, QStringLiteral("terminalMode.terminal.recent"))->value(QStringLiteral("values")).toStringList();
        // Newest first. The "+++" was sent between these two commands, so finding them side by
        // side shows that the button leaves no history entry.
        QCOMPARE(history.mid(0, 2), QStringList({"id", "ver"}));

        // The mode's scripts go to whatever is connected, with that line end.
        QObject *scripts = object(model, QStringLiteral("terminalMode.scripts"));
        QVERIFY(QMetaObject::invokeMethod(scripts, "send", Q_ARG(int, 1)));
        // The script holds two commands. Reading up to "\n" would stop after "id\n", so the marker
        // is the end of the second.
        QCOMPARE(readDevice("version\n"), QByteArray("id\nversion\n"));
        // Back to CR LF. The replay test expects "ver\r\n" and would get "ver\n" if the LF choice
        // were carried over to its model.
        node(model, QStringLiteral("terminalMode.terminal.endLine"))->setProperty("index", 0);

        // What the device sends shows and goes into the log exactly, bytes
        // that are not UTF-8 included.
        Logging *logging = model.loggingModel();
        const QString target = dir.filePath(QStringLiteral("pty.txt"));
        page.startLogging(target);
        // Bytes sent before logging is active would be absent from the file, so the device stays
        // quiet until then.
        QTRY_VERIFY(logging->active());
        const QByteArray sent = "$GPTXT,01,01,02,ANY DEVICE*00\r\ncaf\xc3\xa9 \xff\r\n";
        writeDevice(sent);
        // The screen text has a bare "\n" where the device sent "\r\n"; only the log is held to
        // the exact bytes.
        QTRY_VERIFY2(page.shown().contains(QStringLiteral("$GPTXT,01,01,02,ANY DEVICE*00\n")), qPrintable(page.shown().right(200)));
        // The two lines are 31 and 9 bytes, so the count must reach 40 before logging is stopped,
        // or the tail could be cut off.
        QTRY_COMPARE(logging->bytes(), qint64(sent.size()));
        QSignalSpy finished(logging, &Logging::finished);
        page.stopLogging();
        // The signal may already have come during stopLogging(), and wait() would then time out,
        // so the count is looked at first.
        QVERIFY(finished.count() == 1 || finished.wait(5000));
        QCOMPARE(readFile(target), sent);

        QSignalSpy disconnected(&model, &Main::disconnected);
        model.closeCurrentPort();
        QVERIFY(disconnected.wait(3000));
    }

    void aRecordingReplayedOverTcp()
    {
        const QByteArray capture = readFile(paths::testData(QStringLiteral("/captures/ublox-neo-m9n-nmea.log")));
        // A missing recording reads as empty and would make the later comparisons pass on nothing,
        // so it fails here.
        QVERIFY(capture.size() > 10000);
        DeviceServer server(capture);

        Main model;
        setTerminalMode(model, true);
        showTerminal(model);
        model.connectionModel()->setSource(int(Enums::ConnectionSource::Network));
        QQmlPropertyMap *form = node(model, QStringLiteral("connection.port.network"));
        form->setProperty("host", QStringLiteral("127.0.0.1"));
        form->setProperty("port", QString::number(server.port()));

        Page page(model);
        QTRY_VERIFY(page.named(QStringLiteral("start")));
        Logging *logging = model.loggingModel();
        const QString target = dir.filePath(QStringLiteral("replay.txt"));
        // Unlike in the serial test, logging starts before the connection. The server replays the
        // recording to whoever connects, and the file must hold it from the first byte.
        page.startLogging(target);
        QTRY_VERIFY(logging->active());

        QSignalSpy connected(&model, &Main::connected);
        QSignalSpy errors(&model, &Main::error);
        model.openNewPort();
        // first() needs a non-empty list, hence the check before an error text is taken for the
        // failure message.
        QVERIFY2(connected.wait(5000), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
        QVERIFY(!model.isSino() && !model.isJavad() && !model.isVelmar() && !model.isVelmarModem());

        QTRY_COMPARE_WITH_TIMEOUT(logging->bytes(), qint64(capture.size()), 15000);
        // The last sentence of the recording is on the screen.
        const QByteArray last = capture.trimmed().split('\n').last();
        // trimmed() removes the final line end before the split. Without it, "A\r\nB\r\n" would
        // give an empty last piece, which any text contains, and the check would prove nothing.
        QTRY_VERIFY2(page.shown().contains(QString::fromLatin1(last)), qPrintable(page.shown().right(200)));

        page.typeCommand("ver");
        // Compares all that the server has received, so it also shows that nothing else was sent
        // during the replay.
        QTRY_COMPARE(server.received, QByteArray("ver\r\n"));

        QSignalSpy finished(logging, &Logging::finished);
        page.stopLogging();
        QVERIFY(finished.count() == 1 || finished.wait(5000));
        QVERIFY(readFile(target) == capture);

        QSignalSpy disconnected(&model, &Main::disconnected);
        model.closeCurrentPort();
        QVERIFY(disconnected.wait(3000));
    }

    // The Tools panel and its section, the pause and the options are as the
    // operator left them, in the next run too.
    void theModesSwitchesOutliveTheRun()
    {
        {
            // The inner scope destroys this model before the next is built, so the values read
            // below can only come from storage. Each switch is set to the opposite of its expected
            // default. They stay stored afterwards, so a link test placed after this one would
            // start with the terminal paused.
            Main model;
            QCOMPARE(node(model, QStringLiteral("terminalMode.terminal.tools"))->value(QStringLiteral("active")), QVariant(false));
            node(model, QStringLiteral("terminalMode.terminal.tools"))->setProperty("active", true);
            node(model, QStringLiteral("terminalMode.terminal.tools.velmarModem"))->setProperty("expanded", true);
            node(model, QStringLiteral("terminalMode.terminal"))->setProperty("active", false);
            node(model, QStringLiteral("terminalMode.terminal.config"))->setProperty("commandToUpperCase", true);
        }
        Main model;
        QCOMPARE(node(model, QStringLiteral("terminalMode.terminal.tools"))->value(QStringLiteral("active")), QVariant(true));
        QCOMPARE(node(model, QStringLiteral("terminalMode.terminal.tools.velmarModem"))->value(QStringLiteral("expanded")),
                 QVariant(true));
        QCOMPARE(node(model, QStringLiteral("terminalMode.terminal"))->value(QStringLiteral("active")), QVariant(false));
        QCOMPARE(node(model, QStringLiteral("terminalMode.terminal.config"))->value(QStringLiteral("commandToUpperCase")),
                 QVariant(true));
        // The page sets' terminal keeps its own.
        QCOMPARE(node(model, QStringLiteral("terminal.config"))->value(QStringLiteral("commandToUpperCase")), QVariant(false));
        // The firmware loader is there for the modem entry, with its figures.
        QObject *loader = object(model, QStringLiteral("terminalMode.terminal.tools.velmarModem.fwLoader"));
        QVERIFY(loader);
        QObject *progress = loader->property("progress").value<QObject *>();
        QVERIFY(progress);
        for (const char *key : {"curSize", "fileSize", "countValids", "countRepeats", "countBlocks"})
            QCOMPARE(progress->property(key), QVariant(0));
        // The loader is known here only as a QObject, so its signal is named by text.
        QSignalSpy failed(loader, SIGNAL(errorOccured(QString)));
        QVERIFY(QMetaObject::invokeMethod(loader, "start", Q_ARG(QUrl, QUrl::fromLocalFile(dir.filePath("none.bin")))));
        // No file none.bin is ever created. The count is read without waiting, so start() must
        // report the failure before it returns, and only once.
        QCOMPARE(failed.count(), 1);
    }
};

int main(int argc, char **argv)
{
    // Comes before the application object and any Main, so that neither is set up ahead of it.
    isolate();
    QGuiApplication app(argc, argv);
    TerminalModeLinkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminalModeLink.moc"
