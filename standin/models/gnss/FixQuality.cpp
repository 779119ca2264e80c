/*
 * Looks up the wording of a fix quality number in a fixed table and translates it.
 */
#include <models/gnss/FixQuality.h>

#include <QCoreApplication>

namespace models::gnss::FixQuality {

namespace {

// The index is the quality number, so 4 gives "RTK fixed"; order and length must keep in step with
// none and last. The macro only marks the texts, and name() translates on each call.
constexpr const char *names[] = {
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "No fix"),
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "Single"),
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "DGNSS"),
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "PPS"),
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "RTK fixed"),
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "RTK float"),
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "Dead reckoning"),
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "Manual"),
    QT_TRANSLATE_NOOP("models::gnss::FixQuality", "Simulation"),
};

} // namespace

QString name(int quality)
{
    if (quality < none || quality > last)
        return {};
    return QCoreApplication::translate("models::gnss::FixQuality", names[quality]);
}

} // namespace models::gnss::FixQuality
