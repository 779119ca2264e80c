/*
 * Uploads a firmware image to the modem by writing protocol lines straight to the root model's
 * link and reading the answers out of the raw bytes it receives. start() checks the file and the
 * link, then announces the size; from there line() drives the upload, each accepted answer
 * bringing the next block and, after the last, the checksum. The silence timer covers answers that
 * do not come. One message is outstanding at a time, and the stage decides which answer counts.
 * Success, failure and cancel all go through stop(), which closes the file and lets polling
 * resume.
 */
#include <models/families/velmarModem/FwLoader.h>
#include <models/core/Root.h>
#include <models/families/Family.h>

#include <QFileInfo>

namespace models::velmarModem {

// All five figures are stored before the one signal goes out, so a slot that reads several of them
// sees the same moment.
void FwProgress::set(double current_, double total_, int valids_, int repeats_, int blocks_)
{
    current = current_;
    total = total_;
    valids = valids_;
    repeats = repeats_;
    blocks = blocks_;
    emit changed();
}

// A size limit missing from the data falls back to defaultMaxImage, and one of zero or less is
// raised to 1.
FwLoader::FwLoader(const QJsonObject &json, QObject *parent, const QString &context, Root *root)
    : Node(this, parent), root(root), progress(new FwProgress(this)),
      familyName(json.value(QStringLiteral("@family")).toString(QStringLiteral("velmarModem"))),
      protocol(Protocol::fromResource(familyName)),
      maxImage(std::max<qint64>(1, qint64(json.value(QStringLiteral("maxImageBytes")).toDouble(defaultMaxImage))))
{
    fill(json, context);
    insert(QStringLiteral("progress"), QVariant::fromValue<QObject *>(progress));
    silence.setSingleShot(true);
    connect(&silence, &QTimer::timeout, this, &FwLoader::silent);
    // The tree is made before the root model has finished: listen once the
    // event loop runs.
    QTimer::singleShot(0, this, [this] {
        if (Root *root = this->root) {
            connect(root, &Root::bytesReceived, this, &FwLoader::take);
            connect(root, &Root::disconnected, this, [this] {
                if (running())
                    fail(tr("The connection ended during the upload"));
            });
        }
    });
}

QObject *FwLoader::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new FwLoader(json, parent, context, Root::of(parent));
}

Family *FwLoader::modem() const
{
    return root ? qobject_cast<Family *>(root->familyObject(familyName)) : nullptr;
}

// The modem's readings wait while the firmware has the line.
void FwLoader::holdPolling(bool on)
{
    if (Family *family = modem())
        family->holdPolling(on);
}

void FwLoader::start(const QUrl &url)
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
    // The stage is still Idle here and polling is not held, so closing the file is all there is to
    // undo.
    if (!root || !root->isConnected()) {
        image.close();
        emit errorOccured(tr("No device is connected."));
        return;
    }
    imageSize = info.size();
    shownName = shown;
    checksum = checksumStart();
    sent.clear();
    block = valids = repeats = tries = 0;
    // take() can leave unread text behind when an upload ends; it must not be read as an answer to
    // this one.
    incoming.clear();
    // The stage has to change before send(), which starts the silence timer only while an upload
    // is running.
    stage = Stage::Announcing;
    holdPolling(true);
    showProgress();
    send(QStringLiteral("fw.begin"), QString::number(imageSize));
}

void FwLoader::cancel()
{
    if (!running())
        return;
    // Stopping first means send() writes the abort without starting the silence timer: no answer
    // to it is awaited.
    stop();
    send(QStringLiteral("fw.abort"), QStringLiteral("1"));
}

void FwLoader::stop()
{
    // Read before the stage is reset, so that polling is released only by a run that held it.
    const bool wasRunning = running();
    stage = Stage::Idle;
    silence.stop();
    image.close();
    sent.clear();
    if (wasRunning)
        holdPolling(false);
}

void FwLoader::fail(const QString &text)
{
    // The upload is over before the signal goes out, so a slot may call start() again at once.
    stop();
    emit errorOccured(text);
}

static int blocksOf(qint64 size)
{
    // Rounds up, so a short last block counts as a whole one: an image one byte longer than a
    // block needs two.
    return int((size + FwLoader::blockSize - 1) / FwLoader::blockSize);
}

// CRC-16/X-25, bit by bit: the same value as qChecksum() of the whole image.
quint16 FwLoader::checksumStart()
{
    return 0xffff;
}

