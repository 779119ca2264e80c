#pragma once

namespace models {

// Makes the model types known to the data ("@type"), once, before any tree is built.
void registerModelTypes();

} // namespace models
