#pragma once

#include <models/engine/Device.h>

#include <QObject>

namespace models {
class Family;
}

namespace models::sino {

// Commands of the Sino receiver that are no parameter of the tree (turn a
// message on or off, set a port's mode, fix the base position), sent through
// `family`, which a model is given when it is made; `reply` hears how each
// ended while `from` lives. Nothing is sent while no Sino receiver is
// connected (or the model has no family); false then.
bool command(Family *family, QObject *from, const QString &key, const QString &value, Device::Reply reply);
// A value of several parts, joined as the protocol joins them; false, and
// nothing sent, when a part would not reach the receiver as that one part.
bool command(Family *family, QObject *from, const QString &key, const QStringList &parts, Device::Reply reply);
void read(Family *family, const QString &key);
// A read whose answer `reply` hears (false, and nothing asked, while a request
// of the key is on its way already).
bool ask(Family *family, QObject *from, const QString &key, Device::Reply reply);

// The status line, red.
void error(Family *family, const QString &text);

} // namespace models::sino
