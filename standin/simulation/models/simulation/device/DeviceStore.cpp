/*
 * Answers a family's line protocol from values held in memory. Construction fills the values,
 * lists and rules from the family's tree and then from its device data, which overrides the tree.
 * A request is parsed and checked for silent, unknown, read-only and refused keys before it reads
 * or sets anything. A read can first move a counter, cycle or sequence on, and a set can change
 * other values. Power-on times, behaviours and the hold flag are shared by all stores of the
 * process.
 */
#include <models/simulation/device/DeviceStore.h>
#include <models/core/Clock.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <atomic>
#include <cmath>

namespace models {

// A file that cannot be opened, or holds no JSON object, gives an empty object, so it simply adds
// no keys.
QJsonObject readJsonObject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

namespace {

QString wireOf(const QJsonObject &param)
{
    const QString kind = param.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("choice")) {
        const int index = param.value(QStringLiteral("index")).toInt();
        const QJsonArray codes = param.value(QStringLiteral("codes")).toArray();
        // A choice travels as its code, not its index: index 1 of the codes "A" and "B" gives "B".
        // An index past the end, or a choice without codes, travels as the number itself.
        return index < codes.size() ? codes.at(index).toVariant().toString() : QString::number(index);
    }
    const QJsonValue value = param.value(QStringLiteral("value"));
    // The general conversion below would give "true" or "false".
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toVariant().toString();
}

// When each simulated family was last powered on (simulated devices of one
// family share it: there is one of each).
QMutex powerMutex;
// Callers hold powerMutex while they use the map.
QHash<QString, qint64> &powerOnTimes()
{
    static QHash<QString, qint64> times;
    return times;
}

// The first question about a family counts as its power-on, so its up time starts at zero.
qint64 poweredOnAt(const QString &family)
{
    QMutexLocker lock(&powerMutex);
    auto it = powerOnTimes().find(family);
    if (it == powerOnTimes().end())
        it = powerOnTimes().insert(family, Clock::msecsSinceEpoch());
    return *it;
}

QHash<QString, DeviceStore::Behaviour> &behaviours()
{
    static QHash<QString, DeviceStore::Behaviour> registry;
    return registry;
}

QHash<QString, DeviceStore::ListBehaviour> &listBehaviours()
{
    static QHash<QString, DeviceStore::ListBehaviour> registry;
    return registry;
}

// Set by the program's thread, read by the links' I/O thread.
std::atomic<bool> &holding()
{
    static std::atomic<bool> held{false};
    return held;
}

} // namespace

// Looked up anew for each list request, so it also applies to stores made earlier; a second call
// for a family replaces the first.
void DeviceStore::setListBehaviour(const QString &family, ListBehaviour behaviour)
{
    listBehaviours().insert(family, std::move(behaviour));
}

void DeviceStore::powerCycle(const QString &family)
{
    QMutexLocker lock(&powerMutex);
    powerOnTimes().insert(family, Clock::msecsSinceEpoch());
}

// While this is on, refusal() turns down every set it is asked about.
void DeviceStore::hold(bool on)
{
    holding().store(on);
}

void DeviceStore::setBehaviour(const QString &family, Behaviour behaviour)
{
    behaviours().insert(family, std::move(behaviour));
}

DeviceStore::DeviceStore(const QString &family)
    : DeviceStore(Protocol::fromResource(family),
                  readJsonObject(QStringLiteral(":/models/data/%1/tree.json").arg(family)),
                  readJsonObject(QStringLiteral(":/models/data/%1/device.json").arg(family)))
{
    // The family name is the key to the registered behaviours and the power-on time.
    familyName = family;
}

