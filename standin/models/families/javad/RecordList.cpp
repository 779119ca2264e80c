#include <models/families/javad/RecordList.h>
#include <models/core/Action.h>

namespace models::javad {

RecordList::RecordList(const QJsonObject &json, QObject *parent, const QString &context)
    : DeviceList(json, parent),
      off(new Action(json.value(QStringLiteral("turnOff")).toObject(), this, context))
{
}

QObject *RecordList::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new RecordList(json, parent, context);
}

void RecordList::turnOff(int row)
{
    const QString slot = value(row, QStringLiteral("slot")).toString();
    if (!slot.isEmpty())
        off->process(slot);
}

} // namespace models::javad
