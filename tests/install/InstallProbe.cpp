// Loaded into the installed program with LD_PRELOAD by the package-install test.
// The program reads no options of its own, so the test cannot ask it to do
// anything; this library rides along instead. Once the main window has drawn
// its first frame it loads a document naming every module the interface
// imports, connects a simulated device through the serial-port source as an
// operator would, lets the family's pages build, and quits. The exit code
// tells the test how far it got; a QML module, plugin or library that the
// package failed to pull in makes it fail.
//
// Environment: VELMAR_PROBE_QML the document (required), VELMAR_PROBE_PORT the
// port (SIM-VELMAR), VELMAR_PROBE_SHOT where to save the window once connected.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

enum Stage { NoWindow = 10, ModulesMissing, NotConnected, Faults };

QtMessageHandler passOn = nullptr;
QStringList faults;

// What a missing module, plugin or library, or a document that failed,
// sounds like in the log.
void watch(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression fault(QStringLiteral(
        "\\.qml:\\d|qrc:/|is not installed|plugin|Cannot load library|cannot open shared object|"
        "not a type"));
    if (type != QtDebugMsg && type != QtInfoMsg && fault.match(message).hasMatch())
        faults << message;
    if (passOn)
        passOn(type, context, message);
}

void say(const char *text, const QString &detail = {})
{
    std::fprintf(stderr, "velmar-probe: %s%s%s\n", text, detail.isEmpty() ? "" : " ", qPrintable(detail));
}

void finish(int code)
{
    if (code == 0 && !faults.isEmpty())
        code = Faults;
    for (const QString &fault : std::as_const(faults))
        say("fault:", fault);
    say(code == 0 ? "passed" : "failed", QString::number(code));
    QCoreApplication::exit(code);
}

void connectDevice(QQuickWindow *window)
{
    QQmlEngine *engine = qmlEngine(window);
    QObject *model = engine->rootContext()->contextProperty(QStringLiteral("mainModel")).value<QObject *>();
    const QString document = qEnvironmentVariable("VELMAR_PROBE_QML");
    auto *component = new QQmlComponent(engine, QUrl::fromLocalFile(document), window);
    QObject *probe = component->create(engine->rootContext());
    if (!model || !probe) {
        say("the probe document did not load:", component->errorString());
        finish(ModulesMissing);
        return;
    }
    say("every imported module loaded");

    const QString port = qEnvironmentVariable("VELMAR_PROBE_PORT", QStringLiteral("SIM-VELMAR"));
    auto *giveUp = new QTimer(window);
    giveUp->setSingleShot(true);
    QObject::connect(giveUp, &QTimer::timeout, window, [port] {
        say("no connection to", port);
        finish(NotConnected);
    });
    const auto connected = [window, giveUp, port] {
        giveUp->stop();
        say("connected to", port);
        // The family's pages are built once the family is known; give them
        // time to load and draw before the verdict.
        QTimer::singleShot(3000, window, [window] {
            const QString shot = qEnvironmentVariable("VELMAR_PROBE_SHOT");
            if (!shot.isEmpty() && !window->grabWindow().save(shot))
                say("could not save", shot);
            finish(0);
        });
    };
    auto *relay = new QObject(window);
    QObject::connect(model, SIGNAL(connected()), relay, SLOT(deleteLater()));
    QObject::connect(relay, &QObject::destroyed, window, connected);
    QVariant opening;
    QMetaObject::invokeMethod(probe, "connectTo", Q_RETURN_ARG(QVariant, opening), Q_ARG(QVariant, port));
    if (!opening.toBool()) {
        say("no port", port);
        finish(NotConnected);
        return;
    }
    giveUp->start(30000);
}

void start()
{
    QQuickWindow *window = nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if ((window = qobject_cast<QQuickWindow *>(w)))
            break;
    if (!window) {
        say("no main window");
        finish(NoWindow);
        return;
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            QMetaObject::invokeMethod(window, [window] {
                say("first frame");
                connectDevice(window);
            }, Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    window->requestUpdate();
}

// Runs as the application object is made: the program's own start-up (its
// logger's handler included) has run up to here; the window is loaded before
// the event loop first turns.
void hook()
{
    passOn = qInstallMessageHandler(watch);
    QMetaObject::invokeMethod(QCoreApplication::instance(), start, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)
