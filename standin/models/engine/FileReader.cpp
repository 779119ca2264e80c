/*
 * Fetches blocks of a device's file and gathers their data from the link. read() queues a request
 * with the device, take() recognises the header and has the family treat the following bytes as
 * raw, and takeData() collects them until the announced count is reached. Ending the block then
 * runs the callback made in read(), which passes the gathered block on. One block is gathered at a
 * time, however many are asked for.
 */
#include <models/engine/FileReader.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>

#include <array>

namespace models {

namespace {

// The engine's key of the blocks asked for: no word of the line protocol.
const QString blocks = QStringLiteral("#file blocks");

// Each entry is its index put through eight shift steps of the reflected CRC-32 polynomial. Index
// 128 shifts down to 1 in seven steps, and the eighth gives 0xEDB88320.
constexpr auto crcTable = [] {
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}();

} // namespace

quint32 FileReader::crc32(const char *data, qsizetype size, quint32 crc)
{
    // Inverting on entry and exit lets an earlier result be passed as `crc` to continue over
    // further data; empty data returns it unchanged.
    crc = ~crc;
    for (qsizetype i = 0; i < size; ++i)
        crc = crcTable[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// An oversized block has empty data, whose CRC is 0, so a header with CRC 0 would match without
// the first test.
bool FileReader::Block::intact() const { return !oversized && crc32(data.constData(), data.size()) == crc; }

FileReader::FileReader(Device *device, Family *family) : device(device), family(family) {}

bool FileReader::read(const QString &name, qint64 offset, qint64 length, QObject *context, Reply reply)
{
    const Protocol &protocol = device->protocol();
    if (!protocol.carriesFiles() || !protocol.wire().carries(name, Wire::LineRest))
        return false;
    const QByteArray request = protocol.formatFile({Protocol::FileRead, name, offset, length});
    return device->requestBlock(blocks, request, context, [this, reply = std::move(reply)](Device::Outcome outcome, const QString &reason) {
        // A block cut short is given up with its request.
        inBlock = false;
        // Taken out before the reply runs, so the reply may ask for another block without
        // disturbing this one.
        const Block block = std::exchange(arriving, Block());
        reply(outcome, outcome == Device::Done ? block : Block(), reason);
    });
}

bool FileReader::take(const QString &line)
{
    const Protocol::FileMessage m = device->protocol().parseFile(line);
    if (m.kind == Protocol::FileRefusal) {
        device->endBlock(blocks, Device::Refused, m.reason);
        return true;
    }
    if (m.kind != Protocol::FileBlock)
        return false;
    device->progress(blocks);
    // A count of 1048576 is still accepted; 1048577 is oversized.
    arriving = {m.name, m.offset, m.crc, {}, m.count > maxBlock};
    // A header announcing more than any block holds is damaged: its data
    // cannot be told from what follows, so it is not waited for.
    if (arriving.oversized) {
        // Ends as Done, so the caller has to look at intact() or `oversized` as well as the
        // outcome.
        device->endBlock(blocks, Device::Done);
        return true;
    }
    inBlock = true;
    expected = m.count;
    arriving.data.reserve(m.count);
    family->expectRaw(m.count);
    // No bytes will follow an empty block, so it is completed here.
    if (m.count == 0)
        takeData({});
    return true;
}

void FileReader::takeData(const QByteArray &bytes)
{
    if (!inBlock)
        return;
    device->progress(blocks);
    arriving.data.append(bytes);
    // Data may come in pieces: of 10 expected bytes, 4 keep the block open and the next 6 end it.
    if (arriving.data.size() < expected)
        return;
    inBlock = false;
    device->endBlock(blocks, Device::Done);
}

void FileReader::stop()
{
    inBlock = false;
    arriving = {};
}

} // namespace models
