/*
 * Turns JSON templates into both directions of a text protocol. The constructor compiles each
 * template into a literal prefix and an anchored regular expression; format() and formatFile()
 * fill in the same template, while parse() and parseFile() try the patterns in enum order and
 * return the first match. A kind without a template stays empty and is skipped in both directions.
 * Formatting and parsing only read what the constructor built, so they may be called in any order.
 */
#include <models/engine/Protocol.h>

#include <QFile>
#include <QJsonDocument>

namespace models {

namespace {

// Indexed by Kind, so the order must follow the enum; each entry is the JSON key of that kind's
// template.
constexpr const char *kindNames[] = {"query", "set", "answer", "refusal", "list", "row", "end"};
const QRegularExpression placeholder(QStringLiteral("\\{(key|value|reason|fields|count)\\}"));
constexpr const char *fileKindNames[] = {"fileRead", "fileBlock", "fileRefusal"};
const QRegularExpression filePlaceholder(QStringLiteral("\\{(name|offset|length|count|crc|reason)\\}"));

// How a file message's placeholder reads: a name or a reason runs as far as
// the fields after it let it, so a name keeps whatever else it holds.
QString fieldForm(QStringView field)
{
    if (field == u"crc")
        return QStringLiteral("([0-9A-Fa-f]+)");
    if (field == u"name" || field == u"reason")
        return QStringLiteral("(.*)");
    // Digits only: a signed offset or count does not match, and the line is then not this message.
    return QStringLiteral("(\\d+)");
}

} // namespace

Protocol::Protocol(const QJsonObject &json) : form(json)
{
    timeout = json.value(QStringLiteral("timeoutMs")).toInt(2000);
    // A negative pause counts as none.
    gap = std::max(0, json.value(QStringLiteral("commandGapMs")).toInt(100));
    // Only ever cleared from here on: by a line template without {key}, or by a pattern that does
    // not compile. A missing template leaves it as it is.
    valid = true;
    for (int kind = 0; kind < KindCount; ++kind) {
        const QString text = json.value(QLatin1String(kindNames[kind])).toString();
        templates[kind] = text;
        if (text.isEmpty())
            continue;
        // The literal parts match as they stand; a key is one word, the rest
        // of the line is the value.
        QString pattern = QStringLiteral("^");
        qsizetype at = 0;
        // `group` numbers the placeholders from 1, as the pattern's captures are numbered; -1
        // means that none of that sort was seen.
        int keyIndex = -1, otherIndex = -1, group = 0;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
            at = m.capturedEnd();
            ++group;
            if (m.captured(1) == QLatin1String("key")) {
                pattern += u'(' + Wire::keyForm() + u')';
                keyIndex = group;
            } else {
                // A count must be digits; the other fields are greedy and give back only what the
                // literal text after them needs to match.
                pattern += m.captured(1) == QLatin1String("count") ? QStringLiteral("(\\d+)") : QStringLiteral("(.*)");
                otherIndex = group;
            }
        }
        pattern += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
        const QRegularExpressionMatch first = placeholder.match(text);
        prefixes[kind] = first.hasMatch() ? text.left(first.capturedStart()) : text;
        patterns[kind].setPattern(pattern);
        // Tells parse() which capture is the key. For "{value}={key}" the key is 2 and the other
        // 1, so this is false; a template with a key alone has otherIndex -1 and counts as key
        // first.
        keyFirst[kind] = otherIndex < 0 || keyIndex < otherIndex;
        if (keyIndex < 0 || !patterns[kind].isValid())
            valid = false;
    }
    for (int kind = 0; kind < FileKindCount; ++kind) {
        const QString text = json.value(QLatin1String(fileKindNames[kind])).toString();
        files[kind] = text;
        if (text.isEmpty())
            continue;
        QString pattern = QStringLiteral("^");
        qsizetype at = 0;
        for (auto it = filePlaceholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(text.mid(at, m.capturedStart() - at)) + fieldForm(m.capturedView(1));
            // Kept in step with the captures: entry i of this list belongs to capture i + 1, which
            // is how parseFile() knows what each one holds.
            fileFields[kind].append(m.captured(1));
            at = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
        const QRegularExpressionMatch first = filePlaceholder.match(text);
        filePrefixes[kind] = first.hasMatch() ? text.left(first.capturedStart()) : text;
        filePatterns[kind].setPattern(pattern);
        if (!filePatterns[kind].isValid())
            valid = false;
    }
}

QByteArray Protocol::formatFile(const FileMessage &message) const
{
    // The kind is checked first because FileKindCount would index past the end of `files`.
    if (!message.isValid() || files[message.kind].isEmpty())
        return {};
    const QString &text = files[message.kind];
    // One pass, so a name that looks like a placeholder stays text.
    QString out;
    qsizetype at = 0;
    for (auto it = filePlaceholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QStringView field = m.capturedView(1);
        // {length} and {count} share the last branch, as both are held in `count`. The checksum
        // goes out in hexadecimal without a prefix, so 255 becomes "ff", the form parseFile()
        // reads back.
        out += field == u"name"     ? message.name
             : field == u"reason"   ? message.reason
             : field == u"offset"   ? QString::number(message.offset)
             : field == u"crc"      ? QString::number(message.crc, 16)
                                    : QString::number(message.count);
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out.toUtf8() + end;
}

Protocol::FileMessage Protocol::parseFile(const QString &line) const
{
    for (int kind = 0; kind < FileKindCount; ++kind) {
        if (files[kind].isEmpty() || !line.startsWith(filePrefixes[kind]))
            continue;
        const QRegularExpressionMatch m = filePatterns[kind].match(line);
        if (!m.hasMatch())
            continue;
        FileMessage message;
        bool ok = true;
        for (int i = 0; i < fileFields[kind].size() && ok; ++i) {
            const QString &field = fileFields[kind].at(i);
            const QString value = m.captured(i + 1);
            if (field == QLatin1String("name"))
                message.name = value;
            else if (field == QLatin1String("reason"))
                message.reason = value;
            else if (field == QLatin1String("crc"))
                message.crc = value.toUInt(&ok, 16);
            else if (field == QLatin1String("offset"))
                message.offset = value.toLongLong(&ok);
            else
                message.count = value.toLongLong(&ok);
        }
        // The pattern admits digits of any length, so a number can still overflow its type: a crc
        // of "100000000" does not fit 32 bits. The whole line is then no file message, and later
        // kinds are not tried.
        if (!ok)
            return {};
        message.kind = FileKind(kind);
        return message;
    }
    return {};
}

Protocol Protocol::fromResource(const QString &family)
{
    QFile file(QStringLiteral(":/models/data/%1/protocol.json").arg(family));
    // A family without this resource gets a default Protocol, whose isValid() is false.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Protocol(QJsonDocument::fromJson(file.readAll()).object());
}

QByteArray Protocol::format(Kind kind, const QString &key, const QString &value) const
{
    // `kind` must be a real kind, not KindCount, since it indexes the templates directly.
    QString text = templates[kind];
    if (text.isEmpty())
        return {};
    // One pass, so a value that looks like a placeholder stays text.
    QString out;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        out += m.captured(1) == QLatin1String("key") ? key : value;
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out.toUtf8() + end;
}

Protocol::Message Protocol::parse(const QString &line) const
{
    // Where two templates could take the same line, the kind that stands earlier in the enum gets
    // it.
    for (int kind = 0; kind < KindCount; ++kind) {
        // Most lines a device sends are not the protocol's (NMEA, replies to
        // the operator): the literal start turns them away cheaply.
        if (templates[kind].isEmpty() || !line.startsWith(prefixes[kind]))
            continue;
        const QRegularExpressionMatch m = patterns[kind].match(line);
        if (!m.hasMatch())
            continue;
        Message message;
        message.kind = Kind(kind);
        // With the template "{value}={key}", the line "5=rate" captures "5" and "rate"; keyFirst
        // is false, so the key is taken from capture 2 and the value from capture 1. A template
        // with a key alone has one capture, and the value stays empty.
        const bool twoParts = m.lastCapturedIndex() >= 2;
        message.key = m.captured(keyFirst[kind] ? 1 : (twoParts ? 2 : 1));
        if (twoParts)
            message.value = m.captured(keyFirst[kind] ? 2 : 1);
        return message;
    }
    return {};
}

} // namespace models