DeviceStore::DeviceStore(const Protocol &protocol, const QJsonObject &tree, const QJsonObject &device)
    : proto(protocol), deviceData(device)
{
    // The tree comes first, so that the "store" values and "lists" rows read below replace its
    // defaults under the same key.
    collect(tree);
    const QJsonObject liveRules = device.value(QStringLiteral("live")).toObject();
    for (auto it = liveRules.begin(); it != liveRules.end(); ++it) {
        live.insert(it.key(), it.value().toObject());
        // A live value is computed at each read, so a set of it is answered as read only.
        readOnly.insert(it.key());
    }
    delay = device.value(QStringLiteral("delayMs")).toInt(delay);
    const QJsonObject store = device.value(QStringLiteral("store")).toObject();
    for (auto it = store.begin(); it != store.end(); ++it)
        values.insert(it.key(), it.value().isBool() ? (it.value().toBool() ? QStringLiteral("1") : QStringLiteral("0"))
                                                    : it.value().toVariant().toString());
    const QJsonObject rows = device.value(QStringLiteral("lists")).toObject();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        QList<QStringList> list;
        for (const QJsonValue &row : it.value().toArray())
            list.append(row.toVariant().toStringList());
        lists.insert(it.key(), list);
    }
    const QJsonObject refuse = device.value(QStringLiteral("refuse")).toObject();
    for (auto it = refuse.begin(); it != refuse.end(); ++it)
        refusals.insert(it.key(), QRegularExpression(it.value().toString()));
    // "silent": keys never answered, or key -> the values whose set goes unanswered.
    const QJsonValue silent = device.value(QStringLiteral("silent"));
    // The data holds either a list or an object. Converting it to the other kind gives an empty
    // one, so at most one of the two loops does anything.
    for (const QJsonValue &key : silent.toArray())
        silentKeys.insert(key.toString());
    const QJsonObject silentSets = silent.toObject();
    for (auto it = silentSets.begin(); it != silentSets.end(); ++it)
        silentValues.insert(it.key(), QRegularExpression(it.value().toString()));
    for (const QJsonValue &key : device.value(QStringLiteral("readOnly")).toArray())
        readOnly.insert(key.toString());
    const QJsonObject steps = device.value(QStringLiteral("counters")).toObject();
    // A step that is no whole number counts as 1.
    for (auto it = steps.begin(); it != steps.end(); ++it)
        counters.insert(it.key(), it.value().toInteger(1));
    const QJsonObject cycle = device.value(QStringLiteral("cycle")).toObject();
    for (auto it = cycle.begin(); it != cycle.end(); ++it)
        cycles.insert(it.key(), it.value().toVariant().toStringList());
    const QJsonObject effect = device.value(QStringLiteral("effects")).toObject();
    for (auto it = effect.begin(); it != effect.end(); ++it) {
        // A single rule may stand without a list around it.
        const QJsonArray rules = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
        for (const QJsonValue &rule : rules)
            effects[it.key()].append({QRegularExpression(rule[QLatin1String("match")].toString()),
                                      rule[QLatin1String("set")].toObject()});
    }
    casterData = device.value(QStringLiteral("caster")).toObject();
}

// Moves a value on just before it is read. A pending sequence comes last, so it overrides what a
// counter or cycle put there.
void DeviceStore::query(const QString &key)
{
    // Readings that move on with each read stand still on a fixed clock: how
    // often a page reads them is up to its timers.
    const bool moving = !Clock::fixed();
    // The step is added before the answer: a stored 100 with step 5 is first read as 105. Text
    // that is no number counts as 0.
    if (const auto step = counters.constFind(key); step != counters.cend() && moving)
        values.insert(key, QString::number(values.value(key).toLongLong() + *step));
    if (const auto list = cycles.constFind(key); list != cycles.cend() && !list->isEmpty()) {
        // A new key starts at 0, so the first read gives the first entry; with three entries the
        // fourth read gives the first again. On a fixed clock nothing is added and the same entry
        // is answered.
        qsizetype &at = cyclePosition[key];
        values.insert(key, list->at(at % list->size()));
        at += moving;
    }
    // When the sequence is used up, its last entry remains as the stored value.
    if (auto next = sequences.find(key); next != sequences.end() && !next->isEmpty()) {
        values.insert(key, next->takeFirst());
        if (next->isEmpty())
            sequences.erase(next);
    }
}

// Effects of a taken set: `{"match": "^1$", "set": {"other": "value"}}`; a value
// given as a list is what the next reads of that key answer, one by one.
void DeviceStore::apply(const QString &key, const QString &value)
{
    // Values are written straight to the map, so an effect does not set off the effects of the key
    // it changes.
    for (const Effect &effect : effects.value(key)) {
        if (!effect.match.match(value).hasMatch())
            continue;
        for (auto it = effect.set.begin(); it != effect.set.end(); ++it) {
            // A sequence left from an earlier set would otherwise override the new value at the
            // next read.
            sequences.remove(it.key());
            if (it.value().isArray())
                sequences.insert(it.key(), it.value().toVariant().toStringList());
            else
                values.insert(it.key(), it.value().isBool() ? (it.value().toBool() ? QStringLiteral("1") : QStringLiteral("0"))
                                                            : it.value().toVariant().toString());
        }
    }
}

void DeviceStore::collect(const QJsonObject &object)
{
    const QString type = object.value(QStringLiteral("@type")).toString();
    const QString key = object.value(QStringLiteral("key")).toString();
    if (!key.isEmpty()) {
        if (type == QLatin1String("param")) {
            values.insert(key, wireOf(object));
            if (object.value(QStringLiteral("secret")).toBool())
                secrets.insert(key);
        } else if (type == QLatin1String("reading")) {
            values.insert(key, object.value(QStringLiteral("value")).toVariant().toString());
            readOnly.insert(key);
        } else if (type == QLatin1String("deviceList")) {
            // The empty list makes the key known: it is answered with no rows and an end line, not
            // as unknown.
            lists.insert(key, {});
        }
    }
    // Only members that are objects are followed; arrays are not searched for keys.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.value().isObject())
            collect(it.value().toObject());
}

QString DeviceStore::value(const QString &key) const
{
    const auto rule = live.constFind(key);
    // A live rule hides a stored value of the same key.
    return rule != live.cend() ? liveValue(*rule) : values.value(key);
}

