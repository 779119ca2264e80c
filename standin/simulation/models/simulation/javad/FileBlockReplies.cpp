#include <models/simulation/javad/FileBlockReplies.h>

namespace models::javad::FileBlocks {

QByteArray blockHeader(const QString &name, qint64 offset, const QByteArray &data)
{
    return (blockTag + name + u',' + QString::number(offset) + u',' + QString::number(data.size()) + u','
            + QString::number(crc32(data.constData(), data.size()), 16))
               .toUtf8()
           + "\r\n";
}

QByteArray refusal(const QString &name, const QString &reason)
{
    return (refusalTag + name + u',' + reason).toUtf8() + "\r\n";
}

} // namespace models::javad::FileBlocks
