#pragma once

#include <models/core/DeviceList.h>

namespace models {
class Action;
}

namespace models::javad {

// The receiver's current records, one row per recording slot; a recording
// slot can be turned off from its row (the data's command `turnOff`).
class RecordList : public DeviceList
{
    Q_OBJECT
public:
    RecordList(const QJsonObject &json, QObject *parent, const QString &context);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    Q_INVOKABLE void turnOff(int row);

private:
    Action *turnOffCommand;
};

} // namespace models::javad
