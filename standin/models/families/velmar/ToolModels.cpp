/*
 * Brings a firmware file into the program's own folder, copies it to a chosen drive and orders the
 * receiver to install it. The copies share one path: begin() takes an opened source and opens a
 * save file, then each timer tick moves one chunk in transferStep(), and ended() drops both
 * devices. Since these devices and the operation are shared, each starting method first checks
 * that no transfer is running. The stage nodes show texts, completeness and size, the last two
 * taken from the file on disk.
 */
#include <models/families/velmar/ToolModels.h>
#include <models/families/velmar/FirmwareSource.h>
#include <models/engine/Action.h>
#include <models/core/Operation.h>
#include <models/core/Root.h>
#include <models/engine/Family.h>
#include <models/core/Figures.h>
#include <models/core/LanguageWatch.h>
#include <settings/AppPath.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace models::velmar {

namespace {

// Progress goes in kibibytes, so files beyond 2 GiB still count in an int.
int kib(qint64 bytes) { return int(std::min<qint64>((bytes + 1023) / 1024, std::numeric_limits<int>::max())); }

// These contexts must match the ones in the QT_TRANSLATE_NOOP marks below letter for letter, or
// the lookup finds no translation.
const char *const downloadContext = "models::receiver::vel_mar::tools::fw_loader::stage::Download";
const char *const uploadContext = "models::receiver::vel_mar::tools::fw_loader::stage::Upload";
const char *const resetContext = "models::receiver::vel_mar::tools::fw_loader::stage::Reset";

// The macro only marks the text for the translation tools. The lookup happens in
// retranslateStages(), so it can be repeated for another language, and %1 is filled in after it.
const char *const downloadInfo = QT_TRANSLATE_NOOP(
    "models::receiver::vel_mar::tools::fw_loader::stage::Download",
    "1. Select file \"%1\" on your disk or try downloading it from the server.");
const char *const uploadInfo = QT_TRANSLATE_NOOP(
    "models::receiver::vel_mar::tools::fw_loader::stage::Upload",
    "2. Select the receiver as the USB drive (root folder) to upload the file.");
const char *const resetInfo = QT_TRANSLATE_NOOP(
    "models::receiver::vel_mar::tools::fw_loader::stage::Reset",
    "3. Reset the receiver to install the firmware. It may take a few minutes. The receiver will be unavailable at "
    "the moment. You MUST be connected to the receiver by COM/USB. Otherwise, restart the receiver manually.");

// The object is taken by value, so the caller's JSON keeps the removed keys.
QJsonObject withoutOwnKeys(QJsonObject json, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        json.remove(QLatin1String(key));
    return json;
}

} // namespace

// --- Progress ---------------------------------------------------------------

Progress::Progress(Operation *operation, QObject *parent) : QObject(parent), operation(operation)
{
    // Nothing is stored here: size() and step() read the operation each time, and its signals are
    // passed on under this object's names.
    connect(operation, &Operation::countChanged, this, &Progress::sizeChanged);
    connect(operation, &Operation::currentChanged, this, &Progress::stepChanged);
    connect(operation, &Operation::ended, this, &Progress::finished);
}

int Progress::size() const { return operation->count(); }

int Progress::step() const { return operation->current(); }

// --- ReceiverFwLoader ---------------------------------------------------------------

ReceiverFwLoader::ReceiverFwLoader(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : Node(this, parent),
      family(family),
      operation(new Operation(this)),
      chunkBytes(std::max(1, json.value(QStringLiteral("chunkBytes")).toInt(64 * 1024))),
      sourceBytes(std::max(0, json.value(QStringLiteral("sourceBytes")).toInt(1024 * 1024))),
      reconnectSeconds(json.value(QStringLiteral("reconnectS")).toInt(60)),
      bluetoothReconnectSeconds(json.value(QStringLiteral("reconnectBluetoothS")).toInt(90)),
      storeFolder(json.value(QStringLiteral("folder")).toString(QStringLiteral("firmware")))
{
    // The loader's own settings are taken out before fill() sees the data.
    fill(withoutOwnKeys(json, {"chunkBytes", "sourceBytes", "reconnectS", "reconnectBluetoothS", "folder"}),
         context);
    install = Action::named(this, QStringLiteral("install"));
    connect(install, &Action::done, this, &ReceiverFwLoader::installing);
    connect(install, &Action::refused, this, [this](const QString &, const QString &reason) {
        emit error(tr("The receiver did not start installing the firmware: %1").arg(reason));
    });
    connect(install, &Action::silent, this, [this] { emit error(tr("The receiver did not answer the reset.")); });
    // The transfer is cleaned up before its dialog hears that it ended.
    connect(operation, &Operation::failed, this, &ReceiverFwLoader::error);
    connect(operation, &Operation::ended, this, &ReceiverFwLoader::ended);
    // Progress connects to `ended` in its constructor, and slots run in the order they were
    // connected, so it has to be created after the connection above.
    progressObject = new Progress(operation, this);
    insert(QStringLiteral("progress"), QVariant::fromValue<QObject *>(progressObject));

    pace.setInterval(json.value(QStringLiteral("stepMs")).toInt(15));
    connect(&pace, &QTimer::timeout, this, &ReceiverFwLoader::transferStep);
    // The stored file can change outside the program, so its state is read again on activation.
    connect(this, &Node::activated, this, &ReceiverFwLoader::refreshStages);
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &ReceiverFwLoader::retranslateStages);
    retranslateStages();
    refreshStages();
}

