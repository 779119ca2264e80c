/*
 * Builds the list of satellite systems from JSON and answers lookups by key, talker and number,
 * system id or signal. The constructor fills the list and the lookups only read it. They scan in
 * list order, so the first match wins where entries overlap. The index that indexOf(), systemOf()
 * or systemById() returns is what column() takes as its system, and -1 may be passed on as it is.
 */
#include <models/gnss/Catalogue.h>

#include <QJsonObject>

namespace models::gnss {

namespace {

Ranges rangesOf(const QJsonValue &json)
{
    Ranges ranges;
    // Each entry is a [low, high] pair, both ends included. A value that is no array gives an
    // empty list, which within() never matches.
    for (const QJsonValue &range : json.toArray())
        ranges.append({range[0].toInt(), range[1].toInt()});
    return ranges;
}

bool within(const Ranges &ranges, int number)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [number](const auto &r) { return number >= r.first && number <= r.second; });
}

} // namespace

Catalogue::Catalogue(const QJsonArray &systems)
{
    for (const QJsonValue &value : systems) {
        const QJsonObject json = value.toObject();
        System s;
        s.key = json.value(QStringLiteral("key")).toString();
        s.title = json.value(QStringLiteral("title")).toString(s.key);
        s.name = json.value(QStringLiteral("name"));
        s.color = json.value(QStringLiteral("color")).toString();
        s.image = json.value(QStringLiteral("image")).toString();
        for (const QJsonValue &talker : json.value(QStringLiteral("talkers")).toArray())
            s.talkers.append(talker.toString());
        s.nmeaId = json.value(QStringLiteral("nmeaId")).toInt();
        s.numbers = rangesOf(json.value(QStringLiteral("numbers")));
        const QJsonObject borrowed = json.value(QStringLiteral("borrowed")).toObject();
        for (auto it = borrowed.begin(); it != borrowed.end(); ++it)
            s.borrowed.insert(it.key(), rangesOf(it.value()));
        for (const QJsonValue &column : json.value(QStringLiteral("signals")).toArray()) {
            // Headings and id lists grow together, so one index serves both.
            s.columns.append(column[0].toString());
            QStringList ids;
            for (const QJsonValue &id : column[1].toArray())
                ids.append(id.toString().toUpper());
            s.signalIds.append(ids);
        }
        // An entry without a key is dropped, and those after it move up one index.
        if (!s.key.isEmpty())
            list.append(s);
    }
}

int Catalogue::indexOf(const QString &key) const
{
    for (int i = 0; i < size(); ++i)
        if (list.at(i).key == key)
            return i;
    return -1;
}

int Catalogue::systemOf(QStringView talker, int number) const
{
    // GN names no single system, so the number alone decides here.
    if (talker == u"GN") {
        for (int i = 0; i < size(); ++i)
            if (within(list.at(i).numbers, number))
                return i;
        return -1;
    }
    const QString own = talker.toString();
    // Borrowed numbers must be tried before the talkers, because the talker test ignores the
    // number. If one system borrows 33 to 64 under GP, GP 40 goes to it, while GP 5 falls through
    // to the system that lists GP.
    for (int i = 0; i < size(); ++i)
        if (within(list.at(i).borrowed.value(own), number))
            return i;
    for (int i = 0; i < size(); ++i)
        if (list.at(i).talkers.contains(own))
            return i;
    return -1;
}

int Catalogue::systemById(int nmeaId) const
{
    // Systems without an id hold 0, so a lookup of 0 would otherwise match the first of them.
    if (nmeaId <= 0)
        return -1;
    for (int i = 0; i < size(); ++i)
        if (list.at(i).nmeaId == nmeaId)
            return i;
    return -1;
}

int Catalogue::column(int system, QStringView signalId) const
{
    if (system < 0 || system >= size())
        return -1;
    if (signalId.isEmpty())
        return 0;
    // The constructor stored the ids in upper case, so both sides compare alike.
    const QString id = signalId.toString().toUpper();
    const QList<QStringList> &ids = list.at(system).signalIds;
    for (int i = 0; i < ids.size(); ++i)
        if (ids.at(i).contains(id))
            return i;
    return -1;
}

} // namespace models::gnss
