#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace models {

class Link;

// Serial ports that no system lists, offered by a part of the program that
// registers them as its library loads (the simulation): the port list shows
// them after the system's, and opening one makes the link its provider builds.
// A program built without such a part knows the system's ports alone.
namespace PortRegistry {

struct Port
{
    QString name;
    QString manufacturer;
    QString serialNumber;
    QString systemLocation;
    QString description;
};

struct Provider
{
    // The ports, their texts in the current language.
    std::function<QList<Port>()> ports;
    // The link to the port of that name, or null when the port is not one of
    // these (called in the I/O thread).
    std::function<Link *(const QString &name)> link;
};

void add(Provider provider);
QList<Port> ports();
bool provides(const QString &name);
// The link a provider builds for the port of that name, or null.
Link *createLink(const QString &name);

} // namespace PortRegistry

} // namespace models
