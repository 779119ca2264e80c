#pragma once

#include <QByteArray>
#include <QString>

namespace models::velmar::FirmwareServer {

// The simulated firmware server's file `fileName`, `bytes` long: the same
// bytes for the same name, as a server would keep them.
QByteArray image(const QString &fileName, int bytes);

} // namespace models::velmar::FirmwareServer
