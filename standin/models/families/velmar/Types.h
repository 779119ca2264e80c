#pragma once

namespace models::velmar {

// The Velmar receivers' own model types.
void registerTypes();

} // namespace models::velmar
