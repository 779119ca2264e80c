/*
 * Formats the header and refusal lines of file transfers through one protocol description, loaded
 * on first use and then shared.
 */
#include <models/simulation/javad/FileBlockReplies.h>

namespace models::javad::FileBlocks {

namespace {
const Protocol &javad()
{
    static const Protocol protocol = Protocol::fromResource(QStringLiteral("javad"));
    return protocol;
}
} // namespace

QByteArray blockHeader(const QString &name, qint64 offset, const QByteArray &data)
{
    // Size and CRC are taken from this array, so the same bytes must follow the header.
    return javad().formatFile({Protocol::FileBlock, name, offset, data.size(), crc32(data.constData(), data.size())});
}

QByteArray refusal(const QString &name, const QString &reason)
{
    return javad().formatFile({Protocol::FileRefusal, name, 0, 0, 0, reason});
}

} // namespace models::javad::FileBlocks
