#include "MainApplication.h"
#include "Logger.h"
#include "Version.h"

#include <models/core/Enums.h>
#include <models/Main.h>
#include <models/link/Connection.h>

#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QResource>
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

// A font of the resources, registered where it lies: the resource is stored
// uncompressed, so the font database and the glyph rasteriser read the pages
// they need from the library's image; by file name the whole file was
// unpacked onto the heap first.
int addResourceFont(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QFontDatabase::addApplicationFont(path);
    return QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
}

// Every machine draws the interface with the same bundled font, whatever the
// system offers: the pages' columns are sized for its widths. Only the weights
// the pages use are registered.
void useInterfaceFont()
{
    const int regular = addResourceFont(QStringLiteral(":/assets/fonts/LiberationSans-Regular.ttf"));
    addResourceFont(QStringLiteral(":/assets/fonts/LiberationSans-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(regular);
    if (families.isEmpty()) {
        qWarning("the interface font could not be loaded; the system's font is used");
        return;
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({families.first()});
    QGuiApplication::setFont(font);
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
