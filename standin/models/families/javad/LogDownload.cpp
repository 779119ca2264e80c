/*
 * Fetches one receiver file as a run of block requests and hands the checked bytes to a
 * FileTransfer, whose signals become this object's progress and outcome. start() checks its input
 * and begins the transfer; requestMore() then keeps a window of reads open, and their answers pass
 * through blockComplete(), which appends the data and asks for more. Answers can outlive the
 * download that asked for them, so a generation number tells old from new while inFlight counts
 * both. settle() takes the family out of transfer mode once nothing is pending.
 */
#include <models/families/javad/LogDownload.h>
#include <models/core/FileTransfer.h>
#include <models/engine/Family.h>
#include <models/engine/FileReader.h>

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace models::javad {

namespace {
// Compared with the transfer's backlog before a block is asked for. Blocks already in flight still
// arrive, so the backlog can pass this mark by up to a window of blocks.
constexpr qint64 maxBacklog = 8 * 1024 * 1024;
} // namespace

// The block size defaults to 64 KiB and is held between 1 and FileReader::maxBlock. The window is
// at least 1, because with 0 the loop in requestMore() would never ask for anything.
LogDownload::LogDownload(const QJsonObject &json, QObject *parent, const QString &, Family *owner)
    : QObject(parent),
      family(owner),
      file(new FileTransfer(this)),
      blockSize(std::clamp<qint64>(json.value(QStringLiteral("blockSize")).toInt(64 * 1024), 1, FileReader::maxBlock)),
      window(std::max(1, json.value(QStringLiteral("window")).toInt(8)))
{
    // The file is written and synced to disk beside the interface, not in its way.
    file->setWriteInBackground(true);
    // Each block ends by its own time-out, counted from the transfer's last
    // byte: the download needs no watchdog of its own.
    file->setTimeout(0);
    // Needed to resume after a full backlog: if the last answer came while the backlog was too
    // large, no further answer is due that would call requestMore().
    connect(file, &FileTransfer::backlogChanged, this, &LogDownload::requestMore);
    connect(file, &Operation::countChanged, this, &LogDownload::countChanged);
    connect(file, &Operation::currentChanged, this, &LogDownload::stepChanged);
    connect(file, &Operation::runningChanged, this, &LogDownload::runningChanged);
    connect(file, &Operation::finished, this, [this] {
        if (family)
            family->message(tr("%1 is saved as %2.").arg(name, QDir::toNativeSeparators(file->path())));
    });
    connect(file, &Operation::failed, this, [this](const QString &text) {
        if (family)
            family->error(tr("%1 was not downloaded: %2.").arg(name, text));
    });
    connect(file, &Operation::ended, this, &LogDownload::ended);
    // Always after start() has returned, whichever way the download ends.
    connect(file, &Operation::ended, this, &LogDownload::stopped, Qt::QueuedConnection);
    if (family)
        connect(family, &Family::ended, this, [this] {
            file->fail(tr("the connection to the receiver was lost"));
            settle();
        });
}

QObject *LogDownload::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new LogDownload(json, parent, context, Family::of(parent));
}

int LogDownload::count() const { return file->count(); }
int LogDownload::step() const { return file->current(); }
bool LogDownload::running() const { return file->running(); }

QString LogDownload::fileName(const QString &deviceName) const
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    // With no separator both searches give -1, so mid(0) keeps the whole name. "logs/a:b" becomes
    // "a:b" here and "a_b" after the loop below.
    QString base = deviceName.mid(std::max(deviceName.lastIndexOf(u'/'), deviceName.lastIndexOf(u'\\')) + 1);
    for (QChar &ch : base)
        if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator
            || ch.unicode() == 0x7F || refused.contains(ch))
            ch = u'_';
    // A run of three dots turns into "_.", so "a...b" ends as "a_.b".
    while (base.contains(QLatin1String("..")))
        base.replace(QLatin1String(".."), QLatin1String("_"));
    // Trailing dots and blanks vanish on some file systems, leading blanks confuse.
    base = base.trimmed();
    // Dots and blanks may alternate at the end, so one pass of either kind is not enough: "a. ."
    // is cut down to "a".
    while (base.endsWith(u'.') || base.endsWith(u' '))
        base.chop(1);
    // Reached by names such as "logs/" or ".", which leave nothing to save under; they become
    // "_.jps".
    if (base.isEmpty())
        base = QStringLiteral("_");
    return base + QStringLiteral(".jps");
}

bool LogDownload::exists(const QString &path) const
{
    const QUrl url(path);
    // A file URL gives its local path and a text without a scheme is taken as a path. Another
    // scheme, such as http, gives an empty text, for which exists() answers false.
    const QString local = url.isLocalFile() ? url.toLocalFile() : url.scheme().isEmpty() ? path : QString();
    return !local.isEmpty() && QFileInfo::exists(local);
}

