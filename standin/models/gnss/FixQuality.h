#pragma once

#include <QString>

// The kinds of solution that the fix quality of a GGA sentence names, worded
// alike on every page that shows one.
namespace models::gnss::FixQuality {

constexpr int none = 0;
constexpr int first = 1;
constexpr int last = 8;

// The name in the interface's language, from "No fix" (0) to "Simulation" (8);
// empty for any other number.
QString name(int quality);

} // namespace models::gnss::FixQuality
