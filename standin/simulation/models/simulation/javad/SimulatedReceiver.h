#pragma once

#include <models/simulation/device/DeviceStore.h>

namespace models::javad {

// What the simulated Javad receiver makes up as it is asked: its data-link
// table. A link to a reference station comes up a few seconds after the table
// is first asked for, while the receiver's fix uses corrections (differential
// or RTK); its counters then grow with time, in the same row.
namespace SimulatedReceiver {
std::optional<QList<QStringList>> list(DeviceStore &store, const QString &key);
// How long after the first request the link comes up.
constexpr int linkDelayMs = 3000;
}

} // namespace models::javad
