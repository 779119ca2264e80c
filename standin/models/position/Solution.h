#pragma once

#include <QColor>
#include <QString>

namespace models::position {

// The kinds of solution a GGA fix quality names, with the colour the position
// tools draw them in; the names are gnss::FixQuality's.
namespace Solution {

constexpr int first = 1;
constexpr int last = 8;

QString name(int quality);
QColor color(int quality);
// The quality drawn in `color`, or 0.
int fromColor(const QColor &color);

} // namespace Solution

} // namespace models::position
