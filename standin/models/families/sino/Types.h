#pragma once

namespace models {

// The model types of the Sino family's tree ("sinoMeas", "sinoMessages", ...).
void registerSinoTypes();

} // namespace models
