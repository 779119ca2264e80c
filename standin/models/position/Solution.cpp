#include <models/position/Solution.h>

#include <QCoreApplication>

namespace models::position::Solution {

namespace {

struct Kind
{
    const char *name;
    QRgb color;
};

// Kept apart on white and for the common colour-vision deficiencies: the
// usual qualities (autonomous, float, fixed) differ in lightness too.
constexpr Kind kinds[] = {
    {QT_TRANSLATE_NOOP("models::position::Solution", "Autonomous"), 0xffd62728},
    {QT_TRANSLATE_NOOP("models::position::Solution", "DGNSS"), 0xffff7f0e},
    {QT_TRANSLATE_NOOP("models::position::Solution", "PPS"), 0xff9467bd},
    {QT_TRANSLATE_NOOP("models::position::Solution", "RTK fixed"), 0xff2ca02c},
    {QT_TRANSLATE_NOOP("models::position::Solution", "RTK float"), 0xff1f77b4},
    {QT_TRANSLATE_NOOP("models::position::Solution", "Dead reckoning"), 0xff7f7f7f},
    {QT_TRANSLATE_NOOP("models::position::Solution", "Manual"), 0xff17becf},
    {QT_TRANSLATE_NOOP("models::position::Solution", "Simulation"), 0xff8c564b},
};

} // namespace

QString name(int quality)
{
    if (quality < first || quality > last)
        return {};
    return QCoreApplication::translate("models::position::Solution", kinds[quality - first].name);
}

QColor color(int quality)
{
    if (quality < first || quality > last)
        return {};
    return QColor::fromRgba(kinds[quality - first].color);
}

int fromColor(const QColor &color)
{
    for (int q = first; q <= last; ++q)
        if (kinds[q - first].color == color.rgba())
            return q;
    return 0;
}

} // namespace models::position::Solution
