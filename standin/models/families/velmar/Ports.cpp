/*
 * Switches off one listed message or a whole port through two parameters built from the JSON
 * members `turnOffMsg` and `turnOffPort`. Both orders look at the `switched` flag of the rows
 * first, so nothing is written without it.
 */
#include <models/families/velmar/Ports.h>
#include <models/core/Param.h>

namespace models::velmar {

Ports::Ports(const QJsonObject &json, QObject *parent, const QString &context)
    : DeviceList(json, parent),
      offMessage(command(json, QStringLiteral("turnOffMsg"), context)),
      offPort(command(json, QStringLiteral("turnOffPort"), context))
{
}

QObject *Ports::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Ports(json, parent, context);
}

Param *Ports::command(const QJsonObject &json, const QString &member, const QString &context)
{
    // A missing member gives an empty object, so the parameter is still created and neither
    // pointer is ever null.
    QJsonObject data = json.value(member).toObject();
    data.insert(QStringLiteral("@type"), QStringLiteral("param"));
    return new Param(data, this, context);
}

void Ports::turnOffMsg(int row)
{
    if (row < 0 || row >= count() || !DeviceList::isTrue(value(row, QStringLiteral("switched"))))
        return;
    offMessage->write(value(row, QStringLiteral("id")));
}

void Ports::turnOffPort(const QString &port)
{
    if (switched(port))
        offPort->write(port);
}

bool Ports::switched(const QString &port) const
{
    // One matching row that may be switched off is enough for the whole port.
    for (int row = 0; row < count(); ++row)
        if (value(row, QStringLiteral("port")).toString() == port && DeviceList::isTrue(value(row, QStringLiteral("switched"))))
            return true;
    return false;
}

} // namespace models::velmar
