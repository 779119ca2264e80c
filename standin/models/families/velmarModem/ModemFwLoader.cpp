/*
 * Uploads a firmware image as a chain of requests to the modem family's device, where the reply to
 * one request sends the next. start() checks the file and the link and announces the size,
 * blockTaken() moves on block by block and finally sends the checksum, and refused() and silent()
 * repeat the current block until its tries run out. send() ties its replies to the run that made
 * them, so late ones have no effect. stop() is the common end: it closes the file, lets polling
 * resume and gives back the link if the upload had the family serve it.
 */
#include <models/families/velmarModem/ModemFwLoader.h>
#include <models/core/Root.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>

#include <QFileInfo>

namespace models::velmarModem {

// Emits even when nothing changed, and once for the whole set, so readers do not see old and new
// figures mixed.
void FwProgress::set(double current_, double total_, int valids_, int repeats_, int blocks_)
{
    current = current_;
    total = total_;
    valids = valids_;
    repeats = repeats_;
    blocks = blocks_;
    emit changed();
}

ModemFwLoader::ModemFwLoader(const QJsonObject &json, QObject *parent, const QString &context, Root *root)
    : Node(this, parent), root(root), progress(new FwProgress(this)),
      familyName(json.value(QStringLiteral("@family")).toString(QStringLiteral("velmarModem"))),
      maxImage(std::max<qint64>(1, qint64(json.value(QStringLiteral("maxImageBytes")).toDouble(defaultMaxImage))))
{
    fill(json, context);
    insert(QStringLiteral("progress"), QVariant::fromValue<QObject *>(progress));
    // The root model's tree is made before its families: the modem's comes
    // as the root model adopts it.
    if (root)
        connect(root, &Root::familyAdopted, this, [this](QObject *object) {
            if (auto *family = qobject_cast<Family *>(object); family && family->name() == familyName)
                modemFamily = family;
        });
}

QObject *ModemFwLoader::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new ModemFwLoader(json, parent, context, Root::of(parent));
}

Family *ModemFwLoader::modem() const { return modemFamily; }

void ModemFwLoader::start(const QUrl &url)
{
    if (running())
        return;
    // Only a local file the operator chose: nothing else is opened.
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    const QString shown = url.toDisplayString(QUrl::PreferLocalFile);
    const QFileInfo info(path);
    // A regular file only: a device or a pipe would never end, or block the opening.
    if (path.isEmpty() || !info.isFile()) {
        emit errorOccured(tr("Cannot open the file (%1)").arg(shown));
        return;
    }
    if (info.size() == 0) {
        emit errorOccured(tr("The file is empty (%1)").arg(shown));
        return;
    }
    if (info.size() > maxImage) {
        emit errorOccured(tr("The file is too large for the modem's firmware (%1): %2 bytes, at most %3")
                              .arg(shown)
                              .arg(info.size())
                              .arg(maxImage));
        return;
    }
    image.setFileName(path);
    if (!image.open(QIODevice::ReadOnly)) {
        emit errorOccured(tr("Cannot open the file (%1)").arg(shown));
        return;
    }
    Family *family = modem();
    // Checked before any state is set: the stage is still Idle, so closing the file is enough and
    // stop() is not needed.
    if (!root || !root->isConnected() || !family) {
        image.close();
        emit errorOccured(tr("No device is connected."));
        return;
    }
    imageSize = info.size();
    shownName = shown;
    checksum = checksumStart();
    sent.clear();
    block = valids = repeats = tries = 0;
    // Requests of an earlier run keep its number, so their replies fail the comparison in send()
    // even though an upload is running again.
    ++runs;
    stage = Stage::Announcing;
    // Remembers whether this upload brought the family into service. A family that was already
    // live must stay so afterwards, and stop() ends only what was begun here.
    serving = !family->isLive();
    if (serving)
        family->begin();
    // The modem's readings wait while the firmware has the line.
    family->holdPolling(true);
    showProgress();
    send(QStringLiteral("fw.begin"), QString::number(imageSize), [this] {
        stage = Stage::Sending;
        showProgress();
        emit readyOccured();
        // A slot of readyOccured() may have cancelled the upload.
        if (running())
            sendBlock();
    });
}

void ModemFwLoader::cancel()
{
    if (!running())
        return;
    // The abort has to go out before stop(), which may end the family's service of the link. Its
    // reply is left empty, as nothing waits for the outcome.
    if (Family *family = modem())
        family->device()->command(QStringLiteral("fw.abort"), QStringLiteral("1"), this, {});
    stop();
}

void ModemFwLoader::stop()
{
    // Read before the stage is reset: only a run that was going has polling to release and perhaps
    // a service to end.
    const bool wasRunning = running();
    stage = Stage::Idle;
    image.close();
    sent.clear();
    Family *family = modem();
    if (!wasRunning || !family)
        return;
    family->holdPolling(false);
    // The stage is already Idle here, so a reply that arrives while the service ends is dropped by
    // the check in send().
    if (std::exchange(serving, false))
        family->end();
}

void ModemFwLoader::fail(const QString &text)
{
    // Stopping comes first, so a slot of errorOccured() finds the loader idle and may start it
    // again.
    stop();
    emit errorOccured(text);
}

