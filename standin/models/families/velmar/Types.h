#pragma once

namespace models::velmar {

// The Velmar receivers' own model types, and how the simulated Velmar receiver
// answers what goes beyond storing a value.
void registerTypes();

} // namespace models::velmar
