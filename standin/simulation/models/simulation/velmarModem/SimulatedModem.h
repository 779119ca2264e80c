#pragma once

#include <models/engine/Protocol.h>

#include <optional>

namespace models {
class DeviceStore;
}

namespace models::velmarModem {

// What the simulated modem does beyond keeping values: it takes a firmware
// upload block by block, asking once for every fifth block (from the fourth)
// again, checks the image's checksum, and acknowledges a restart.
struct SimulatedModem
{
    static std::optional<QByteArray> answer(DeviceStore &store, const Protocol::Message &set);
};

} // namespace models::velmarModem
