/*
 * Passes the models' commands, reads and errors on to the family and its device, and turns a
 * missing family into false or no action, so callers need not test for one.
 */
#include <models/families/sino/Commands.h>
#include <models/engine/Family.h>

namespace models::sino {

bool command(Family *family, QObject *from, const QString &key, const QString &value, Device::Reply reply)
{
    return family && family->device()->command(key, value, from, std::move(reply));
}

bool command(Family *family, QObject *from, const QString &key, const QStringList &parts, Device::Reply reply)
{
    // A missing family and parts that cannot be joined both end as an empty optional, so the line
    // below sends nothing in either case.
    const std::optional<QString> value = family ? family->wire().join(parts) : std::nullopt;
    return value && command(family, from, key, *value, std::move(reply));
}

void read(Family *family, const QString &key)
{
    // The answer has no listener here, unlike in ask.
    if (family && family->isLive())
        family->device()->read(key);
}

bool ask(Family *family, QObject *from, const QString &key, Device::Reply reply)
{
    return family && family->device()->ask(key, from, std::move(reply));
}

void error(Family *family, const QString &text)
{
    if (family)
        family->error(text);
}

} // namespace models::sino
