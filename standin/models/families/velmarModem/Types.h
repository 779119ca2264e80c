#pragma once

namespace models::velmarModem {

// The modem's own model types and its simulated device's behaviour.
void registerTypes();

} // namespace models::velmarModem
