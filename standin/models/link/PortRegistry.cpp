/*
 * Keeps the list of port providers behind one mutex and asks them afresh at each query, in the
 * order they were added.
 */
#include <models/link/PortRegistry.h>

#include <QMutex>

namespace models::PortRegistry {

namespace {

// Filled while libraries load, read from the interface and the I/O thread.
struct Registry
{
    QMutex mutex;
    QList<Provider> providers;
};

Registry &registry()
{
    // Built on first use, so add() works from a static initialiser whatever the order in which
    // libraries load.
    static Registry instance;
    return instance;
}

QList<Provider> providers()
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    // Returns a copy: the providers' functions then run without the lock and may use the registry
    // themselves.
    return r.providers;
}

} // namespace

void add(Provider provider)
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    r.providers.append(std::move(provider));
}

QList<Port> ports()
{
    QList<Port> all;
    for (const Provider &p : providers())
        all += p.ports();
    return all;
}

bool provides(const QString &name)
{
    const QList<Port> all = ports();
    return std::any_of(all.cbegin(), all.cend(), [&name](const Port &p) { return p.name == name; });
}

Link *createLink(const QString &name)
{
    for (const Provider &p : providers())
        if (Link *link = p.link(name))
            return link;
    return nullptr;
}

} // namespace models::PortRegistry
