/*
 * Builds file requests and reads file messages through one shared Protocol, loaded from the
 * `javad` resource on first use and kept from then on.
 */
#include <models/families/javad/FileBlocks.h>

namespace models::javad::FileBlocks {

namespace {
const Protocol &javad()
{
    static const Protocol protocol = Protocol::fromResource(QStringLiteral("javad"));
    return protocol;
}
} // namespace

quint32 crc32(const char *data, qsizetype size, quint32 crc)
{
    return FileReader::crc32(data, size, crc);
}

QByteArray request(const QString &name, qint64 offset, qint64 length)
{
    return javad().formatFile({Protocol::FileRead, name, offset, length});
}

Message parse(const QString &line)
{
    const Protocol::FileMessage m = javad().parseFile(line);
    // Indexed by m.kind, so the order must follow the protocol's own kinds, not the order of
    // Message::Kind, where None comes first.
    constexpr Message::Kind kinds[] = {Message::Request, Message::Block, Message::Refusal, Message::None};
    return {kinds[m.kind], m.name, m.offset, m.count, m.crc, m.reason};
}

} // namespace models::javad::FileBlocks
