#pragma once

namespace models::velmarModem {

// The modem's own model types.
void registerTypes();

} // namespace models::velmarModem
