/*
 * Builds the terminal's nodes from JSON: its switches, output size, line end and recent commands.
 * A value written from the interface passes through `updateValue`, whose result is what the node
 * keeps; returning `value(key)` therefore refuses the write. `EndLine` and `Recent` fill
 * themselves from the JSON first and then lay the values kept in `Store` over it, so the data acts
 * as the default. `Recent` reorders its list in `add` and saves it from there.
 */
#include <models/terminal/Terminal.h>
#include <models/core/Store.h>
#include <models/core/Root.h>

#include <QJsonArray>
#include <QSignalBlocker>

#include <cmath>

namespace models {

namespace {

bool isHex(QChar c)
{
    // Just ASCII digits and the letters a to f in either case pass, so the base-16 conversion in
    // `unescape` cannot fail.
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Without "@store" this is empty, and `EndLine` and `Recent` then neither read nor write `Store`.
QString storeOf(const QJsonObject &json)
{
    return json.value(QStringLiteral("@store")).toString();
}

} // namespace

// --- Terminal -----------------------------------------------------------------

Terminal::Terminal(const QJsonObject &json, QObject *parent, const QString &context) : KeptNode(this, parent)
{
    fillKept(json, context);
}

QObject *Terminal::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Terminal(json, parent, context);
}

// --- TerminalConfig -------------------------------------------------------------

TerminalConfig::TerminalConfig(const QJsonObject &json, QObject *parent, const QString &context)
    : KeptNode(this, parent)
{
    fillKept(json, context);
}

QObject *TerminalConfig::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new TerminalConfig(json, parent, context);
}

QVariant TerminalConfig::updateValue(const QString &key, const QVariant &input)
{
    if (key == QLatin1String("bufferSize")) {
        // The output area trims to this many characters: a size it cannot use
        // would switch trimming off and let the text grow without bound.
        bool ok = false;
        // Read as a double so that a fraction is noticed rather than rounded away: "1000" gives
        // 1000, while 10.5, -1 and "abc" leave the present size. The upper limit keeps the
        // conversion to int in range.
        const double size = input.toDouble(&ok);
        if (!ok || !std::isfinite(size) || size < 0 || size > 1e9 || size != std::floor(size))
            return value(key);
        return int(size);
    }
    return KeptNode::updateValue(key, input);
}

// --- EndLine --------------------------------------------------------------------

EndLine::EndLine(const QJsonObject &json, QObject *parent, const QString &context)
    : Node(this, parent), store(storeOf(json))
{
    for (const QJsonValue &sign : json.value(QStringLiteral("signs")).toArray())
        signs.append(sign.toString());
    // By default the custom entry follows the data's signs: with three signs, 0 to 2 pick a sign
    // and 3 is the custom text.
    customIndex = json.value(QStringLiteral("customIndex")).toInt(int(signs.size()));
    fill(json, context);
    if (!contains(QStringLiteral("customSign")))
        insert(QStringLiteral("customSign"), QString());
    // This has to come after `fill`, because `count()` reads the `values` it puts in. A missing
    // index reads as -1 and fails the range check, as does one beyond a list that has become
    // shorter, and the data's own index then stands.
    if (!store.isEmpty()) {
        const int kept = Store::value(store + QStringLiteral("/index"), -1).toInt();
        if (kept >= 0 && kept < count())
            insert(QStringLiteral("index"), kept);
        const QVariant custom = Store::value(store + QStringLiteral("/customSign"));
        if (custom.isValid())
            insert(QStringLiteral("customSign"), custom.toString());
    }
    // Called last, so that the flag matches the restored index rather than the one from the data.
    showCustom(value(QStringLiteral("index")).toInt());
}

QObject *EndLine::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new EndLine(json, parent, context);
}

int EndLine::count() const
{
    return int(value(QStringLiteral("values")).toList().size());
}

void EndLine::showCustom(int index)
{
    const bool custom = index == customIndex;
    if (!contains(QStringLiteral("isCustomSign")) || value(QStringLiteral("isCustomSign")).toBool() != custom)
        insert(QStringLiteral("isCustomSign"), custom);
}

QVariant EndLine::updateValue(const QString &key, const QVariant &input)
{
    if (key == QLatin1String("index")) {
        bool ok = false;
        const int index = input.toInt(&ok);
        if (!ok || index < 0 || index >= count())
            return value(key);
        if (!store.isEmpty())
            Store::setValue(store + QStringLiteral("/index"), index);
        // The new index is passed along because the node still holds the old one until this method
        // has returned.
        showCustom(index);
        return index;
    }
    if (key == QLatin1String("customSign")) {
        const QString text = input.toString();
        if (!store.isEmpty())
            Store::setValue(store + QStringLiteral("/customSign"), text);
        return text;
    }
    return input;
}

QString EndLine::fullString(const QString &cmd, bool forceCRLF) const
{
    if (forceCRLF)
        return cmd + QStringLiteral("\r\n");
    const int index = value(QStringLiteral("index")).toInt();
    if (index == customIndex)
        return cmd + unescape(value(QStringLiteral("customSign")).toString());
    // An index with no sign of its own yields an empty string, so the command then goes out with
    // no line end.
    return cmd + signs.value(index);
}

