/*
 * A device list whose rows can be turned off through an action created from the list's own
 * `commands` data.
 */
#include <models/families/javad/RecordList.h>
#include <models/engine/Action.h>

namespace models::javad {

// createAll() has to run before named() looks for `turnOff`; the comma operator fixes that order.
RecordList::RecordList(const QJsonObject &json, QObject *parent, const QString &context)
    : DeviceList(json, parent),
      turnOffCommand((Action::createAll(json.value(QStringLiteral("commands")).toObject(), this, context),
                      Action::named(this, QStringLiteral("turnOff"))))
{
}

QObject *RecordList::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new RecordList(json, parent, context);
}

void RecordList::turnOff(int row)
{
    // A row without a slot sends nothing.
    if (const QString slot = value(row, QStringLiteral("slot")).toString(); !slot.isEmpty())
        turnOffCommand->process(slot);
}

} // namespace models::javad
