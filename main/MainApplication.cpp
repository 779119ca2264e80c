#include "MainApplication.h"
#include "Logger.h"

#include <models/Enums.h>
#include <models/Main.h>

#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QSettings>

MainApplication::MainApplication(int &argc, char **argv, const QUrl &mainWindow,
                                 const std::function<void(QQmlEngine *)> &prepareEngine)
    : QGuiApplication(argc, argv)
{
    // Before the names are set: the log and crash paths must not depend on them.
    Logger::instance();

    setOrganizationName(QStringLiteral("Quellin"));
    setApplicationName(QStringLiteral("VelmarGNSS"));
    setApplicationVersion(QStringLiteral("4.1"));

    {
        QSettings settings;
        if (!settings.contains(QStringLiteral("style"))) {
            settings.setValue(QStringLiteral("style"), QStringLiteral("Material"));
            QQuickStyle::setStyle(settings.value(QStringLiteral("style")).toString());
        }
    }

    engine = new QQmlApplicationEngine;

    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreated, this,
        [mainWindow](QObject *object, const QUrl &url) {
            if (!object && url == mainWindow)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);

    rootModel = std::make_unique<models::Main>();
    engine->rootContext()->setContextProperty(QStringLiteral("mainModel"), rootModel.get());
    qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums",
                                     QStringLiteral("Error: only enums"));

    if (prepareEngine)
        prepareEngine(engine);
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
