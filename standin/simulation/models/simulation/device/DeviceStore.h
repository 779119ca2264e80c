#pragma once

#include <models/engine/Protocol.h>

#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <optional>

namespace models {

// The object a JSON file holds, empty when the file cannot be read.
QJsonObject readJsonObject(const QString &path);

// What a simulated device of a family knows: a store of values keyed as the
// family's protocol keys them, first filled from the family's tree (the
// defaults of its parameters, readings and lists) and then from the device's
// own data (data/<family>/device.json), which also says, deterministically,
// which values the device refuses and which keys it never answers. Values in
// `live` change by themselves: "upTime" counts the seconds since the device
// was powered on (HH:MM:SS, days in front), "drift" wanders around `base` by
// up to `span` over `periodS` seconds with `decimals` digits.
class DeviceStore
{
public:
    explicit DeviceStore(const QString &family);
    DeviceStore(const Protocol &protocol, const QJsonObject &tree, const QJsonObject &device);

    bool isValid() const { return proto.isValid(); }
    int delayMs() const { return delay; }
    const Protocol &protocol() const { return proto; }
    QString value(const QString &key) const;
    void setValue(const QString &key, const QString &value) { values.insert(key, value); }
    // The simulated NTRIP caster the device's data describes, if any.
    QJsonObject caster() const { return casterData; }
    QList<QStringList> rows(const QString &key) const { return lists.value(key); }
    void setRows(const QString &key, const QList<QStringList> &rows) { lists.insert(key, rows); }
    // The data of device.json, for what a family's simulation adds to the store.
    const QJsonObject &data() const { return deviceData; }

    // The simulated device of `family` restarts: its up-time begins again.
    static void powerCycle(const QString &family);
    // While held, every device refuses each set it would take, as its data's
    // rules refuse one: what a walk through the pages clicks changes nothing
    // a device keeps, and the pages are told so as a device tells them.
    static void hold(bool on);

    // A family's device may do more than keep values: its behaviour sees every
    // set that passed the data's rules (refusals, silences) and answers it, or
    // returns nothing to leave it to the store. One behaviour per family,
    // registered once at start-up.
    using Behaviour = std::function<std::optional<QByteArray>(DeviceStore &store, const Protocol::Message &set)>;
    static void setBehaviour(const QString &family, Behaviour behaviour);
    // The rows of a list that the device makes up as it is asked (a table that
    // moves with time), or nothing to answer from the store.
    using ListBehaviour = std::function<std::optional<QList<QStringList>>(DeviceStore &store, const QString &key)>;
    static void setListBehaviour(const QString &family, ListBehaviour behaviour);

    // The lines to send back for one received line: nothing when the line is
    // not of the protocol; an empty answer when the device stays silent.
    std::optional<QByteArray> answer(const QString &line);
    // The refusal the data's rules (`refuse`) or a hold give a set, for a
    // behaviour that answers commands of its own; nothing when they let it
    // pass.
    std::optional<QByteArray> refusal(const QString &line) const;

private:
    struct Effect
    {
        QRegularExpression match;
        QJsonObject set;
    };

    void collect(const QJsonObject &object);
    QString liveValue(const QJsonObject &rule) const;
    void query(const QString &key); // what a key's value does when it is read
    void apply(const QString &key, const QString &value);

    Protocol proto;
    QString familyName;
    QJsonObject deviceData;
    QHash<QString, QJsonObject> live;
    QHash<QString, QString> values;
    QHash<QString, QList<QStringList>> lists;
    QHash<QString, QRegularExpression> refusals;
    QSet<QString> silentKeys;
    QHash<QString, QRegularExpression> silentValues; // sets of these values go unanswered
    QSet<QString> readOnly;
    QSet<QString> secrets;
    QHash<QString, qint64> counters;            // each read adds its step
    QHash<QString, QStringList> cycles;         // each read the next value, round
    QHash<QString, qsizetype> cyclePosition;
    QHash<QString, QStringList> sequences;      // the next reads go through these; the last stays
    QHash<QString, QList<Effect>> effects;      // a taken set changes other keys
    QJsonObject casterData;
    int delay = 60;
};

} // namespace models
