#include <models/families/javad/FileBlocks.h>

#include <QStringList>

#include <array>

namespace models::javad::FileBlocks {

namespace {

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

bool number(const QString &text, qint64 *out)
{
    bool ok = false;
    *out = text.toLongLong(&ok);
    return ok && *out >= 0 && text == text.trimmed() && !text.startsWith(u'+');
}

} // namespace

quint32 crc32(const char *data, qsizetype size, quint32 crc)
{
    crc = ~crc;
    for (qsizetype i = 0; i < size; ++i)
        crc = crcTable[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

QByteArray request(const QString &name, qint64 offset, qint64 length)
{
    return (requestTag + name + u',' + QString::number(offset) + u',' + QString::number(length)).toUtf8() + "\r\n";
}

Message parse(const QString &line)
{
    Message m;
    if (line.startsWith(refusalTag)) {
        const QString rest = line.mid(refusalTag.size());
        const qsizetype comma = rest.lastIndexOf(u',');
        if (comma < 0)
            return m;
        m.kind = Message::Refusal;
        m.name = rest.left(comma);
        m.reason = rest.mid(comma + 1);
        return m;
    }
    const bool isBlock = line.startsWith(blockTag);
    if (!isBlock && !line.startsWith(requestTag))
        return m;
    // The numbers are the last fields: a name keeps whatever else it holds.
    QStringList fields = line.mid(blockTag.size()).split(u',');
    const int numbers = isBlock ? 3 : 2;
    if (fields.size() < numbers + 1)
        return m;
    const QStringList tail = fields.mid(fields.size() - numbers);
    fields.resize(fields.size() - numbers);
    if (!number(tail[0], &m.offset) || !number(tail[1], &m.count))
        return m;
    if (isBlock) {
        bool ok = false;
        m.crc = tail[2].toUInt(&ok, 16);
        if (!ok)
            return m;
    }
    m.name = fields.join(u',');
    m.kind = isBlock ? Message::Block : Message::Request;
    return m;
}

} // namespace models::javad::FileBlocks
