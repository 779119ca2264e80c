/*
 * Compiles a family's JSON protocol description into a template, a literal prefix and an anchored
 * pattern for each message kind, then writes lines from the templates and reads them with the
 * patterns. The constructor does all the preparation; format and parse only use its results. A
 * kind the description leaves out stays empty: format returns no bytes for it and parse passes
 * over it.
 */
#include <models/families/Protocol.h>

#include <QFile>
#include <QJsonDocument>

namespace models {

namespace {

// Indexed by Kind, so the order must follow that enum. It is also the order in which parse tries
// the kinds: where two templates fit a line, the earlier one wins.
constexpr const char *kindNames[] = {"query", "set", "answer", "refusal", "list", "row", "end"};
const QRegularExpression placeholder(QStringLiteral("\\{(key|value|reason|fields|count)\\}"));

} // namespace

Protocol::Protocol(const QJsonObject &json) : form(json)
{
    timeout = json.value(QStringLiteral("timeoutMs")).toInt(2000);
    gap = std::max(0, json.value(QStringLiteral("commandGapMs")).toInt(100));
    valid = true;
    for (int kind = 0; kind < KindCount; ++kind) {
        const QString text = json.value(QLatin1String(kindNames[kind])).toString();
        templates[kind] = text;
        if (text.isEmpty())
            continue;
        // The literal parts match as they stand; a key is one word, the rest
        // of the line is the value.
        QString pattern = QStringLiteral("^");
        // For "set {key}={value}" the prefix becomes "set ", group 1 is the key, group 2 the
        // value, and keyFirst is true. Group numbers simply count placeholders, so the key form
        // must not capture anything itself.
        qsizetype at = 0;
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
                pattern += m.captured(1) == QLatin1String("count") ? QStringLiteral("(\\d+)") : QStringLiteral("(.*)");
                otherIndex = group;
            }
        }
        pattern += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
        const QRegularExpressionMatch first = placeholder.match(text);
        prefixes[kind] = first.hasMatch() ? text.left(first.capturedStart()) : text;
        patterns[kind].setPattern(pattern);
        // A template with the key alone counts as key first; "{count} {key}" gives keyIndex 2 and
        // otherIndex 1, hence false.
        keyFirst[kind] = otherIndex < 0 || keyIndex < otherIndex;
        if (keyIndex < 0 || !patterns[kind].isValid())
            valid = false;
    }
}

Protocol Protocol::fromResource(const QString &family)
{
    QFile file(QStringLiteral(":/models/data/%1/protocol.json").arg(family));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Protocol(QJsonDocument::fromJson(file.readAll()).object());
}

QByteArray Protocol::format(Kind kind, const QString &key, const QString &value) const
{
    QString text = templates[kind];
    if (text.isEmpty())
        return {};
    // One pass, so a value that looks like a placeholder stays text.
    QString out;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        // Every placeholder other than the key takes the value, whatever its name.
        out += m.captured(1) == QLatin1String("key") ? key : value;
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out.toUtf8() + end;
}

Protocol::Message Protocol::parse(const QString &line) const
{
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
        // An empty value still counts as captured, so a line that stops right after its separator
        // has two parts.
        const bool twoParts = m.lastCapturedIndex() >= 2;
        message.key = m.captured(keyFirst[kind] ? 1 : (twoParts ? 2 : 1));
        if (twoParts)
            message.value = m.captured(keyFirst[kind] ? 2 : 1);
        return message;
    }
    return {};
}

} // namespace models
