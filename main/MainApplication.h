#pragma once

#include <QGuiApplication>
#include <QUrl>
#include <functional>
#include <memory>

class QQmlApplicationEngine;
class QQmlEngine;
namespace models { class Main; }

class MainApplication : public QGuiApplication
{
public:
    // The window URL is fixed for the program; the tests hand in a broken one.
    // The tools may prepare the engine before it loads anything.
    MainApplication(int &argc, char **argv,
                    const QUrl &mainWindow = QUrl(QStringLiteral("qrc:/main/Qml/MainWindow.qml")),
                    const std::function<void(QQmlEngine *)> &prepareEngine = {});
    ~MainApplication() override;

    bool event(QEvent *e) override;

private:
    QQmlApplicationEngine *engine = nullptr;
    std::unique_ptr<models::Main> rootModel;
    bool closing = false;
};
