#include "MainApplication.h"
#include "InterfaceFont.h"
#include "Logger.h"
#include "Version.h"

#include <models/core/Enums.h>
#include <models/Main.h>
#include <models/link/Connection.h>

#include <QIcon>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QSettings>
#include <QThreadPool>

namespace {

// The logger comes first, so that whatever is logged from here on reaches the
// log file; then work that needs no application object starts before it is
// made, alongside the connection to the display and the interface's loading.
int &startEarly(int &argc)
{
    // Before the names are set: the log and crash paths must not depend on them.
    Logger::instance();
    models::PortList::prefetch();
    return argc;
}

// The icons are SVG: the decoder's plugin is found and loaded in the
// background while the interface is built, not on the first icon.
void loadIconDecoder()
{
    QThreadPool::globalInstance()->start([] {
        QImageReader reader(QStringLiteral(":/assets/logo.svg"));
        reader.setScaledSize(QSize(16, 16));
        reader.read();
    });
}

} // namespace

MainApplication::MainApplication(int &argc, char **argv, const QUrl &mainWindow,
                                 const std::function<void(QQmlEngine *)> &prepareEngine)
    : QGuiApplication(startEarly(argc), argv)
{
    loadIconDecoder();

    setOrganizationName(QStringLiteral("Quellin"));
    setApplicationName(QStringLiteral("VelmarGNSS"));
    setApplicationVersion(QLatin1String(programVersion));
    // The menu entry's file (packaging/velmargnss.desktop): a Wayland desktop
    // matches the window with the entry, its name and its icon, by this name.
    setDesktopFileName(QStringLiteral("velmargnss"));

    {
        // Applied at every start: documents that import the controls without
        // naming a style (the stack views, and what they create) take this one.
        QSettings settings;
        if (!settings.contains(QStringLiteral("style")))
            settings.setValue(QStringLiteral("style"), QStringLiteral("Material"));
        QQuickStyle::setStyle(settings.value(QStringLiteral("style")).toString());
    }

    useInterfaceFont();
    engine = new QQmlApplicationEngine;

    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreated, this,
        [mainWindow](QObject *object, const QUrl &url) {
            if (!object && url == mainWindow)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);

    if (prepareEngine)
        prepareEngine(engine);

    qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums",
                                     QStringLiteral("Error: only enums"));
    // The window's documents are loaded on the engine's loader thread while
    // the model is made here; loading the window then waits for what is left.
    QQmlComponent loading(engine, mainWindow, QQmlComponent::Asynchronous);

    rootModel = std::make_unique<models::Main>();
    engine->rootContext()->setContextProperty(QStringLiteral("mainModel"), rootModel.get());

    engine->load(mainWindow);
    setWindowIcon(QIcon(QStringLiteral(":/assets/logo.png")));
}

MainApplication::~MainApplication()
{
    closing = true;
    delete engine;
    engine = nullptr;
    rootModel.reset();
}

bool MainApplication::event(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange && !closing && engine && rootModel) {
        engine->retranslate();
        emit rootModel->appLanguageChanged();
    }
    return QGuiApplication::event(e);
}
