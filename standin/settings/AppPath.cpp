#include "AppPath.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

QString AppPath::root(const QString &name)
{
    // Fixed names, not the application's: this is called before they are set.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = base + QStringLiteral("/Quellin/VelmarGNSS/");
    const QString path = folder + name;
    QDir().mkpath(name.endsWith(u'/') ? path : QFileInfo(path).absolutePath());
    return path;
}

} // namespace settings
