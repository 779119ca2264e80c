/*
 * Applies a line protocol's separator rules to keys and values on their way out and takes received
 * text apart by the same rules. Models get their copy through of(), which climbs the parents to
 * the nearest owner of rules; join() relies on carries() for each part.
 */
#include <models/core/Wire.h>

#include <QRegularExpression>

namespace models {

Wire::Wire(const QJsonObject &json)
    : splitting(json.value(QStringLiteral("separators")).toString(QStringLiteral(","))),
      joining(json.value(QStringLiteral("valueSeparators")).toString(QStringLiteral(";")))
{
}

bool Wire::carries(const QString &text, Part part) const
{
    // The form needs at least one character, so an empty key is refused, while an empty value
    // passes below.
    if (part == Key) {
        static const QRegularExpression word(QRegularExpression::anchoredPattern(keyForm()));
        return word.match(text).hasMatch();
    }
    const QString refused = part == Value ? splitting : QString();
    return std::none_of(text.cbegin(), text.cend(), [&refused](QChar ch) {
        return ch.category() == QChar::Other_Control || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator
            || refused.contains(ch);
    });
}

QChar Wire::joiner(int level) const
{
    // A null character means there is no such level: join() then gives nothing and split() the
    // whole value.
    return level >= 0 && level < joining.size() ? joining.at(level) : QChar();
}

std::optional<QString> Wire::join(const QStringList &parts, int level) const
{
    const QChar between = joiner(level);
    if (between.isNull())
        return std::nullopt;
    // A part holds none of the joiners of its level and those outside it.
    const QString outer = joining.left(level + 1);
    // With joiners ";:", parts are joined at level 1 first: "55" and "37" give "55:37", which is
    // then allowed as one part at level 0, where ";" alone is barred.
    const auto holdsJoiner = [&outer](const QString &part) {
        return std::any_of(outer.cbegin(), outer.cend(), [&part](QChar ch) { return part.contains(ch); });
    };
    for (const QString &part : parts)
        if (!carries(part) || holdsJoiner(part))
            return std::nullopt;
    return parts.join(between);
}

QStringList Wire::split(const QString &value, int level, Qt::SplitBehavior behavior) const
{
    const QChar between = joiner(level);
    return between.isNull() ? QStringList{value} : value.split(between, behavior);
}

QStringList Wire::fields(const QString &row) const
{
    return splitting.isEmpty() ? QStringList{row} : row.split(splitting.at(0));
}

Wire Wire::of(const QObject *object)
{
    for (; object; object = object->parent())
        if (const auto *owner = qobject_cast<const WireOwner *>(object))
            return owner->wire();
    return Wire();
}

} // namespace models
