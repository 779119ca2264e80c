#pragma once

#include <models/families/Protocol.h>

#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace models {

// What a simulated device of a family knows: a store of values keyed as the
// family's protocol keys them, first filled from the family's tree (the
// defaults of its parameters, readings and lists) and then from the device's
// own data (data/<family>/device.json), which also says, deterministically,
// which values the device refuses and which keys it never answers.
class DeviceStore
{
public:
    explicit DeviceStore(const QString &family);
    DeviceStore(const Protocol &protocol, const QJsonObject &tree, const QJsonObject &device);

    bool isValid() const { return proto.isValid(); }
    int delayMs() const { return delay; }
    const Protocol &protocol() const { return proto; }
    QString value(const QString &key) const { return values.value(key); }

    // The lines to send back for one received line: nothing when the line is
    // not of the protocol; an empty answer when the device stays silent.
    std::optional<QByteArray> answer(const QString &line);

private:
    void collect(const QJsonObject &object);

    Protocol proto;
    QHash<QString, QString> values;
    QHash<QString, QList<QStringList>> lists;
    QHash<QString, QRegularExpression> refusals;
    QSet<QString> silentKeys;
    QHash<QString, QRegularExpression> silentValues; // sets of these values go unanswered
    QSet<QString> readOnly;
    QSet<QString> secrets;
    int delay = 60;
};

} // namespace models
