/*
 * Shows which messages a Sino receiver outputs and sends the changes an operator makes to them.
 * Turning messages on or off goes out as a command, and changeReply() supplies the reply for all
 * of these: a done or refused change asks for the table again, so the rows come from the receiver
 * and not from what was requested. The names on offer follow the chosen type and are built anew
 * from the catalogue when the type or the language changes. send() combines the selected names
 * with the four common choices, one command per name.
 */
#include <models/families/sino/Messages.h>
#include <models/families/sino/Commands.h>
#include <models/engine/Family.h>
#include <models/core/MessageSet.h>
#include <models/core/LanguageWatch.h>

namespace models::sino {

namespace {
const QString tableKey = QStringLiteral("msg.table");
const QString onKey = QStringLiteral("msg.on");
const QString offKey = QStringLiteral("msg.off");
} // namespace

QObject *OutputTable::create(const QJsonObject &json, QObject *parent, const QString &)
{
    return new OutputTable(json, parent, Family::of(parent));
}

void OutputTable::turnOffMessage(int row)
{
    const QString port = value(row, QStringLiteral("port")).toString();
    const QString name = value(row, QStringLiteral("name")).toString();
    if (port.isEmpty() || name.isEmpty())
        return;
    // Port and name go as two parts of one value, where turnOffAll() sends a single word under the
    // same key.
    sino::command(family, this, offKey, QStringList{port, name},
                  Messages::changeReply(family, [this] { keptOn(); }));
}

void OutputTable::turnOffAll()
{
    sino::command(family, this, offKey, QStringLiteral("ALL"), Messages::changeReply(family, [this] { keptOn(); }));
}

QObject *Messages::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    auto *messages = new Messages(parent, Family::of(parent));
    QJsonObject members = json;
    // take() removes the catalogue before fill() sees the members, so it stays raw JSON here and
    // does not become a member of the node.
    messages->catalogue = members.take(QStringLiteral("catalogue")).toArray();
    messages->trContext = context;
    messages->fill(members, context);
    if (Node *collection = messages->child(QStringLiteral("collection"))) {
        if (Node *type = collection->child(QStringLiteral("type")))
            connect(type, &QQmlPropertyMap::valueChanged, messages, [messages](const QString &key) {
                // QQmlPropertyMap reports a write from QML to any of its keys here, so the other
                // keys are passed over.
                if (key == QLatin1String("index"))
                    messages->offerNamesOfType();
            });
    }
    // The connection above reports later changes only, so the first offer is made directly.
    messages->offerNamesOfType();
    // The descriptions are texts of the catalogue, in the current language.
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, messages, &Messages::offerNamesOfType);

    return messages;
}

Device::Reply Messages::changeReply(Family *family, std::function<void()> keptOn)
{
    // The receiver's table tells what came of it.
    const auto reread = [family] { sino::read(family, tableKey); };
    // turnOn() passes no keptOn, and calling an empty std::function would throw, hence the test.
    const auto kept = [keptOn = std::move(keptOn)] {
        if (keptOn)
            keptOn();
    };
    // A refusal first has the views count again and then rereads the table; silence does the first
    // without the second. The function is static, so the handlers hold `family` and no Messages
    // object.
    return Device::reply(family, {.done = [reread](const QString &) { reread(); },
                                  .refused =
                                      [kept, reread](const QString &) {
                                          kept();
                                          reread();
                                      },
                                  .silent = kept,
                                  .refusedText = tr("The receiver did not change its messages: %1"),
                                  .silentText = tr("The receiver did not answer the change of its messages.")});
}

void Messages::turnOn(Family *family, QObject *from, const QStringList &message)
{
    // Profile::send() comes through here too, so its rows need the same order of parts: port,
    // name, trigger, period, offset.
    sino::command(family, from, onKey, message, changeReply(family));
}

void Messages::update()
{
    sino::read(family, tableKey);
}

QString Messages::choice(const QString &member) const
{
    const Node *collection = child(QStringLiteral("collection"));
    const Node *choice = collection ? collection->child(member) : nullptr;
    if (!choice)
        return {};
    const QStringList values = choice->value(QStringLiteral("values")).toStringList();
    // A missing `index` reads as 0, the first value. An index outside the list gives an empty
    // string, which send() takes as not chosen: with three values, both -1 and 3 do so.
    const int index = choice->value(QStringLiteral("index")).toInt();
    return index >= 0 && index < values.size() ? values.at(index) : QString();
}

// The message set offers the messages of the chosen type.
void Messages::offerNamesOfType()
{
    const Node *collection = child(QStringLiteral("collection"));
    auto *names = collection ? qobject_cast<MessageSet *>(collection->value(QStringLiteral("names")).value<QObject *>())
                             : nullptr;
    if (!names)
        return;
    const QString type = choice(QStringLiteral("type"));
    QList<MessageSet::Message> offered;
    for (const QJsonValue &entry : std::as_const(catalogue)) {
        const QJsonObject m = entry.toObject();
        if (m.value(QStringLiteral("type")).toString() != type)
            continue;
        // The texts are built again on each offer, with `names` as parent and the context kept by
        // create(); a text stored once would stay in the old language.
        const QVariant description = Node::build(m.value(QStringLiteral("description")), names, trContext);
        const QVariant group = Node::build(m.value(QStringLiteral("group")), names, trContext);
        offered.append({m.value(QStringLiteral("name")).toString(), description.toString(), group.toString()});
    }
    // The whole offer is replaced, with an empty one if no entry has the type.
    names->setMessages(offered);
}

void Messages::send()
{
    const Node *collection = child(QStringLiteral("collection"));
    auto *names = collection ? qobject_cast<MessageSet *>(collection->value(QStringLiteral("names")).value<QObject *>())
                             : nullptr;
    const QStringList fields = {choice(QStringLiteral("port")), choice(QStringLiteral("trigger")),
                                choice(QStringLiteral("period")), choice(QStringLiteral("offset"))};
    // One empty choice stops the request before the first command, so no part of the selection
    // goes out alone.
    if (!names || std::any_of(fields.begin(), fields.end(), [](const QString &f) { return f.isEmpty(); })) {
        sino::error(family, tr("Choose the port, trigger, period and offset first."));
        return;
    }
    // The name is put between port and trigger: fields {P, T, 1, 0} and name N give {P, N, T, 1,
    // 0}. An empty selection sends nothing.
    for (const QString &name : names->selectedItems())
        turnOn(family, this, {fields.at(0), name, fields.at(1), fields.at(2), fields.at(3)});
}

} // namespace models::sino
