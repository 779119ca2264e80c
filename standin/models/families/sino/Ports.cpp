/*
 * Turns a choice made for a row of the ports table into a command for that port. The setters for
 * receive, transmit and response all go through choose(), which looks up the port's name and the
 * chosen value. No row is written here: a done or refused answer asks for the list again, and the
 * rows follow what the receiver reports. With single selection on, a receive or transmit choice is
 * also sent for the other direction.
 */
#include <models/families/sino/Ports.h>
#include <models/families/sino/Commands.h>
#include <models/engine/Family.h>
#include <models/core/Node.h>

namespace models::sino {

PortChoice::PortChoice(const QJsonObject &json, QObject *parent, const QString &context) : Node(this, parent)
{
    fill(json, context);
}

Ports::Ports(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : DeviceList(json, parent),
      family(family),
      rx(new PortChoice(json.value(QStringLiteral("rxMode")).toObject(), this, context)),
      tx(new PortChoice(json.value(QStringLiteral("txMode")).toObject(), this, context)),
      rsp(new PortChoice(json.value(QStringLiteral("response")).toObject(), this, context)),
      turnedOff(json.value(QStringLiteral("turnedOff")).toString()),
      expanded(json.value(QStringLiteral("expanded")).toBool()),
      single(json.value(QStringLiteral("singleSelection")).toBool())
{
    // Without values no index would pass the check in choose(), so incomplete JSON ends the
    // program at construction.
    for (const QObject *column : {rx, tx, rsp})
        if (valuesOf(column).isEmpty())
            qFatal("the Sino ports need the choices rxMode, txMode and response");
}

QObject *Ports::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new Ports(json, parent, context, Family::of(parent));
}

void Ports::setExpanded(bool on)
{
    if (on == expanded)
        return;
    expanded = on;
    emit expandedChanged();
}

void Ports::setSingleSelection(bool on)
{
    if (on == single)
        return;
    single = on;
    emit singleSelectionChanged();
}

QStringList Ports::valuesOf(const QObject *column)
{
    // The cast is unchecked: pass rx, tx or rsp, which are PortChoice nodes held as QObject
    // pointers.
    return static_cast<const Node *>(column)->value(QStringLiteral("values")).toStringList();
}

void Ports::choose(int row, QObject *column, const QString &suffix, int index)
{
    const QString port = value(row, QStringLiteral("name")).toString();
    const QStringList values = valuesOf(column);
    // The port's name becomes part of the command's key, which the command
    // sends only as one word.
    if (port.isEmpty() || index < 0 || index >= values.size())
        return;
    // The receiver's list tells what came of it.
    const auto reread = [this] { sino::read(family, key()); };
    // For port P and suffix rx the key is port.P.rx, and the value is the text at `index`, not the
    // number. Silence is told on the status line without a reread.
    sino::command(family, this, QStringLiteral("port.%1.%2").arg(port, suffix), values.at(index),
                  Device::reply(family, {.done = [reread](const QString &) { reread(); },
                                         .refused = [reread](const QString &) { reread(); },
                                         .refusedText = tr("The receiver did not change the port: %1"),
                                         .silentText = tr("The receiver did not answer the change of the port.")}));
}

void Ports::setRxMode(int row, int index)
{
    choose(row, rx, QStringLiteral("rx"), index);
    // choose() does not tell whether it accepted the index, so it is checked again before at()
    // uses it.
    if (!single || index < 0 || index >= valuesOf(rx).size())
        return;
    // One choice for both directions, where the transmit side has that mode.
    const int txIndex = int(valuesOf(tx).indexOf(valuesOf(rx).at(index)));
    // The columns are matched by text because positions may differ: with rx {A, B, C} and tx {C,
    // A}, index 2 becomes 0. Without a match the transmit side is left alone.
    if (txIndex >= 0)
        choose(row, tx, QStringLiteral("tx"), txIndex);
}

void Ports::setTxMode(int row, int index)
{
    choose(row, tx, QStringLiteral("tx"), index);
    if (!single || index < 0 || index >= valuesOf(tx).size())
        return;
    const int rxIndex = int(valuesOf(rx).indexOf(valuesOf(tx).at(index)));
    // This calls choose() and not setRxMode(), which would send the transmit mode a second time.
    if (rxIndex >= 0)
        choose(row, rx, QStringLiteral("rx"), rxIndex);
}

void Ports::setResponse(int row, int index)
{
    choose(row, rsp, QStringLiteral("rsp"), index);
}

bool Ports::portTurnedOn(int row) const
{
    if (row < 0 || row >= count())
        return false;
    // Any response other than the configured text counts as turned on, an empty one included.
    return value(row, QStringLiteral("response")).toString() != turnedOff;
}

} // namespace models::sino
