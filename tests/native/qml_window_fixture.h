#pragma once

// A shown window with a fresh stand-in model published as `mainModel`, for
// native tests that load the real documents over the real C++ models.
#include <models/Main.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace fixture {

// The first item of that object name in the tree under `item` (with `visibleOnly`,
// the first one shown).
inline QQuickItem *findItem(QQuickItem *item, const QString &name, bool visibleOnly = false)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name && (!visibleOnly || item->isVisible()))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name, visibleOnly))
            return found;
    return nullptr;
}

} // namespace fixture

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

    // The terminal's output area, filling the window, fed through `terminal`.
    QQuickItem *showTerminalArea(QObject *owner, QObject *terminal)
    {
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/main/Qml/Terminal/InputTextArea.qml")));
        QObject *object = component.createWithInitialProperties(
            {{QStringLiteral("modelTerminal"), QVariant::fromValue(terminal)}});
        auto *area = qobject_cast<QQuickItem *>(object);
        if (!area) {
            qWarning() << component.errorString();
            delete object;
            return nullptr;
        }
        area->setParent(owner);
        area->setParentItem(window->contentItem());
        area->setSize(window->size());
        return area;
    }
};
