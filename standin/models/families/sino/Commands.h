#pragma once

#include <models/families/Device.h>

#include <QObject>

namespace models::sino {

// Commands of the Sino receiver that are no parameter of the tree (turn a
// message on or off, set a port's mode, fix the base position), sent through
// the family that `from` belongs to; `reply` hears how each ended while `from`
// lives. Nothing is sent while no Sino receiver is connected; false then.
bool command(QObject *from, const QString &key, const QString &value, Device::Reply reply);
void read(const QObject *from, const QString &key);
// A read whose answer `reply` hears (false, and nothing asked, while a request
// of the key is on its way already).
bool ask(QObject *from, const QString &key, Device::Reply reply);

// The status line, red.
void error(const QObject *from, const QString &text);

} // namespace models::sino
