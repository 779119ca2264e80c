/*
 * Reading only moves the offset `at` forward over one buffer; the bytes before it stay until
 * compact() or clear() drops them.
 */
#include <models/engine/Lines.h>

namespace models {

std::optional<QString> Lines::next()
{
    const qsizetype end = buffer.indexOf('\n', at);
    if (end < 0)
        return std::nullopt;
    QString line = QString::fromUtf8(buffer.constData() + at, end - at);
    at = end + 1;
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

QByteArray Lines::take(qsizetype count)
{
    const qsizetype n = std::clamp<qsizetype>(count, 0, buffer.size() - at);
    // Most data comes in pieces of its own: those pass without a copy.
    const QByteArray bytes = at == 0 && n == buffer.size() ? buffer : buffer.mid(at, n);
    at += n;
    return bytes;
}

void Lines::compact(bool bound)
{
    buffer.remove(0, at);
    at = 0;
    // The read part is already gone, so the limit counts unread bytes alone: of 5000, the first
    // 904 are dropped.
    if (bound && buffer.size() > maxLine)
        buffer = buffer.right(maxLine);
}

void Lines::clear()
{
    buffer.clear();
    at = 0;
}

} // namespace models
