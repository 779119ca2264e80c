#include "AndroidBranch.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace AndroidBranch {

QString folder()
{
    return QStringLiteral(VELMAR_ANDROID_QML);
}

bool requested()
{
    return qEnvironmentVariable("VELMARGNSS_PLATFORM") == QLatin1String("android");
}

Interceptor::Interceptor(const QString &folder) : root(QDir::cleanPath(folder)) {}

QUrl Interceptor::intercept(const QUrl &url, DataType type)
{
    // Only what is loaded as code: a url property (a loader's source, an
    // image) keeps the address the document gave it, and its load is
    // intercepted in turn. Redirecting by address also bypasses any
    // ahead-of-time compiled form of the shipped documents.
    if (type != QmlFile && type != JavaScriptFile && type != QmldirFile)
        return url;
    if (url.scheme() != QLatin1String("qrc") || !url.host().isEmpty())
        return url;
    const QString path = QDir::cleanPath(url.path());
    if (!path.startsWith(QLatin1String("/main/")))
        return url;
    const QString copy = root + path.mid(5);
    // A directory import asks for a qmldir that the module has only at its root.
    if (!QFileInfo::exists(copy))
        return url;
    QUrl redirected = QUrl::fromLocalFile(copy);
    redirected.setQuery(url.query());
    redirected.setFragment(url.fragment());
    return redirected;
}

bool install(QQmlEngine *engine)
{
    if (!QFileInfo::exists(folder() + QStringLiteral("/Qml/MainWindow.qml"))) {
        qWarning("AndroidBranch: no copy of the documents in %s", qPrintable(folder()));
        return false;
    }
    auto *interceptor = new Interceptor;
    engine->addUrlInterceptor(interceptor);
    QObject::connect(engine, &QObject::destroyed, [interceptor] { delete interceptor; });
    return true;
}

} // namespace AndroidBranch
