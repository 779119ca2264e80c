// The Terminal page over a real serial line: a pseudo-terminal pair made by
// socat, the program's end opened as a serial port, the device's end driven by
// the test. What is typed reaches the device byte for byte; what the device
// writes, cut anywhere and invalid UTF-8 included, reaches the output area.
#include "standin_fixture.h"

#include <models/Enums.h>
#include <models/Main.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace models;

namespace {

// The program's end of the line: a serial port opened by its path, which the
// program's own port list (the system's serial ports) does not show.
class PtyLink : public Link
{
public:
    explicit PtyLink(QString path) : path(std::move(path)) {}
    void open() override
    {
        port = new QSerialPort(this);
        port->setPortName(path);
        if (!port->open(QIODevice::ReadWrite)) {
            QTimer::singleShot(0, this, [this] { emit failed(port->errorString()); });
            return;
        }
        connect(port, &QSerialPort::readyRead, this, [this] { emit received(port->readAll()); });
        QTimer::singleShot(0, this, &Link::opened);
    }
    void write(const QByteArray &bytes) override { port->write(bytes); }
    void close() override
    {
        if (port)
            port->close();
    }

private:
    QString path;
    QSerialPort *port = nullptr;
};

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace

class TerminalLinkTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QProcess socat;
    int device = -1; // the device's end
    std::unique_ptr<Main> model;
    QQmlEngine *engine = nullptr;
    QQuickWindow *window = nullptr;
    QQuickItem *page = nullptr;

    // What the device's end has received within `ms`, once `until` is in it.
    QByteArray readDevice(const QByteArray &until, int ms = 5000)
    {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while (!got.contains(until) && clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            pollfd p{device, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char buffer[256];
                const ssize_t n = ::read(device, buffer, sizeof buffer);
                if (n > 0)
                    got.append(buffer, n);
            }
        }
        return got;
    }

    void writeDevice(const QByteArray &bytes)
    {
        QCOMPARE(::write(device, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }

    QString shown() { return findItem(page, QStringLiteral("textTerminal"))->property("text").toString(); }

    void typeCommand(const QByteArray &text)
    {
        QQuickItem *field = findItem(page, QStringLiteral("command"));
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
        const QString socatPath = QStandardPaths::findExecutable(QStringLiteral("socat"));
        QVERIFY2(!socatPath.isEmpty(), "socat is needed (tools/dev installs it)");
        const QString app = dir.filePath(QStringLiteral("app")), dev = dir.filePath(QStringLiteral("dev"));
        socat.start(socatPath, {QStringLiteral("pty,raw,echo=0,link=") + app, QStringLiteral("pty,raw,echo=0,link=") + dev});
        QVERIFY(socat.waitForStarted());
        QTRY_VERIFY(QFileInfo::exists(app) && QFileInfo::exists(dev));
        device = ::open(QFile::encodeName(dev).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(device >= 0);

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
        QTRY_VERIFY(findItem(page, QStringLiteral("command")));
    }

    void cleanupTestCase()
    {
        delete page;
        delete window;
        model.reset();
        if (device >= 0)
            ::close(device);
        socat.terminate();
        socat.waitForFinished(3000);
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
