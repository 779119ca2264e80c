#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace models::velmar {

// Where the firmware loader fetches a firmware file from: a server that a part
// of the program registers as its library loads (the simulation's). A program
// built without one has the operator's own files alone.
namespace FirmwareSource {

// The file `fileName` as the server holds it, `bytes` long.
using Fetch = std::function<QByteArray(const QString &fileName, int bytes)>;

void set(Fetch fetch);
// The server's file, or nothing when no server is registered.
std::optional<QByteArray> fetch(const QString &fileName, int bytes);

} // namespace FirmwareSource

} // namespace models::velmar
