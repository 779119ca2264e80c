#include <models/families/sino/Commands.h>
#include <models/families/Device.h>
#include <models/families/Family.h>

namespace models::sino {

bool command(const QObject *from, const QString &key, const QString &value)
{
    Family *family = Family::of(from);
    if (!family || !family->isLive())
        return false;
    family->device()->set(key, value);
    return true;
}

void read(const QObject *from, const QString &key)
{
    if (Family *family = Family::of(from); family && family->isLive())
        family->device()->read(key);
}

void onReply(QObject *owner, const std::function<void(const Protocol::Message &)> &handler)
{
    Family *family = Family::of(owner);
    if (!family)
        return;
    QObject::connect(family, &Family::lineReceived, owner, [family, handler](const QString &line) {
        const Protocol::Message m = family->device()->protocol().parse(line);
        if (m.kind == Protocol::Answer || m.kind == Protocol::Refusal)
            handler(m);
    });
}

void onSilence(QObject *owner, const std::function<void(const QString &key)> &handler)
{
    if (Family *family = Family::of(owner))
        QObject::connect(family->device(), &Device::unanswered, owner, handler);
}

void error(const QObject *from, const QString &text)
{
    if (Family *family = Family::of(from))
        family->error(text);
}

} // namespace models::sino
