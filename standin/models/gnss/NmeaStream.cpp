/*
 * Decodes each line a family receives once for all readers; of() makes the stream as the family's
 * direct child, where later calls find it again.
 */
#include <models/gnss/NmeaStream.h>
#include <models/engine/Family.h>

namespace models {

NmeaStream::NmeaStream(Family *family) : QObject(family)
{
    connect(family, &Family::lineReceived, this,
            [this](const QString &text) { emit lineDecoded(gnss::Nmea::Line(text)); });
}

NmeaStream *NmeaStream::of(Family *family)
{
    if (!family)
        return nullptr;
    if (auto *made = family->findChild<NmeaStream *>(Qt::FindDirectChildrenOnly))
        return made;
    return new NmeaStream(family);
}

} // namespace models
