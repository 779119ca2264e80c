#pragma once

#include <QString>

namespace models {

// Loopback TCP servers that the program runs itself (the simulated devices'
// servers and the caster beside a simulated receiver) listen on whatever free
// port the system gives. With a fixed clock (Clock.h) a page shows a number
// of the server's own choosing instead, the same at every run, and a
// connection to that number on this machine reaches the server.
namespace Loopback {

// The number to show for a server listening on `port`: `wanted` with a fixed
// clock (a later server that wants it takes it over), else `port` itself.
quint16 show(quint16 port, quint16 wanted);
// The port a connection to `host`:`port` goes to.
quint16 reach(const QString &host, quint16 port);

} // namespace Loopback

} // namespace models
