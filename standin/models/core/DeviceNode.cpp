/*
 * Makes the parameters found in a section's data usable as plain members of the node. build walks
 * the data once, remembers each Param by its member name and relays its signals under that name.
 * From then on a write passes through updateValue to the parameter, and a change of an inline
 * parameter comes back through mirror.
 */
#include <models/core/DeviceNode.h>
#include <models/core/Param.h>

namespace models {

DeviceNode::DeviceNode(const QJsonObject &json, QObject *parent, const QString &context)
    : Node(this, parent)
{
    build(json, context);
}

QObject *DeviceNode::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new DeviceNode(json, parent, context);
}

void DeviceNode::build(const QJsonObject &json, const QString &context)
{
    fill(json, context);
    // fill has to run first: value(it.key()) looks up the objects it made, and members that are no
    // Param are skipped.
    for (auto it = json.begin(); it != json.end(); ++it) {
        auto *param = qobject_cast<Param *>(value(it.key()).value<QObject *>());
        if (!param)
            continue;
        const QString member = it.key();
        params.insert(member, param);
        connect(param, &Param::accepted, this, [this, member] { emit accepted(member); });
        connect(param, &Param::error, this, [this, member] { emit refused(member); });
        connect(param, &Param::timeout, this, [this, member] { emit silent(member); });
        if (it.value().toObject().value(QStringLiteral("inline")).toBool()) {
            inlined.insert(member);
            insert(member, param->value(param->member()));
            connect(param, &Param::changed, this, [this, member] { mirror(member); });
        }
    }
}

Param *DeviceNode::param(const QString &member) const
{
    return params.value(member);
}

void DeviceNode::mirror(const QString &member)
{
    if (member == writing)
        return; // the write returns the value itself
    const Param *param = params.value(member);
    const QVariant shown = param->value(param->member());
    // The same value again is news too: a view showing a refused edit puts
    // the kept value back when it is told it.
    if (value(member) == shown)
        insert(member, Param::passingValue(shown));
    insert(member, shown);
}

QVariant DeviceNode::updateValue(const QString &key, const QVariant &input)
{
    if (!inlined.contains(key))
        return input;
    Param *param = params.value(key);
    // While this holds the key, mirror ignores changes of the member. The result is read back from
    // the parameter, so it is what the parameter holds, not the raw input.
    writing = key;
    param->write(input);
    writing.clear();
    return param->value(param->member());
}

} // namespace models
