#pragma once

#include <models/engine/Device.h>

#include <QObject>

namespace models {
class Family;
}

namespace models::velmar {

// One command of the receiver that the family's line protocol carries as a
// set of its key (remove a file, start or close a recording, restart), sent
// by the family's device, which tells each request its own end exactly once.
// The device may answer a key's requests out of order (a file's deletion and
// the removal of all files share their key): an answer naming a value ends the
// request of that value. It is given its family when it is made.
class DeviceCommand : public QObject
{
    Q_OBJECT
public:
    using Outcome = Device::Outcome;
    static constexpr Outcome Done = Device::Done, Refused = Device::Refused, Silent = Device::Silent,
                             Ended = Device::Ended;
    using Callback = Device::Reply;

    DeviceCommand(const QString &key, Family *family, QObject *parent)
        : QObject(parent), owner(family), deviceKey(key)
    {
    }

    QString key() const { return deviceKey; }
    // Sends the command; false (and no callback) when no device is connected
    // or the value would not reach it as one value.
    bool send(const QString &value, Callback callback);
    Family *family() const { return owner; }

    // A value the family's protocol carries as it is (it runs to the line's end).
    bool carries(const QString &value) const;

private:
    Family *const owner;
    QString deviceKey;
};

} // namespace models::velmar
