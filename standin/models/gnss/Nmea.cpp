#include <models/gnss/Nmea.h>

namespace models::gnss::Nmea {

namespace {

// Longer than any sentence a receiver sends; bounds the work on a long line.
constexpr qsizetype maxSentence = 160;

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

bool isAddress(QStringView address)
{
    if (address.size() != 5)
        return false;
    for (QChar c : address)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

} // namespace

QList<Sentence> sentences(QStringView line)
{
    QList<Sentence> out;
    qsizetype at = 0;
    while ((at = line.indexOf(u'$', at)) >= 0) {
        // The body runs to the '*'; another '$' first means this one was noise.
        quint8 sum = 0;
        qsizetype end = at + 1;
        bool printable = true;
        for (; end < line.size() && end - at <= maxSentence; ++end) {
            const QChar c = line.at(end);
            if (c == u'*' || c == u'$')
                break;
            if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
                printable = false;
                break;
            }
            sum ^= quint8(c.unicode());
        }
        const bool starred = printable && end < line.size() && line.at(end) == u'*';
        if (!starred || end + 2 >= line.size()) {
            // No checksum here: go on from the next character, or from the '$'
            // that stopped the scan.
            at = (end < line.size() && line.at(end) == u'$') ? end : at + 1;
            continue;
        }
        const int high = hexValue(line.at(end + 1));
        const int low = hexValue(line.at(end + 2));
        if (high < 0 || low < 0 || quint8(high * 16 + low) != sum) {
            at += 1;
            continue;
        }
        const QStringView body = line.mid(at + 1, end - at - 1);
        at = end + 3;
        const QList<QStringView> parts = body.split(u',');
        const QStringView address = parts.first();
        if (!isAddress(address) || address.startsWith(u'P'))
            continue;
        Sentence s;
        s.talker = address.left(2).toString();
        s.type = address.mid(2).toString();
        s.fields.reserve(parts.size() - 1);
        for (qsizetype i = 1; i < parts.size(); ++i)
            s.fields.append(parts.at(i).trimmed().toString());
        out.append(std::move(s));
    }
    return out;
}

} // namespace models::gnss::Nmea