// Returns the checked local path, or an empty text with the reason in `why`, which must not be
// null. The folder has to exist already; it is not created here.
QString LogDownload::localTarget(const QString &deviceName, const QString &path, QString *why) const
{
    const QUrl url(path);
    const QString local = url.isLocalFile() ? url.toLocalFile() : url.scheme().isEmpty() ? path : QString();
    const QFileInfo info(local);
    if (local.isEmpty() || !info.isAbsolute()) {
        *why = tr("%1 is not a file on this computer").arg(path);
        return {};
    }
    // The path is the folder and the file name made from the device's name,
    // nothing more: no "..", no other name.
    if (QDir::cleanPath(local) != local || info.fileName() != fileName(deviceName)) {
        *why = tr("%1 is not the place for %2").arg(QDir::toNativeSeparators(local), deviceName);
        return {};
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        *why = tr("the folder %1 does not exist").arg(QDir::toNativeSeparators(info.absolutePath()));
        return {};
    }
    return local;
}

void LogDownload::refuse(const QString &text)
{
    // The operation is started just to be failed, so that a refusal reports through the same
    // signals as a download that broke off, `stopped` included.
    file->start(0);
    file->fail(text);
}

void LogDownload::start(const QString &deviceName, const QVariant &sizeValue, const QString &path)
{
    if (file->running())
        return;
    // Raised before the checks, so even a refused start makes answers to earlier requests stale.
    ++generation;
    name = deviceName;
    bool sizeKnown = false;
    size = sizeValue.toLongLong(&sizeKnown);
    nextOffset = 0;
    if (!family || !family->isLive())
        return refuse(tr("no receiver is connected"));
    if (deviceName.isEmpty())
        return refuse(tr("no log file is chosen"));
    // The name goes into request lines: it must not end or split them.
    if (!family->wire().carries(deviceName, Wire::LineRest))
        return refuse(tr("its name holds characters the receiver cannot be asked for"));
    if (!sizeKnown || size < 0)
        return refuse(tr("the size of %1 is not known; read the file list again").arg(deviceName));
    QString why;
    const QString target = localTarget(deviceName, path, &why);
    if (target.isEmpty())
        return refuse(why);
    // Set before the first block is asked for; settle() takes it back. A size of 0 gets this far
    // too, and requestMore() then has nothing to ask for.
    family->setTransferring(true);
    if (file->begin(target, size))
        requestMore();
}

void LogDownload::abort()
{
    // Blocks already asked for are not withdrawn. Their answers still count inFlight down, and
    // transfer mode lasts until they have ended.
    file->cancel();
}

void LogDownload::requestMore()
{
    // A disk slower than the link holds the requests back.
    while (file->running() && inFlight < window && nextOffset < size && file->backlog() < maxBacklog) {
        // The last block is cut to what remains: 150000 bytes in blocks of 65536 are asked for as
        // 65536, 65536 and 18928.
        const Request request{generation, name, nextOffset, std::min(blockSize, size - nextOffset)};
        // The count goes down for stale answers too, since they held a place in the window. It
        // goes down before blockComplete(), whose call to requestMore() needs the freed place. The
        // request is captured by value because `name` and nextOffset move on.
        const auto ends = [this, request](Device::Outcome outcome, const FileReader::Block &block, const QString &text) {
            --inFlight;
            if (request.transfer == generation && file->running()) {
                if (outcome == Device::Done)
                    blockComplete(request, block);
                else if (outcome == Device::Refused)
                    file->fail(tr("the receiver refused to send it (%1)").arg(text));
                else if (outcome == Device::Silent)
                    file->fail(tr("the receiver stopped answering"));
            }
            settle();
        };
        // When the read is not taken, neither the count nor the offset moves, so a later call asks
        // for the same block again.
        if (!family->device()->files()->read(name, request.offset, request.length, this, ends))
            return;
        ++inFlight;
        nextOffset += request.length;
    }
}

void LogDownload::blockComplete(const Request &request, const FileReader::Block &block)
{
    // Name and offset are compared before the checksum, so an answer to another request is
    // reported as such. An intact block of the wrong length means the listed size no longer fits.
    // append() is given no offset, so blocks have to end in the order they were asked for.
    if (block.oversized)
        file->fail(tr("a damaged block came from the receiver"));
    else if (block.name != request.name || block.offset != request.offset)
        file->fail(tr("the receiver sent another part of the file than asked for"));
    else if (!block.intact())
        file->fail(tr("a damaged block came from the receiver"));
    else if (block.data.size() != request.length)
        file->fail(tr("the file on the receiver is shorter than listed"));
    else
        file->append(block.data);
    requestMore();
}

void LogDownload::ended()
{
    settle();
}

// Download mode lasts while a download runs and its last answers are still
// coming, or until the device is silent about them.
void LogDownload::settle()
{
    // All three conditions matter: the transfer may be over while answers are outstanding, and the
    // reader may still be receiving after the last request has ended. ended() and every answer
    // come through here, so the last of them releases the mode.
    if (file->running() || inFlight > 0 || (family && family->device()->files()->receiving()))
        return;
    if (family)
        family->setTransferring(false);
}

} // namespace models::javad
