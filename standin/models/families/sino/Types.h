#pragma once

namespace models::sino {

// The Sino receivers' own model types.
void registerTypes();

} // namespace models::sino
