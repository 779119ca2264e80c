#include <models/families/sino/Ports.h>
#include <models/families/sino/Commands.h>
#include <models/engine/Family.h>
#include <models/core/Node.h>

namespace models {

SinoPortChoice::SinoPortChoice(const QJsonObject &json, QObject *parent, const QString &context) : Node(this, parent)
{
    fill(json, context);
}

SinoPorts::SinoPorts(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : DeviceList(json, parent),
      family(family),
      rx(new SinoPortChoice(json.value(QStringLiteral("rxMode")).toObject(), this, context)),
      tx(new SinoPortChoice(json.value(QStringLiteral("txMode")).toObject(), this, context)),
      rsp(new SinoPortChoice(json.value(QStringLiteral("response")).toObject(), this, context)),
      turnedOff(json.value(QStringLiteral("turnedOff")).toString()),
      expanded(json.value(QStringLiteral("expanded")).toBool()),
      single(json.value(QStringLiteral("singleSelection")).toBool())
{
    for (const QObject *column : {rx, tx, rsp})
        if (valuesOf(column).isEmpty())
            qFatal("the Sino ports need the choices rxMode, txMode and response");
}

QObject *SinoPorts::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new SinoPorts(json, parent, context, Family::of(parent));
}

void SinoPorts::setExpanded(bool on)
{
    if (on == expanded)
        return;
    expanded = on;
    emit expandedChanged();
}

void SinoPorts::setSingleSelection(bool on)
{
    if (on == single)
        return;
    single = on;
    emit singleSelectionChanged();
}

QStringList SinoPorts::valuesOf(const QObject *column)
{
    return static_cast<const Node *>(column)->value(QStringLiteral("values")).toStringList();
}

void SinoPorts::choose(int row, QObject *column, const QString &suffix, int index)
{
    const QString port = value(row, QStringLiteral("name")).toString();
    const QStringList values = valuesOf(column);
    // The port's name becomes part of the command's key, which the command
    // sends only as one word.
    if (port.isEmpty() || index < 0 || index >= values.size())
        return;
    // The receiver's list tells what came of it.
    const auto reread = [this] { sino::read(family, key()); };
    sino::command(family, this, QStringLiteral("port.%1.%2").arg(port, suffix), values.at(index),
                  Device::reply(family, {.done = [reread](const QString &) { reread(); },
                                         .refused = [reread](const QString &) { reread(); },
                                         .refusedText = tr("The receiver did not change the port: %1"),
                                         .silentText = tr("The receiver did not answer the change of the port.")}));
}

void SinoPorts::setRxMode(int row, int index)
{
    choose(row, rx, QStringLiteral("rx"), index);
    if (!single || index < 0 || index >= valuesOf(rx).size())
        return;
    // One choice for both directions, where the transmit side has that mode.
    const int txIndex = int(valuesOf(tx).indexOf(valuesOf(rx).at(index)));
    if (txIndex >= 0)
        choose(row, tx, QStringLiteral("tx"), txIndex);
}

void SinoPorts::setTxMode(int row, int index)
{
    choose(row, tx, QStringLiteral("tx"), index);
    if (!single || index < 0 || index >= valuesOf(tx).size())
        return;
    const int rxIndex = int(valuesOf(rx).indexOf(valuesOf(tx).at(index)));
    if (rxIndex >= 0)
        choose(row, rx, QStringLiteral("rx"), rxIndex);
}

void SinoPorts::setResponse(int row, int index)
{
    choose(row, rsp, QStringLiteral("rsp"), index);
}

bool SinoPorts::portTurnedOn(int row) const
{
    if (row < 0 || row >= count())
        return false;
    return value(row, QStringLiteral("response")).toString() != turnedOff;
}

} // namespace models