QString EndLine::unescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // An ordinary character is copied, and so is a backslash that ends the text, since nothing
        // follows for it to escape.
        if (c != u'\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar e = text.at(i + 1);
        if (e == u'r') {
            out += u'\r';
        } else if (e == u'n') {
            out += u'\n';
        } else if (e == u't') {
            out += u'\t';
        } else if (e == u'\\') {
            out += u'\\';
        } else if (e == u'x' && i + 3 < text.size() && isHex(text.at(i + 2)) && isHex(text.at(i + 3))) {
            // For a typed \x41 the digits sit at i + 2 and i + 3 and give 65, the letter A; adding
            // 3 here and 1 in the loop steps over all four characters.
            out += QChar(text.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
            continue;
        } else {
            // Only the backslash is copied here; the character after it is handled in the next
            // round, so \q stays \q.
            out += c; // not an escape: the backslash stands as typed
            continue;
        }
        // Steps over the escape's second character. An escaped backslash is thus used up as a
        // pair, and a typed \\n gives a backslash and the letter n, not a line feed.
        ++i;
    }
    return out;
}

// --- Recent ---------------------------------------------------------------------

Recent::Recent(const QJsonObject &json, QObject *parent, const QString &context, Root *root)
    : Node(this, parent), root(root), store(storeOf(json)), maxCount(json.value(QStringLiteral("@maxCount")).toInt(100))
{
    fill(json, context);
    if (!contains(QStringLiteral("values")))
        insert(QStringLiteral("values"), QStringList());
    if (!contains(QStringLiteral("index")))
        insert(QStringLiteral("index"), 0);
    if (!store.isEmpty()) {
        const QVariant kept = Store::value(store);
        if (kept.isValid()) {
            // `previous` and `next` find their place by text, so a duplicate would throw them back
            // to its first copy. Removing duplicates keeps the newest one, and the cut to
            // `maxCount` drops the oldest entries.
            QStringList list = kept.toStringList();
            list.removeAll(QString());
            list.removeDuplicates();
            insert(QStringLiteral("values"), list.mid(0, maxCount));
        }
    }
}

QObject *Recent::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Recent(json, parent, context, Root::of(parent));
}

QStringList Recent::commands() const
{
    return value(QStringLiteral("values")).toStringList();
}

QString Recent::selected() const
{
    return selected(value(QStringLiteral("index")).toInt());
}

QString Recent::selected(int row) const
{
    // A row out of range, negative ones included, gives an empty string.
    return commands().value(row);
}

QString Recent::previous(const QString &text) const
{
    const QStringList list = commands();
    if (list.isEmpty())
        return text;
    const qsizetype at = list.indexOf(text);
    if (at < 0)
        return list.first();
    // Up moves towards the end of the list: with c, b, a (newest first), "c" gives "b", and "a"
    // stays "a".
    return list.at(std::min(at + 1, list.size() - 1));
}

QString Recent::next(const QString &text) const
{
    const QStringList list = commands();
    // An empty list gives -1 here too, so the text comes back unchanged.
    const qsizetype at = list.indexOf(text);
    if (at < 0)
        return text;
    return at == 0 ? QString() : list.at(at - 1);
}

void Recent::add(const QString &cmd)
{
    if (cmd.trimmed().isEmpty())
        return;
    QStringList list = commands();
    // Sending the newest command again changes neither the list nor the store. Otherwise the older
    // copy goes before the new one is put in front, which keeps entries unique; the text is
    // compared untrimmed, so "a" and "a " are two entries.
    if (list.isEmpty() || list.first() != cmd) {
        list.removeAll(cmd);
        list.prepend(cmd);
        if (list.size() > maxCount)
            list.resize(maxCount);
        insert(QStringLiteral("values"), list);
        save();
    }
    // The command sent is the newest now, and the pick goes with it. Quietly:
    // a command line answers `indexChanged` as a pick and would send it again.
    const QSignalBlocker quiet(this);
    // The blocker covers only this insert: it is made after `values` has been changed, so that
    // change is not silenced, and it ends with the function.
    insert(QStringLiteral("index"), 0);
}

QVariant Recent::updateValue(const QString &key, const QVariant &input)
{
    if (key == QLatin1String("index")) {
        bool ok = false;
        const int index = input.toInt(&ok);
        if (!ok || index < 0 || index >= commands().size())
            return value(key);
        return index;
    }
    if (key == QLatin1String("values"))
        return value(key); // the list changes only by add()
    return input;
}

void Recent::save() const
{
    if (store.isEmpty())
        return;
    // Commands that name a secret are left out of the stored copy only; they stay in `values`
    // until the run ends.
    QStringList kept;
    for (const QString &cmd : commands())
        if (!namesSecret(cmd))
            kept.append(cmd);
    Store::setValue(store, kept);
}

bool Recent::namesSecret(const QString &cmd) const
{
    return root && root->namesSecret(cmd);
}

} // namespace models
