/*
 * Sends the modem its escape sequence and has the family hold its requests for the guard time.
 * Both come from the data, with "+++" and 1000 ms as defaults.
 */
#include <models/families/velmarModem/ModemTerminal.h>
#include <models/engine/Family.h>

namespace models::velmarModem {

ModemTerminal::ModemTerminal(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : Node(this, parent), family(family), escape(json.value(QStringLiteral("@escape")).toString(QStringLiteral("+++")).toUtf8()),
      guardMs(json.value(QStringLiteral("@guardMs")).toInt(1000))
{
    fill(json, context);
}

QObject *ModemTerminal::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new ModemTerminal(json, parent, context, Family::of(parent));
}

void ModemTerminal::toCommandMode()
{
    // Without a live family the call does nothing and reports no error.
    if (!family || !family->isLive())
        return;
    family->writeThenHold(escape, guardMs);
}

} // namespace models::velmarModem