ReceiverFwLoader::~ReceiverFwLoader()
{
    // A transfer still under way is given up, and the target keeps what it held before.
    if (output)
        output->cancelWriting();
}

QObject *ReceiverFwLoader::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new ReceiverFwLoader(json, parent, context, Family::of(parent));
}

Node *ReceiverFwLoader::stage(const char *name) const { return child(QLatin1String(name)); }

// The file's own name: a name from elsewhere never picks the folder it goes to.
QString ReceiverFwLoader::baseName() const
{
    // fileName() keeps the last part of a path: "a/b/fw.bin" gives "fw.bin", and "a/" gives an
    // empty name, which is rejected below.
    const QString name = QFileInfo(value(QStringLiteral("fileName")).toString()).fileName();
    // Backslash and colon are tested explicitly because outside Windows fileName() does not take
    // them as separators. The empty result tells callers that there is no usable name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u'/')
        || name.contains(u'\\') || name.contains(u':'))
        return {};
    return name;
}

QString ReceiverFwLoader::storedPath() const
{
    const QString name = baseName();
    // An unusable name gives an empty path rather than that of the folder, so callers can test
    // isEmpty().
    return name.isEmpty() ? QString() : QDir(settings::AppPath::root(storeFolder + u'/')).filePath(name);
}

void ReceiverFwLoader::retranslateStages()
{
    const QString fileName = value(QStringLiteral("fileName")).toString();
    if (Node *download = stage("downloadStage")) {
        download->insert(QStringLiteral("info"), QCoreApplication::translate(downloadContext, downloadInfo).arg(fileName));
        download->insert(QStringLiteral("nameFilters"),
                         QStringList{tr("Firmware (%1)").arg(baseName()), tr("All files (*)")});
    }
    if (Node *upload = stage("uploadStage"))
        upload->insert(QStringLiteral("info"), QCoreApplication::translate(uploadContext, uploadInfo));
    if (Node *reset = stage("resetStage"))
        reset->insert(QStringLiteral("info"), QCoreApplication::translate(resetContext, resetInfo));
    refreshStages();
}

void ReceiverFwLoader::refreshStages()
{
    const QFileInfo stored(storedPath());
    // An empty file does not count as complete.
    const bool complete = !storedPath().isEmpty() && stored.isFile() && stored.size() > 0;
    // The value is inserted only when it differs, so a repeated refresh leaves the nodes
    // untouched.
    if (Node *download = stage("downloadStage"); download && download->value(QStringLiteral("complete")) != complete)
        download->insert(QStringLiteral("complete"), complete);
    const QString size = complete ? figures::dataSize(stored.size())
                                  : QString();
    if (Node *upload = stage("uploadStage"); upload && upload->value(QStringLiteral("fileSize")) != size)
        upload->insert(QStringLiteral("fileSize"), size);
}

bool ReceiverFwLoader::begin(std::unique_ptr<QIODevice> source, const QString &target)
{
    const qint64 size = source ? source->size() : 0;
    // The operation starts before the source is checked, so a failure here is reported the same
    // way as one in mid-transfer. kib() rounds up: 1025 bytes count as 2.
    operation->start(kib(size));
    if (!source || !source->isOpen()) {
        operation->fail(tr("The firmware file could not be read."));
        return false;
    }
    input = std::move(source);
    output = std::make_unique<QSaveFile>(target);
    if (!output->open(QIODevice::WriteOnly)) {
        operation->fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(target), output->errorString()));
        return false;
    }
    // From here the event loop drives the copy; true only means that it has started.
    pace.start();
    return true;
}

void ReceiverFwLoader::transferStep()
{
    if (!input || !output || !operation->running())
        return;
    // The constructor keeps chunkBytes at 1 or more, because a read of 0 bytes would never move
    // the source forward.
    const QByteArray chunk = input->read(chunkBytes);
    // A short write counts as a failure too. The message is built from `output` before fail() is
    // entered, since ended() drops that object.
    if (!chunk.isEmpty() && output->write(chunk) != chunk.size()) {
        operation->fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(output->fileName()), output->errorString()));
        return;
    }
    // Progress follows the source's position: with chunks of 65536 bytes the second tick reports
    // 128.
    operation->setCurrent(kib(input->pos()));
    if (!input->atEnd())
        return;
    pace.stop();
    // Only a whole file takes the target's name.
    if (!output->commit()) {
        // Reason and name are copied out because the save file is dropped before the failure is
        // reported.
        const QString why = output->errorString();
        const QString target = output->fileName();
        output.reset();
        operation->fail(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(target), why));
        return;
    }
    // Dropping the committed file here leaves ended() nothing to cancel.
    output.reset();
    operation->finish();
}

