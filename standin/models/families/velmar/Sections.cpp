/*
 * Writes the sections' orders through named parameters and turns the receiver's answers into
 * signals of their own. Rover, Antenna and Corrections only pass on what DeviceNode reports, while
 * Messages first joins port, period and chosen names into one text. Battery gives no order: it
 * derives `valid` and `error` from its status reading and does so again on a new status or
 * language.
 */
#include <models/families/velmar/Sections.h>
#include <models/core/MessageSet.h>
#include <models/core/Param.h>
#include <models/engine/Family.h>
#include <models/core/LanguageWatch.h>

#include <QCoreApplication>
#include <QMetaProperty>

namespace models::velmar {

Rover::Rover(const QJsonObject &json, QObject *parent, const QString &context) : DeviceNode(this, json, parent, context)
{
    connect(this, &DeviceNode::accepted, this, &Rover::validSet);
    connect(this, &DeviceNode::refused, this, &Rover::errorSet);
    connect(this, &DeviceNode::silent, this, &Rover::errorTimeout);
}

QObject *Rover::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Rover(json, parent, context);
}

void Rover::choose(int mode)
{
    if (Param *p = param(QStringLiteral("mode")))
        p->write(mode);
}

Antenna::Antenna(const QJsonObject &json, QObject *parent, const QString &context)
    : DeviceNode(this, json, parent, context)
{
    // Only refusal and silence are passed on; an accepted write has no signal in this section.
    connect(this, &DeviceNode::refused, this, &Antenna::errorSet);
    connect(this, &DeviceNode::silent, this, &Antenna::errorTimeout);
}

QObject *Antenna::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Antenna(json, parent, context);
}

Corrections::Corrections(const QJsonObject &json, QObject *parent, const QString &context)
    : DeviceNode(this, json, parent, context)
{
    connect(this, &DeviceNode::accepted, this, &Corrections::valid);
    connect(this, &DeviceNode::refused, this, &Corrections::error);
    connect(this, &DeviceNode::silent, this, &Corrections::timeout);
}

QObject *Corrections::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Corrections(json, parent, context);
}

void Corrections::sendRtcm3ToBt2()
{
    if (Param *p = param(QStringLiteral("rtcm3ToBt2")))
        p->write(true);
}

Messages::Messages(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : DeviceNode(this, json, parent, context), family(family), form(Wire::of(parent))
{
}

QObject *Messages::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Messages(json, parent, context, Family::of(parent));
}

void Messages::send()
{
    // Gives the text at the child's `index` in its `values`: with values A and B and index 1 it is
    // B. A missing child or an index outside the list gives an empty string instead of a failed
    // access.
    const auto choice = [this](const char *member) {
        const Node *choice = child(QLatin1String(member));
        if (!choice)
            return QString();
        const QStringList values = choice->value(QStringLiteral("values")).toStringList();
        return values.value(choice->value(QStringLiteral("index")).toInt());
    };
    const auto *names = qobject_cast<MessageSet *>(value(QStringLiteral("names")).value<QObject *>());
    Param *out = param(QStringLiteral("out"));
    if (!names || !out)
        return;
    const QStringList chosen = names->selectedItems();
    if (chosen.isEmpty()) {
        if (family)
            family->error(tr("Choose the messages to send first"));
        return;
    }
    // "port;period;name name ...": the receiver's order for one port.
    const std::optional<QString> list = form.join(chosen, 1);
    // The names are joined first at level 1, then that text is joined with port and period at the
    // outer level: names A and B, port P and period 1 give "P;1;A B". If either join yields
    // nothing, no order is written.
    const std::optional<QString> order =
        list ? form.join(QStringList{choice("port"), choice("period"), *list}) : std::nullopt;
    if (order)
        out->write(*order);
}

Battery::Battery(const QJsonObject &json, QObject *parent, const QString &context)
    : Node(this, parent), explanations(json.value(QStringLiteral("@explanations")).toObject()), context(context)
{
    fill(json, context);
    // `status` is not declared in this class, so its notify signal is looked up by name at run
    // time, after fill() has taken in the data. judge() is found by its signature too, so it must
    // stay a slot without parameters under that name.
    const QMetaObject *meta = metaObject();
    const QMetaProperty status = meta->property(meta->indexOfProperty("status"));
    connect(this, status.notifySignal(), this, meta->method(meta->indexOfSlot("judge()")));
    // The explanation is translated inside judge(), so a new language has to run it again.
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &Battery::judge);
    // The connections only react to later changes; this call sets the first verdict.
    judge();
}

QObject *Battery::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Battery(json, parent, context);
}

void Battery::judge()
{
    const QString status = value(QStringLiteral("status")).toString();
    const bool ok = status == QLatin1String("ok");
    QString explanation;
    if (!ok) {
        const QString known = explanations.value(status).toString();
        // A leading "tr:" marks text to be translated in this section's context, and mid(3) cuts
        // the mark off. Other text is shown as it stands, and a code without an explanation is
        // shown itself: if only `hot` is explained, `cold` gives "cold".
        explanation = known.startsWith(QLatin1String("tr:"))
                          ? QCoreApplication::translate(context.toUtf8().constData(), known.mid(3).toUtf8().constData())
                          : known.isEmpty() ? status : known;
    }
    // `error` goes in first, so whoever reacts to a change of `valid` already finds the
    // explanation that belongs to it.
    insert(QStringLiteral("error"), explanation);
    insert(QStringLiteral("valid"), ok);
}

} // namespace models::velmar