QString DeviceStore::liveValue(const QJsonObject &rule) const
{
    const qint64 now = Clock::msecsSinceEpoch();
    const QString kind = rule.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("upTime")) {
        // Held at zero in case the clock has gone back behind the power-on time.
        const qint64 seconds = std::max<qint64>(0, (now - poweredOnAt(familyName)) / 1000);
        const QString clock = QStringLiteral("%1:%2:%3")
                                  .arg(seconds / 3600 % 24, 2, 10, QLatin1Char('0'))
                                  .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        // Days appear only from the first full one: 3661 seconds give "01:01:01", and 90061 give
        // "1d 01:01:01".
        return seconds >= 86400 ? QStringLiteral("%1d %2").arg(seconds / 86400).arg(clock) : clock;
    }
    if (kind == QLatin1String("drift")) {
        // Two slow waves of unrelated periods: a board warming and cooling.
        const double t = now / 1000.0;
        // At least one second, which also keeps the division below away from zero.
        const double period = std::max(1.0, rule.value(QStringLiteral("periodS")).toDouble(300));
        // The weights add up to 1, so the wave stays between -1 and 1: base 40 with span 5 moves
        // between 35 and 45.
        const double wave = 0.7 * std::sin(2 * M_PI * t / period) + 0.3 * std::sin(2 * M_PI * t / (period * 0.37) + 1.3);
        const double value = rule.value(QStringLiteral("base")).toDouble() + rule.value(QStringLiteral("span")).toDouble() * wave;
        return QString::number(value, 'f', rule.value(QStringLiteral("decimals")).toInt(1));
    }
    return {};
}

// No value means the line is not a query, set or list request and is left to the caller. An empty
// array means the request is taken but stays unanswered.
std::optional<QByteArray> DeviceStore::answer(const QString &line)
{
    const Protocol::Message m = proto.parse(line);
    if (m.kind != Protocol::Query && m.kind != Protocol::Set && m.kind != Protocol::List)
        return std::nullopt;
    if (silentKeys.contains(m.key))
        return QByteArray();
    if (const auto rule = silentValues.constFind(m.key);
        m.kind == Protocol::Set && rule != silentValues.cend() && rule->match(m.value).hasMatch())
        return QByteArray();
    if (m.kind == Protocol::List) {
        std::optional<QList<QStringList>> made;
        if (const auto behaviour = listBehaviours().constFind(familyName); behaviour != listBehaviours().cend())
            made = (*behaviour)(*this, m.key);
        // A list behaviour can supply rows even for a key the store does not know. When it returns
        // no value, the stored list is used.
        if (!made && !lists.contains(m.key))
            return proto.format(Protocol::Refusal, m.key, QStringLiteral("unknown"));
        QByteArray out;
        const QList<QStringList> rows = made ? *made : lists.value(m.key);
        for (const QStringList &row : rows)
            out += proto.format(Protocol::Row, m.key, row.join(proto.separators().left(1)));
        // The end line carries the number of rows, so an empty list is an end line with 0.
        return out + proto.format(Protocol::End, m.key, QString::number(rows.size()));
    }
    // A live key may have no stored value, so both maps are asked.
    if (!values.contains(m.key) && !live.contains(m.key))
        return proto.format(Protocol::Refusal, m.key, QStringLiteral("unknown"));
    // A secret goes in and never comes out.
    const auto shown = [this](const QString &key) {
        // The length still shows: a secret of four characters is answered as "****".
        return secrets.contains(key) ? QString(values.value(key).size(), u'*') : value(key);
    };
    if (m.kind == Protocol::Query) {
        // Has to come before the value is read, because it can replace it.
        query(m.key);
        return proto.format(Protocol::Answer, m.key, shown(m.key));
    }
    // Tested before the refusals, so such a key answers "read only" even while sets are held.
    if (readOnly.contains(m.key))
        return proto.format(Protocol::Refusal, m.key, QStringLiteral("read only"));
    if (std::optional<QByteArray> refused = refusal(line))
        return refused;
    // When the behaviour answers the set itself, nothing is stored here and no effects run.
    if (const auto behaviour = behaviours().constFind(familyName); behaviour != behaviours().cend())
        if (std::optional<QByteArray> own = (*behaviour)(*this, m))
            return own;
    // Stored before the effects run, so an effect on the same key has the last word and the answer
    // shows it.
    values.insert(m.key, m.value);
    apply(m.key, m.value);
    return proto.format(Protocol::Answer, m.key, shown(m.key));
}

std::optional<QByteArray> DeviceStore::refusal(const QString &line) const
{
    const Protocol::Message m = proto.parse(line);
    if (m.kind != Protocol::Set)
        return std::nullopt;
    // The hold is tested first and needs no rule for the key; without it, only a value that
    // matches the key's pattern is refused.
    if (const auto rule = refusals.constFind(m.key);
        holding().load() || (rule != refusals.cend() && rule->match(m.value).hasMatch()))
        return proto.format(Protocol::Refusal, m.key, QStringLiteral("refused"));
    return std::nullopt;
}

} // namespace models
