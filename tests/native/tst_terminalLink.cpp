// The Terminal page over a real serial line: a pseudo-terminal pair made by
// socat, the program's end opened as a serial port, the device's end driven by
// the test. What is typed reaches the device byte for byte; what the device
// writes, cut anywhere and invalid UTF-8 included, reaches the output area.
#include "pty_fixture.h"
#include "qml_window_fixture.h"
#include "standin_fixture.h"

#include <models/core/Enums.h>
#include <models/Main.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace models;
using fixture::PtyLink;

class TerminalLinkTest : public QObject
{
    Q_OBJECT

    fixture::PtyPair line;
    std::unique_ptr<Main> model;
    QQmlEngine *engine = nullptr;
    QQuickWindow *window = nullptr;
    QQuickItem *page = nullptr;

    QByteArray readDevice(const QByteArray &until) { return line.read(until); }
    void writeDevice(const QByteArray &bytes) { QVERIFY(line.write(bytes)); }

    QString shown() { return fixture::findItem(page, QStringLiteral("textTerminal"))->property("text").toString(); }

    void typeCommand(const QByteArray &text)
    {
        QQuickItem *field = fixture::findItem(page, QStringLiteral("command"));
        QVERIFY(field);
        QTest::mouseClick(window, Qt::LeftButton, {}, field->mapToScene(QPointF(20, field->height() / 2)).toPoint());
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const char c : text)
            QTest::keyClick(window, c);
        QTest::keyClick(window, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        const QString problem = line.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString app = line.appPath();

        model = std::make_unique<Main>();
        QSignalSpy connected(model.get(), &Main::connected);
        model->openLink([app] { return new PtyLink(app); }, QStringLiteral("pty"));
        QTest::qWait(200); // the program's end is open before the device speaks
        writeDevice("$GPTXT,01,01,02,VELMAR VR-PTY SN 7 FW 1*00\r\n");
        QVERIFY(connected.wait(5000));
        QVERIFY(model->isVelmar());

        QQuickStyle::setStyle(QStringLiteral("Material"));
        engine = new QQmlEngine(this);
        engine->rootContext()->setContextProperty(QStringLiteral("mainModel"), model.get());
        qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums", QStringLiteral("only enums"));
        fixture::object(*model, QStringLiteral("mainToolbar"))
            ->setProperty("lastActivePage", int(Enums::LastActivePage::Terminal));
        window = new QQuickWindow;
        window->resize(1000, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/main/Qml/Terminal.qml")));
        QObject *object = component.beginCreate(engine->rootContext());
        QVERIFY2(object, qPrintable(component.errorString()));
        component.setInitialProperties(object, {{QStringLiteral("page"), int(Enums::LastActivePage::Terminal)}});
        page = qobject_cast<QQuickItem *>(object);
        page->setParentItem(window->contentItem());
        component.completeCreate();
        QTRY_VERIFY(fixture::findItem(page, QStringLiteral("command")));
    }

    void cleanupTestCase()
    {
        delete page;
        delete window;
        model.reset();
    }

    // A Velmar receiver gets the command with CR LF, upper-cased when the
    // option is on.
    void typedCommandsReachTheDevice()
    {
        typeCommand("ver");
        QCOMPARE(readDevice("\n"), QByteArray("ver\r\n"));
        QObject *config = fixture::object(*model, QStringLiteral("terminal.config"));
        config->setProperty("commandToUpperCase", true);
        typeCommand("pos,1");
        QCOMPARE(readDevice("\n"), QByteArray("POS,1\r\n"));
        config->setProperty("commandToUpperCase", false);
    }

    void whatTheDeviceWritesIsShown()
    {
        writeDevice("$GPGGA,1234");
        QTest::qWait(150); // two reads on the program's side
        writeDevice("56*00\r\n");
        QTRY_VERIFY2(shown().contains(QStringLiteral("$GPGGA,123456*00\n")), qPrintable(shown().right(200)));

        // A character cut between two reads stays whole; bytes that are not
        // UTF-8 show as replacement characters, and what follows is intact.
        writeDevice("caf\xc3");
        QTest::qWait(150);
        writeDevice("\xa9 \xff\xfe<b>bold</b>\r\n");
        QTRY_VERIFY2(shown().contains(QStringLiteral("café \uFFFD\uFFFD<b>bold</b>\n")), qPrintable(shown().right(200)));
    }
};

int main(int argc, char **argv)
{
    fixture::isolate();
    QGuiApplication app(argc, argv);
    TerminalLinkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminalLink.moc"
