#include <models/position/Solution.h>

#include <models/gnss/FixQuality.h>

namespace models::position::Solution {

namespace {

// Kept apart on white and for the common colour-vision deficiencies: the
// usual qualities (single, float, fixed) differ in lightness too.
constexpr QRgb colors[] = {
    0xffd62728, // single
    0xffff7f0e, // DGNSS
    0xff9467bd, // PPS
    0xff2ca02c, // RTK fixed
    0xff1f77b4, // RTK float
    0xff7f7f7f, // dead reckoning
    0xff17becf, // manual
    0xff8c564b, // simulation
};

} // namespace

QString name(int quality)
{
    if (quality < first || quality > last)
        return {};
    return gnss::FixQuality::name(quality);
}

QColor color(int quality)
{
    if (quality < first || quality > last)
        return {};
    return QColor::fromRgba(colors[quality - first]);
}

int fromColor(const QColor &color)
{
    for (int q = first; q <= last; ++q)
        if (colors[q - first] == color.rgba())
            return q;
    return 0;
}

} // namespace models::position::Solution
