/*
 * Checks an upload request and reports why it is refused. `start` looks first for a connected
 * `Main` above the loader, then at the file, and each way out emits `errorOccured`. The figures
 * are reset only after both checks pass, so a refusal before that leaves them as they were.
 */
#include <models/terminal/ModemFwLoader.h>
#include <models/core/Node.h>
#include <models/Main.h>

#include <QFileInfo>
#include <QJsonObject>
#include <QUrl>

namespace models {

namespace {

Main *rootOf(const QObject *object)
{
    // The walk starts at the parent, not at the object itself; with no `Main` among the ancestors
    // it gives null, which `start` treats like a missing connection.
    for (QObject *o = object ? object->parent() : nullptr; o; o = o->parent())
        if (auto *main = qobject_cast<Main *>(o))
            return main;
    return nullptr;
}

} // namespace

ModemFwLoader::ModemFwLoader(QObject *parent) : QObject(parent), figures(new Node(this))
{
    resetProgress(0);
}

QObject *ModemFwLoader::create(const QJsonObject &, QObject *parent, const QString &)
{
    return new ModemFwLoader(parent);
}

QObject *ModemFwLoader::progress() const { return figures; }

void ModemFwLoader::resetProgress(qint64 fileSize)
{
    figures->insert(QStringLiteral("curSize"), 0);
    figures->insert(QStringLiteral("fileSize"), fileSize);
    figures->insert(QStringLiteral("countValids"), 0);
    figures->insert(QStringLiteral("countRepeats"), 0);
    figures->insert(QStringLiteral("countBlocks"), 0);
}

void ModemFwLoader::start(const QUrl &url)
{
    const Main *main = rootOf(this);
    if (!main || !main->isConnected()) {
        emit errorOccured(tr("The firmware was not uploaded: no device is connected."));
        return;
    }
    // A file URL is turned into a local path; anything else is tried as a path just as written, so
    // a bare "/tmp/fw.bin" works too.
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : url.toString());
    if (!file.isFile() || !file.isReadable() || file.size() == 0) {
        emit errorOccured(tr("The firmware file cannot be read: %1").arg(file.filePath()));
        return;
    }
    resetProgress(file.size());
    emit errorOccured(tr("The firmware was not uploaded: this build has no upload for the modem."));
}

} // namespace models
