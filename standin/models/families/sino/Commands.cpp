#include <models/families/sino/Commands.h>
#include <models/families/Family.h>

namespace models::sino {

bool command(QObject *from, const QString &key, const QString &value, Device::Reply reply)
{
    Family *family = Family::of(from);
    return family && family->device()->command(key, value, from, std::move(reply));
}

void read(const QObject *from, const QString &key)
{
    if (Family *family = Family::of(from); family && family->isLive())
        family->device()->read(key);
}

bool ask(QObject *from, const QString &key, Device::Reply reply)
{
    Family *family = Family::of(from);
    return family && family->device()->ask(key, from, std::move(reply));
}

void error(const QObject *from, const QString &text)
{
    if (Family *family = Family::of(from))
        family->error(text);
}

} // namespace models::sino
