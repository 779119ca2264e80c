#include <models/core/KeptNode.h>
#include <models/core/Store.h>

namespace models {

KeptNode::KeptNode(const QJsonObject &json, QObject *parent, const QString &context) : Node(this, parent)
{
    fillKept(json, context);
}

QObject *KeptNode::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new KeptNode(json, parent, context);
}

void KeptNode::fillKept(const QJsonObject &json, const QString &context)
{
    fill(json, context);
    store = json.value(QStringLiteral("@store")).toString();
    if (store.isEmpty())
        return;
    for (const QString &key : keys()) {
        if (value(key).typeId() != QMetaType::Bool)
            continue;
        const QVariant kept = Store::value(store + u'/' + key);
        if (kept.isValid())
            insert(key, kept.toString() == QLatin1String("true") || kept.toBool());
    }
}

QVariant KeptNode::updateValue(const QString &key, const QVariant &input)
{
    if (value(key).typeId() != QMetaType::Bool)
        return input;
    // Whatever the interface writes into a switch is a switch again: a string
    // or a number from a binding must not turn the member into another type.
    const bool on = input.typeId() == QMetaType::QString ? input.toString() == QLatin1String("true")
                                                         : input.toBool();
    if (!store.isEmpty())
        Store::setValue(store + u'/' + key, on);
    return on;
}

} // namespace models
