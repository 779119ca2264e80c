#pragma once

#include <models/simulation/device/DeviceStore.h>

namespace models::velmar {

// What the simulated Velmar receiver does with the settings that change more
// than their own value: the output-message table (switching messages and
// ports off, ordering messages, the corrections over Bluetooth), Bluetooth
// that cannot be switched off while it carries those corrections, and the
// position it reports for a reference station.
namespace SimulatedReceiver {
std::optional<QByteArray> answer(DeviceStore &store, const Protocol::Message &set);
}

} // namespace models::velmar
