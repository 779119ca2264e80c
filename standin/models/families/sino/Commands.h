#pragma once

#include <models/families/Protocol.h>

#include <QObject>

#include <functional>

namespace models::sino {

// Commands of the Sino receiver that are no parameter of the tree (turn a
// message on or off, set a port's mode, fix the base position), sent through
// the family that `from` belongs to. Nothing is sent while no Sino receiver is
// connected; false then.
bool command(const QObject *from, const QString &key, const QString &value);
void read(const QObject *from, const QString &key);

// Every answer and refusal the receiver sends, for as long as `owner` lives.
void onReply(QObject *owner, const std::function<void(const Protocol::Message &)> &handler);

// A request of `owner`'s that the receiver left unanswered.
void onSilence(QObject *owner, const std::function<void(const QString &key)> &handler);

// The status line, red.
void error(const QObject *from, const QString &text);

} // namespace models::sino