quint16 FwLoader::checksumAdd(quint16 state, const QByteArray &bytes)
{
    // The state carries over between calls, so adding the blocks in order gives the same result as
    // adding the whole image at once. 0x8408 is the polynomial 0x1021 with its bits reversed, to
    // match the shift to the right.
    for (const char byte : bytes) {
        state ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            state = (state & 1) ? quint16((state >> 1) ^ 0x8408) : quint16(state >> 1);
    }
    return state;
}

quint16 FwLoader::checksumEnd(quint16 state)
{
    return quint16(~state);
}

void FwLoader::showProgress()
{
    // The last block may be short, so counting whole blocks could pass the file size; the smaller
    // value is shown.
    const double done = std::min<double>(double(valids) * blockSize, double(imageSize));
    progress->set(done, double(imageSize), valids, repeats, blocksOf(imageSize));
}

void FwLoader::send(const QString &key, const QString &value)
{
    if (root)
        root->writeRaw(protocol.format(Protocol::Set, key, value));
    // Starting the timer again restarts it, so each message gets the full timeout.
    if (running())
        silence.start(protocol.timeoutMs());
}

void FwLoader::sendBlock()
{
    // The block number is widened first, so the product is formed in 64 bits.
    const qint64 offset = qint64(block) * blockSize;
    const qint64 length = std::min<qint64>(blockSize, imageSize - offset);
    if (sent.isEmpty()) {
        // Read as it goes out; a block sent again is the one kept.
        if (!image.seek(offset) || (sent = image.read(length)).size() != length) {
            sent.clear();
            return fail(tr("The file could not be read during the upload (%1)").arg(shownName));
        }
    }
    send(QStringLiteral("fw.block"), QString::number(block) + u';' + QString::fromLatin1(sent.toHex()));
}

void FwLoader::take(const QByteArray &bytes)
{
    if (!running())
        return;
    // Bytes arrive in arbitrary pieces: a line is handled only once its line feed is there, and
    // the rest waits for the next call.
    incoming += bytes;
    qsizetype end;
    while ((end = incoming.indexOf('\n')) >= 0) {
        const QString text = QString::fromLatin1(incoming.left(end)).trimmed();
        incoming.remove(0, end + 1);
        line(text);
        // The line may have ended the upload, and what follows it then belongs to no stage.
        if (!running())
            break;
    }
    // Limits the buffer when text keeps coming without a line end.
    if (incoming.size() > 65536)
        incoming.clear();
}

void FwLoader::line(const QString &text)
{
    const Protocol::Message m = protocol.parse(text);
    if (m.kind != Protocol::Answer && m.kind != Protocol::Refusal)
        return;
    const bool taken = m.kind == Protocol::Answer;
    switch (stage) {
    case Stage::Announcing:
        if (m.key != QLatin1String("fw.begin"))
            return;
        if (!taken)
            return fail(tr("The modem refused the firmware (%1)").arg(m.value));
        stage = Stage::Sending;
        showProgress();
        emit readyOccured();
        // A slot of readyOccured() may have cancelled the upload.
        if (running())
            sendBlock();
        return;
    case Stage::Sending:
        if (m.key != QLatin1String("fw.block"))
            return;
        if (taken) {
            if (m.value != QString::number(block))
                return; // the acknowledgement of an earlier try
            ++valids;
            ++block;
            tries = 0;
            // The block enters the checksum only once it is acknowledged, so a repeat is not
            // counted twice. Emptying `sent` is what makes sendBlock() read the next block.
            checksum = checksumAdd(checksum, std::exchange(sent, QByteArray()));
            showProgress();
            if (block >= blocksOf(imageSize)) {
                stage = Stage::Finishing;
                send(QStringLiteral("fw.end"), QString::number(checksumEnd(checksum)));
            } else {
                sendBlock();
            }
            return;
        }
        // Refusals and silences share this counter, which an acknowledged block sets back to zero.
        // The message counts blocks from 1, the protocol from 0.
        if (++tries >= maxTries)
            return fail(tr("The modem refused block %1 of the firmware").arg(block + 1));
        ++repeats;
        showProgress();
        sendBlock();
        return;
    case Stage::Finishing:
        if (m.key != QLatin1String("fw.end"))
            return;
        if (!taken)
            return fail(tr("The modem refused the firmware (%1)").arg(m.value));
        stop();
        emit successOccured();
        return;
    case Stage::Idle:
        return;
    }
}

void FwLoader::silent()
{
    // Only a block is sent again. While announcing or finishing, the first silence ends the
    // upload, and the stage test keeps `tries` untouched.
    if (stage == Stage::Sending && ++tries < maxTries) {
        ++repeats;
        showProgress();
        sendBlock();
        return;
    }
    fail(tr("The modem does not answer"));
}

} // namespace models::velmarModem
