// The Qt Quick Test runner: every test file gets a fresh stand-in `mainModel`
// and `Enums`, a data folder of its own, and the application's retranslation
// on a language change, as the program has them; and `simulatorPorts`, the
// loopback TCP ports where the simulated devices answer ({velmar: port, ...}),
// so a test can reach them over a network link. With VELMARGNSS_PLATFORM=android
// (the tests under android/) the documents run as Android sees them. The
// documents draw with the program's bundled font, so a test that measures a
// text measures what an operator sees, whatever fonts this machine has.
#include "AndroidBranch.h"
#include "InterfaceFont.h"

#include <models/core/Enums.h>
#include <models/Main.h>
#include <models/simulation/SimulatedServer.h>
#include <models/simulation/Simulator.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
    // Each test file ends by destroying its engine, and the model it owns
    // removes its translators on the way out: the language change that
    // follows must not reach an engine that is half gone.
    QPointer<QQmlEngine> engine;
    models::Main *model = nullptr;

public slots:
    void applicationAvailable() { useInterfaceFont(); }

    void qmlEngineAvailable(QQmlEngine *e)
    {
        engine = e;
        if (AndroidBranch::requested() && !AndroidBranch::install(e))
            qFatal("the Android branch was asked for but cannot be served");
        model = new models::Main(e);
        e->rootContext()->setContextProperty(QStringLiteral("mainModel"), model);
        auto *simulator = new models::SimulatedServer(e);
        for (const QJsonObject &device : models::SimulatedDevices::all())
            simulator->serve(device.value(QStringLiteral("port")).toString());
        e->rootContext()->setContextProperty(QStringLiteral("simulatorPorts"), simulator->ports());
        qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums",
                                         QStringLiteral("Error: only enums"));
        qApp->installEventFilter(this);
    }

public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange && engine) {
            engine->retranslate();
            emit model->appLanguageChanged();
        }
        return false;
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "velmar", nullptr, &setup);
}

#include "runner.moc"
