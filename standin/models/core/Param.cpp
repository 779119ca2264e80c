/*
 * Turns device parameters into members that views can read and write, translating between
 * interface values and the protocol's text. A write from a view goes through updateValue(), which
 * has toWire() check it, emits writeRequested() and keeps the value that the wire text stands for.
 * Values from the device arrive through setFromDevice() or keepDeviceValue() and are decoded by
 * fromWire(). The shown member and deviceValue are held apart so that restore() can undo a write,
 * and initial is what clear() goes back to.
 */
#include <models/core/Param.h>

#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <limits>

namespace models {

namespace {

Param::Kind kindFrom(const QString &text)
{
    if (text == QLatin1String("bool"))
        return Param::Kind::Bool;
    if (text == QLatin1String("int"))
        return Param::Kind::Int;
    if (text == QLatin1String("real"))
        return Param::Kind::Real;
    if (text == QLatin1String("choice"))
        return Param::Kind::Choice;
    // An unknown or absent kind becomes Text, which still has its length and character checks.
    return Param::Kind::Text;
}

} // namespace

Param::Param(const QJsonObject &json, QObject *parent, const QString &context)
    : Node(this, parent),
      deviceKey(json.value(QStringLiteral("key")).toString()),
      valueKind(kindFrom(json.value(QStringLiteral("kind")).toString())),
      minimum(json.value(QStringLiteral("min")).toDouble(-std::numeric_limits<double>::max())),
      maximum(json.value(QStringLiteral("max")).toDouble(std::numeric_limits<double>::max())),
      maxLength(json.value(QStringLiteral("maxLength")).toInt(64)),
      decimals(json.value(QStringLiteral("decimals")).toInt(-1)),
      wireRules(Wire::of(parent)),
      secret(json.value(QStringLiteral("secret")).toBool()),
      writeOnly(json.value(QStringLiteral("writeOnly")).toBool()),
      deferred(json.value(QStringLiteral("deferred")).toBool()),
      poll(json.value(QStringLiteral("poll")).toInt())
{
    // Settled first, because the default value and initial below are stored and looked up under
    // this name.
    valueKey = valueKind == Kind::Choice ? QStringLiteral("index") : QStringLiteral("value");
    for (const QJsonValue &code : json.value(QStringLiteral("codes")).toArray())
        codes.append(code.toVariant().toString());
    QJsonObject members = json;
    for (const QJsonValue &key : json.value(QStringLiteral("refresh")).toArray())
        refresh.append(key.toString());
    if (const QString form = json.value(QStringLiteral("pattern")).toString(); !form.isEmpty())
        pattern = QRegularExpression(QRegularExpression::anchoredPattern(form));
    // These keys configure the parameter itself; what is left of the data goes to fill() as the
    // node's content.
    for (const char *own : {"key", "kind", "min", "max", "maxLength", "decimals", "secret", "poll", "codes",
                            "errorText", "timeoutText", "acceptedText", "writeOnly", "refresh", "inline",
                            "pattern", "patternText", "deferred"})
        members.remove(QLatin1String(own));
    // A starting value where the data gives none: false for a bool, an empty text, or 0 for
    // numbers and for a choice's index.
    if (!members.contains(valueKey))
        members.insert(valueKey, valueKind == Kind::Bool ? QJsonValue(false)
                                 : valueKind == Kind::Text ? QJsonValue(QString())
                                                           : QJsonValue(0));
    fill(members, context);
    refusedText = Node::build(json.value(QStringLiteral("errorText")), this, context).toString();
    silentText = Node::build(json.value(QStringLiteral("timeoutText")), this, context).toString();
    confirmedText = Node::build(json.value(QStringLiteral("acceptedText")), this, context).toString();
    patternText = Node::build(json.value(QStringLiteral("patternText")), this, context).toString();
    // Taken after fill(), so that a value given by the data is the one clear() returns to.
    initial = value(valueKey);
    deviceValue = initial;
}

QObject *Param::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Param(json, parent, context);
}

QString Param::fieldName() const
{
    const QString name = value(QStringLiteral("name")).toString();
    return name.isEmpty() ? deviceKey : name;
}

