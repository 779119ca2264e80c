#include <models/families/velmarModem/FwLoader.h>
#include <models/Main.h>

#include <QFile>

namespace models::velmarModem {

void FwProgress::set(double current_, double total_, int valids_, int repeats_, int blocks_)
{
    current = current_;
    total = total_;
    valids = valids_;
    repeats = repeats_;
    blocks = blocks_;
    emit changed();
}

FwLoader::FwLoader(const QJsonObject &json, QObject *parent, const QString &context)
    : Node(this, parent), progress(new FwProgress(this)),
      protocol(Protocol::fromResource(json.value(QStringLiteral("@family")).toString(QStringLiteral("velmarModem"))))
{
    fill(json, context);
    insert(QStringLiteral("progress"), QVariant::fromValue<QObject *>(progress));
    silence.setSingleShot(true);
    connect(&silence, &QTimer::timeout, this, &FwLoader::silent);
    // The tree is made before the root model has finished: listen once the
    // event loop runs.
    QTimer::singleShot(0, this, [this] {
        if (Main *m = main()) {
            connect(m, &Main::bytesReceived, this, &FwLoader::take);
            connect(m, &Main::disconnected, this, [this] {
                if (running())
                    fail(tr("The connection ended during the upload"));
            });
        }
    });
}

QObject *FwLoader::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new FwLoader(json, parent, context);
}

Main *FwLoader::main() const
{
    for (QObject *o = parent(); o; o = o->parent())
        if (auto *m = qobject_cast<Main *>(o))
            return m;
    return nullptr;
}

void FwLoader::start(const QUrl &url)
{
    if (running())
        return;
    // Only a local file the operator chose: nothing else is opened.
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        emit errorOccured(tr("Cannot open the file (%1)").arg(url.toDisplayString(QUrl::PreferLocalFile)));
        return;
    }
    image = file.readAll();
    if (image.isEmpty()) {
        emit errorOccured(tr("The file is empty (%1)").arg(url.toDisplayString(QUrl::PreferLocalFile)));
        return;
    }
    Main *m = main();
    if (!m || !m->isConnected()) {
        emit errorOccured(tr("No device is connected."));
        return;
    }
    block = valids = repeats = tries = 0;
    incoming.clear();
    stage = Stage::Announcing;
    showProgress();
    send(QStringLiteral("fw.begin"), QString::number(image.size()));
}

void FwLoader::cancel()
{
    if (!running())
        return;
    stop();
    send(QStringLiteral("fw.abort"), QStringLiteral("1"));
}

void FwLoader::stop()
{
    stage = Stage::Idle;
    silence.stop();
    image.clear();
}

void FwLoader::fail(const QString &text)
{
    stop();
    emit errorOccured(text);
}

static int blocksOf(qsizetype size)
{
    return int((size + FwLoader::blockSize - 1) / FwLoader::blockSize);
}

void FwLoader::showProgress()
{
    const double done = std::min<double>(double(valids) * blockSize, double(image.size()));
    progress->set(done, double(image.size()), valids, repeats, blocksOf(image.size()));
}

void FwLoader::send(const QString &key, const QString &value)
{
    if (Main *m = main())
        m->writeRaw(protocol.format(Protocol::Set, key, value));
    if (running())
        silence.start(protocol.timeoutMs());
}

void FwLoader::sendBlock()
{
    const QByteArray data = image.mid(qsizetype(block) * blockSize, blockSize);
    send(QStringLiteral("fw.block"), QString::number(block) + u';' + QString::fromLatin1(data.toHex()));
}

void FwLoader::take(const QByteArray &bytes)
{
    if (!running())
        return;
    incoming += bytes;
    qsizetype end;
    while ((end = incoming.indexOf('\n')) >= 0) {
        const QString text = QString::fromLatin1(incoming.left(end)).trimmed();
        incoming.remove(0, end + 1);
        line(text);
        if (!running())
            break;
    }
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
            showProgress();
            if (block >= blocksOf(image.size())) {
                stage = Stage::Finishing;
                send(QStringLiteral("fw.end"), QString::number(qChecksum(image)));
            } else {
                sendBlock();
            }
            return;
        }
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
    if (stage == Stage::Sending && ++tries < maxTries) {
        ++repeats;
        showProgress();
        sendBlock();
        return;
    }
    fail(tr("The modem does not answer"));
}

} // namespace models::velmarModem