static int blocksOf(qint64 size)
{
    // Rounds up for a short last block: 600 bytes give (600 + 255) / 256 = 3 blocks, while 512
    // bytes give exactly 2.
    return int((size + ModemFwLoader::blockSize - 1) / ModemFwLoader::blockSize);
}

// CRC-16/X-25, bit by bit: the same value as qChecksum() of the whole image.
quint16 ModemFwLoader::checksumStart()
{
    return 0xffff;
}

quint16 ModemFwLoader::checksumAdd(quint16 state, const QByteArray &bytes)
{
    // Takes the lowest bit first. Since the state is handed on, the blocks must be added in file
    // order, each of them once.
    for (const char byte : bytes) {
        state ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            state = (state & 1) ? quint16((state >> 1) ^ 0x8408) : quint16(state >> 1);
    }
    return state;
}

quint16 ModemFwLoader::checksumEnd(quint16 state)
{
    // The final inversion. The ASCII digits 123456789 give 0x906E, which would go to the modem as
    // the decimal text 36974.
    return quint16(~state);
}

void ModemFwLoader::showProgress()
{
    // With 600 bytes in 3 blocks, the last acknowledgement would make 768 bytes done; the limit
    // shows 600.
    const double done = std::min<double>(double(valids) * blockSize, double(imageSize));
    progress->set(done, double(imageSize), valids, repeats, blocksOf(imageSize));
}

void ModemFwLoader::send(const QString &key, const QString &value, std::function<void()> taken, const QString &answer)
{
    const quint64 run = runs;
    // Holds the run number by value, so each handler compares the run that sent the request with
    // the one going on now. The test for running() also drops replies that come after a cancel.
    const auto current = [this, run] { return run == runs && running(); };
    Device::Reply reply = Device::reply(nullptr, {.done =
                                                      [current, taken = std::move(taken)](const QString &) {
                                                          if (current())
                                                              taken();
                                                      },
                                                  .refused =
                                                      [this, current](const QString &reason) {
                                                          if (current())
                                                              refused(reason);
                                                      },
                                                  .silent =
                                                      [this, current] {
                                                          if (current())
                                                              silent();
                                                      },
                                                  .ended =
                                                      [this, current] {
                                                          if (current())
                                                              fail(tr("The connection ended during the upload"));
                                                      }});
    Family *family = modem();
    Device *device = family ? family->device() : nullptr;
    // Without an `answer` the request is a plain command; with one, it is a block whose reply must
    // name that text. A missing device or a request that is not accepted ends the upload here.
    if (!device
        || !(answer.isEmpty() ? device->command(key, value, this, std::move(reply))
                              : device->sendBlock(key, value, answer, this, std::move(reply))))
        fail(tr("The connection ended during the upload"));
}

void ModemFwLoader::sendBlock()
{
    // For a 600-byte image, block 2 starts at 512 and is 88 bytes long; the blocks before it are
    // 256 bytes each.
    const qint64 offset = qint64(block) * blockSize;
    const qint64 length = std::min<qint64>(blockSize, imageSize - offset);
    if (sent.isEmpty()) {
        // Read as it goes out; a block sent again is the one kept.
        if (!image.seek(offset) || (sent = image.read(length)).size() != length) {
            sent.clear();
            return fail(tr("The file could not be read during the upload (%1)").arg(shownName));
        }
    }
    // Without the modem family the send below ends the upload.
    const Family *family = modem();
    const QString numbered =
        family ? family->wire().join({QString::number(block), QString::fromLatin1(sent.toHex())}).value_or(QString()) : QString();
    send(QStringLiteral("fw.block"), numbered, [this] { blockTaken(); }, QString::number(block));
}

void ModemFwLoader::blockTaken()
{
    ++valids;
    ++block;
    tries = 0;
    // Adds the block only now that the modem has it, so repeats do not count twice, and empties
    // `sent` so that sendBlock() reads the next one instead of repeating this one.
    checksum = checksumAdd(checksum, std::exchange(sent, QByteArray()));
    showProgress();
    // `block` is already the next number: with 3 blocks, taking block 2 makes it 3, and the
    // checksum follows.
    if (block < blocksOf(imageSize))
        return sendBlock();
    stage = Stage::Finishing;
    send(QStringLiteral("fw.end"), QString::number(checksumEnd(checksum)), [this] {
        // Polling is released before success is announced, and a slot may start another upload.
        stop();
        emit successOccured();
    });
}

void ModemFwLoader::refused(const QString &reason)
{
    // Only a block can be sent again; a refused announcement or checksum ends the upload.
    if (stage != Stage::Sending)
        return fail(tr("The modem refused the firmware (%1)").arg(reason));
    // The count is shared with silent(): with maxTries at 5, three refusals and two silences on
    // the same block end the upload.
    if (++tries >= maxTries)
        return fail(tr("The modem refused block %1 of the firmware").arg(block + 1));
    ++repeats;
    showProgress();
    sendBlock();
}

void ModemFwLoader::silent()
{
    // The stage is tested first, so a silence outside Sending leads straight to the failure below.
    if (stage == Stage::Sending && ++tries < maxTries) {
        ++repeats;
        showProgress();
        sendBlock();
        return;
    }
    fail(tr("The modem does not answer"));
}

} // namespace models::velmarModem
