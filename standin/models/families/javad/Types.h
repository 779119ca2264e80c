#pragma once

namespace models::javad {

// The Javad receivers' own model types.
void registerTypes();

} // namespace models::javad
