#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QString>

class QQmlEngine;

// Runs the module `main` as Android sees it, on this machine: its documents
// and scripts under qrc:/main/ are served from a build-time copy in which
// Qt.platform.os reads "android". The shipped documents stay as they are.
namespace AndroidBranch {

// The folder holding the copy (qmldir and Qml/).
QString folder();

// Whether the environment asks for it: VELMARGNSS_PLATFORM=android.
bool requested();

class Interceptor : public QQmlAbstractUrlInterceptor
{
public:
    explicit Interceptor(const QString &folder = AndroidBranch::folder());
    QUrl intercept(const QUrl &url, DataType type) override;

private:
    QString root;
};

// Installs an interceptor on the engine, owned by the engine. False, with a
// warning, when the copy is missing: the documents would then silently run
// as on the desktop.
bool install(QQmlEngine *engine);

} // namespace AndroidBranch
