/*
 * Answers the lines that concern recordings, log files and file blocks, and returns false for the
 * others so that the caller can handle them. Each line goes first to the store's protocol; one it
 * cannot parse is tried as a block request. The shared Recorder does the file work, and what it
 * returns is turned into an answer, a refusal or rows, sent after the store's delay.
 */
#include <models/simulation/javad/SimulatedJavad.h>
#include <models/simulation/device/DeviceStore.h>
#include <models/simulation/javad/FileBlockReplies.h>
#include <models/simulation/javad/Recorder.h>


namespace models {

namespace javad {

SimulatedJavad::SimulatedJavad(const QJsonObject &device, QObject *parent) : DeviceBehaviour(parent), device(device) {}

// The Recorder is fetched on the first line taken, not in the constructor, because it needs the
// store's data, which only take() gets.
std::shared_ptr<Recorder> SimulatedJavad::recorderFor(DeviceStore &store)
{
    if (!recorder)
        recorder = Recorder::of(device.value(QStringLiteral("serialNumber")).toString(), store.data(), device);
    return recorder;
}

bool SimulatedJavad::take(const QString &line, DeviceStore &store)
{
    const Protocol &protocol = store.protocol();
    const Protocol::Message m = protocol.parse(line);
    Recorder &rec = *recorderFor(store);
    if (!m.isValid()) {
        const FileBlocks::Message request = FileBlocks::parse(line);
        if (request.kind != FileBlocks::Message::Request)
            return false;
        // Blocks go at once: a file is sent as fast as the link takes it.
        QByteArray data;
        QString reason;
        // The size is checked before the read, so an oversized request never reaches the recorder.
        if (request.count > FileBlocks::maxBlock)
            emit send(FileBlocks::refusal(request.name, QStringLiteral("block too large")));
        else if (rec.read(request.name, request.offset, request.count, &data, &reason))
            emit send(FileBlocks::blockHeader(request.name, request.offset, data) + data);
        else
            emit send(FileBlocks::refusal(request.name, reason));
        return true;
    }

    const auto answer = [&](const QString &value) { return protocol.format(Protocol::Answer, m.key, value); };
    const auto refuse = [&](const QString &reason) { return protocol.format(Protocol::Refusal, m.key, reason); };
    const int delay = store.delayMs();
    switch (m.kind) {
    case Protocol::Query:
        if (const std::optional<QString> value = rec.query(m.key)) {
            reply(answer(*value), delay);
            return true;
        }
        return false;
    case Protocol::Set: {
        if (m.key == QLatin1String("rcv.reset")) {
            reply(answer(m.value), delay, true);
            return true;
        }
        if (m.key == QLatin1String("log.remove") || m.key == QLatin1String("log.slotOff")) {
            // Both calls give an empty text on success; other text is the reason sent back.
            const QString reason = m.key == QLatin1String("log.remove") ? rec.remove(m.value) : rec.turnOff(m.value);
            reply(reason.isEmpty() ? answer(m.value) : refuse(reason), delay);
            return true;
        }
        // There are three outcomes: no value means the key is not the recorder's, an empty text
        // means it was set, and other text is the refusal. After a success the value is read back
        // with query(), which must therefore know each key that set() accepts.
        const std::optional<QString> refused = rec.set(m.key, m.value);
        if (!refused)
            return false;
        reply(refused->isEmpty() ? answer(*rec.query(m.key)) : refuse(*refused), delay);
        return true;
    }
    case Protocol::List: {
        const std::optional<QList<QStringList>> rows = rec.list(m.key);
        if (!rows)
            return false;
        QByteArray out;
        // An empty list still gets its End line, with a count of 0.
        for (const QStringList &row : *rows)
            out += protocol.format(Protocol::Row, m.key, row.join(protocol.separators().left(1)));
        reply(out + protocol.format(Protocol::End, m.key, QString::number(rows->size())), delay);
        return true;
    }
    default:
        return false;
    }
}

} // namespace javad
} // namespace models