std::optional<QString> Param::toWire(const QVariant &input, QString *reason) const
{
    const auto refuse = [reason](const QString &why) -> std::optional<QString> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const QLocale c = QLocale::c();
    switch (valueKind) {
    case Kind::Bool:
        if (input.typeId() == QMetaType::Bool)
            return input.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        // A bool written as text counts in these four exact forms; "True" or "on" is refused.
        if (const QString text = input.toString(); text == QLatin1String("true") || text == QLatin1String("1"))
            return QStringLiteral("1");
        else if (text == QLatin1String("false") || text == QLatin1String("0"))
            return QStringLiteral("0");
        return refuse(tr("it is neither on nor off"));
    case Kind::Int:
    case Kind::Real: {
        bool ok = false;
        double number = 0;
        if (input.typeId() == QMetaType::QString) {
            const QString text = input.toString();
            // Number parsing in QLocale tolerates surrounding spaces, so " 5" has to be turned
            // away before it.
            if (text != text.trimmed())
                return refuse(tr("it is not a number"));
            number = valueKind == Kind::Int ? double(c.toLongLong(text, &ok)) : c.toDouble(text, &ok);
        } else if (input.canConvert<double>() && input.isValid()) {
            number = input.toDouble(&ok);
            // For an Int, a double of 3.0 passes as a whole number, while 3.5 is refused rather
            // than rounded.
            if (ok && valueKind == Kind::Int && number != std::trunc(number))
                ok = false;
        }
        // The finite check has to come before the range: NaN compares false with both limits and
        // would pass as within them.
        if (!ok || !std::isfinite(number))
            return refuse(valueKind == Kind::Int ? tr("it is not a whole number") : tr("it is not a number"));
        if (number < minimum || number > maximum)
            return refuse(tr("it must be between %1 and %2").arg(c.toString(minimum), c.toString(maximum)));
        if (valueKind == Kind::Int)
            return QString::number(qint64(number));
        // With decimals 2, 1.5 goes out as "1.50"; without decimals, up to 15 significant digits
        // are sent, so 0.1 stays "0.1".
        return decimals >= 0 ? QString::number(number, 'f', decimals) : QString::number(number, 'g', 15);
    }
    case Kind::Text: {
        const QString text = input.toString();
        if (text.size() > maxLength)
            return refuse(tr("it is longer than %1 characters").arg(maxLength));
        if (!wireRules.carries(text))
            return refuse(tr("it holds characters the device cannot take"));
        // An empty pattern sets no form. Otherwise the anchored pattern must cover the whole text,
        // so [0-9]+ refuses "12a".
        if (pattern.isValid() && !pattern.pattern().isEmpty() && !pattern.match(text).hasMatch())
            return refuse(patternText.isEmpty() ? tr("it is not in a form the device takes") : patternText);
        return text;
    }
    case Kind::Choice: {
        bool ok = false;
        const int index = input.toInt(&ok);
        // The valid range comes from the entries the view offers, not from codes, which may be
        // shorter.
        const int count = int(value(QStringLiteral("values")).toList().size());
        if (!ok || index < 0 || index >= count)
            return refuse(tr("there is no such choice"));
        // With codes {"NONE", "RTK"}, index 1 is sent as "RTK" and index 2, having no code, as
        // "2".
        return index < codes.size() ? codes.at(index) : QString::number(index);
    }
    }
    return std::nullopt;
}

// Lenient where toWire() is strict: number text that does not parse becomes 0, and a bool is true
// for "1" alone.
QVariant Param::fromWire(const QString &wire) const
{
    switch (valueKind) {
    case Kind::Bool:
        return wire == QLatin1String("1");
    case Kind::Int:
        return wire.toLongLong();
    case Kind::Real:
        return QLocale::c().toDouble(wire);
    case Kind::Choice: {
        // The reverse of the choice in toWire(): a known code gives its position, other text is
        // read as the index itself.
        const qsizetype at = codes.indexOf(wire);
        return at >= 0 ? int(at) : wire.toInt();
    }
    case Kind::Text:
        break;
    }
    return wire;
}

// The property map calls this for writes from QML and stores what it returns. insert() bypasses
// it, which is why showing a device value sends nothing back.
QVariant Param::updateValue(const QString &key, const QVariant &input)
{
    if (key != valueKey)
        return input;
    QString reason;
    const std::optional<QString> wire = toWire(input, &reason);
    if (!wire) {
        emit refused(tr("\"%1\" was not sent: %2.").arg(fieldName(), reason));
        // The view still shows what was typed: it is told the kept value again.
        QTimer::singleShot(0, this, &Param::renotify);
        // The map stores this only after the method has returned, so the renotify queued above
        // finds it settled.
        return value(valueKey);
    }
    emit writeRequested(*wire);
    // The view gets what was really sent: with decimals 2, a typed 1.239 is shown as 1.24.
    return valueKind == Kind::Text ? QVariant(*wire) : fromWire(*wire);
}

void Param::write(const QVariant &input)
{
    show(updateValue(valueKey, input));
}

void Param::selected(int index)
{
    Q_UNUSED(index) // the write of `index` has sent it already
}

void Param::setFromDevice(const QString &wire)
{
    // A secret's wire text is ignored; the value the operator set becomes the one restore() falls
    // back on.
    deviceValue = secret ? value(valueKey) : fromWire(wire);
    if (value(valueKey) != deviceValue)
        show(deviceValue);
    emit received();
}

void Param::keepDeviceValue(const QString &wire)
{
    if (!secret)
        deviceValue = fromWire(wire);
}

void Param::restore()
{
    // Inserting alone may change nothing and so notify nobody; renotify() makes sure the views
    // hear of it.
    insert(valueKey, deviceValue);
    renotify();
}

void Param::clear()
{
    deviceValue = initial;
    show(initial);
}

void Param::show(const QVariant &shown)
{
    insert(valueKey, shown);
    emit changed();
}

QVariant Param::passingValue(const QVariant &kept)
{
    return kept.typeId() == QMetaType::Bool ? QVariant(!kept.toBool()) : QVariant();
}

void Param::renotify()
{
    const QVariant kept = value(valueKey);
    // Two real changes reach the views, ending on the kept value: a kept true goes to false and
    // back to true.
    insert(valueKey, passingValue(kept));
    insert(valueKey, kept);
    emit changed();
}

} // namespace models
