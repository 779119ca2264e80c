#pragma once

// A shown window with a fresh stand-in model published as `mainModel`, for
// native tests that load the real documents over the real C++ models.
#include <models/Main.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class QmlWindowFixture
{
protected:
    QTemporaryDir home;
    QQmlEngine *engine = nullptr;
    models::Main *mainModel = nullptr;
    QQuickWindow *window = nullptr;

    ~QmlWindowFixture() { delete window; }

    bool startWindow(QObject *owner, QSize size)
    {
        // A fresh data folder: the model starts in English whatever an earlier run chose.
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        QQuickStyle::setStyle(QStringLiteral("Material"));
        engine = new QQmlEngine(owner);
        mainModel = new models::Main(owner);
        engine->rootContext()->setContextProperty(QStringLiteral("mainModel"), mainModel);
        window = new QQuickWindow;
        window->resize(size);
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }
};