void ReceiverFwLoader::ended()
{
    // This also runs after success, when `output` is already empty and only the source is left to
    // release.
    pace.stop();
    if (output) {
        output->cancelWriting();
        output.reset(); // a save file that is not committed removes its temporary file
    }
    input.reset();
    refreshStages();
}

void ReceiverFwLoader::copyFile(const QUrl &url)
{
    if (operation->running()) {
        // A second request is reported through error() alone: failing the shared operation would
        // hit the transfer that is running.
        emit error(tr("Another transfer of the firmware file is running."));
        return;
    }
    const QString from = url.toLocalFile();
    const QString to = storedPath();
    if (to.isEmpty()) {
        operation->start(0);
        operation->fail(tr("The firmware file has no usable name."));
        return;
    }
    // Whatever is chosen is kept under the firmware's name and goes to the
    // receiver as that: only the firmware file itself may take it.
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif
    // A URL that is not a local file gives an empty `from`. It passes this test so that it gets
    // the "Could not read" message below, which shows the URL itself.
    if (!from.isEmpty() && QFileInfo(from).fileName().compare(baseName(), names) != 0) {
        operation->start(0);
        operation->fail(tr("%1 is not the firmware file %2: nothing was copied.").arg(QFileInfo(from).fileName(), baseName()));
        return;
    }
    auto source = std::make_unique<QFile>(from);
    if (from.isEmpty() || !QFileInfo(from).isFile() || !source->open(QIODevice::ReadOnly)) {
        operation->start(0);
        operation->fail(tr("Could not read %1.").arg(from.isEmpty() ? url.toString() : QDir::toNativeSeparators(from)));
        return;
    }
    // The file kept already: there is nothing to copy.
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) {
        // The comparison resolves links, so another path to the same file is recognised. A stored
        // file that does not exist yet has an empty canonical path and cannot match the opened
        // source. The operation still starts and finishes, so its listeners see a normal end.
        operation->start(kib(source->size()));
        operation->finish();
        return;
    }
    begin(std::move(source), to);
}

void ReceiverFwLoader::downloadFile()
{
    if (operation->running()) {
        emit error(tr("Another transfer of the firmware file is running."));
        return;
    }
    const QString to = storedPath();
    if (to.isEmpty()) {
        operation->start(0);
        operation->fail(tr("The firmware file has no usable name."));
        return;
    }
    // The image arrives as a whole and is then copied in chunks like a file from disk. No value
    // means that no server is registered, which differs from an empty image.
    const std::optional<QByteArray> image = FirmwareSource::fetch(baseName(), sourceBytes);
    if (!image) {
        operation->start(0);
        operation->fail(tr("No firmware server is available."));
        return;
    }
    auto source = std::make_unique<QBuffer>();
    // setData() does nothing on an open buffer, so the data goes in before open().
    source->setData(*image);
    source->open(QIODevice::ReadOnly);
    begin(std::move(source), to);
}

void ReceiverFwLoader::uploadFile(const QUrl &folder)
{
    if (operation->running()) {
        emit error(tr("Another transfer of the firmware file is running."));
        return;
    }
    const QString dir = folder.toLocalFile();
    const QString name = baseName();
    const QFileInfo place(dir);
    if (dir.isEmpty() || !place.isDir()) {
        operation->start(0);
        operation->fail(tr("%1 is not a folder.").arg(dir.isEmpty() ? folder.toString() : QDir::toNativeSeparators(dir)));
        return;
    }
    auto source = std::make_unique<QFile>(storedPath());
    // An unusable name also makes storedPath() empty; testing the name first avoids trying to open
    // that.
    if (name.isEmpty() || !source->open(QIODevice::ReadOnly)) {
        operation->start(0);
        operation->fail(tr("The firmware file is not ready: select it on the disk or download it first."));
        return;
    }
    // The same save-file path is used on the drive, so an interrupted upload leaves no partial
    // file under the firmware's name.
    begin(std::move(source), QDir(dir).filePath(name));
}

void ReceiverFwLoader::progressCancel()
{
    operation->cancel();
}

void ReceiverFwLoader::resetReceiver()
{
    // A false result is reported at once; the receiver's answer comes through the action's signals
    // connected in the constructor.
    if (!install->process())
        emit error(tr("No receiver is connected."));
}

// With the default settings the wait is 60 seconds, or max(60, 90) = 90 over Bluetooth; a
// `reconnectS` of 120 gives 120 for both. Without a family or its owner no reconnection is
// requested.
void ReceiverFwLoader::installing()
{
    emit resetReceiverOccured();
    // The receiver is away while it installs: the connection is made again
    // once it can answer, over Bluetooth as late as after any reset.
    if (Root *main = family ? family->owner() : nullptr)
        main->reconnectEx(main->bluetooth() ? std::max(reconnectSeconds, bluetoothReconnectSeconds) : reconnectSeconds);
}

} // namespace models::velmar
