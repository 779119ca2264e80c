/*
 * Handles the settings whose effect reaches past their own key. answer() takes a copy of the
 * output rows from the store, checks the request against it, edits the copy and writes it back
 * with setRows before the setting is echoed. A refused request returns ahead of these writes, so
 * the store stays as it was. An empty optional means that nothing was done here.
 */
#include <models/simulation/velmar/SimulatedReceiver.h>

namespace models::velmar::SimulatedReceiver {

namespace {

const QString table = QStringLiteral("ports");

// Column order of a row. output() builds its rows in this order, so the two must change together.
enum Field { Id, Port, Message, Period, Switched };

// Stores the request under its own key too, so after msg.send the store holds the last accepted
// order.
QByteArray echo(DeviceStore &store, const Protocol::Message &set)
{
    store.setValue(set.key, set.value);
    return store.protocol().format(Protocol::Answer, set.key, set.value);
}

QByteArray refuse(const DeviceStore &store, const Protocol::Message &set, const QString &reason)
{
    return store.protocol().format(Protocol::Refusal, set.key, reason);
}

// Puts a message on a port at a period, or gives it the new period; a port's
// rows stay together.
void output(QList<QStringList> &rows, const QString &port, const QString &message, const QString &period)
{
    const QString id = port + u':' + message;
    for (QStringList &row : rows) {
        if (row.value(Id) == id) {
            row[Period] = period;
            return;
        }
    }
    // A new row goes just past the port's last one, or at the end for a new port: with rows of A,
    // A and B, another for A lands at index 2.
    qsizetype at = rows.size();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].value(Port) == port)
            at = i + 1;
    rows.insert(at, {id, port, message, period, QStringLiteral("1")});
}

} // namespace

std::optional<QByteArray> answer(DeviceStore &store, const Protocol::Message &set)
{
    QList<QStringList> rows = store.rows(table);
    if (set.key == QLatin1String("ports.off")) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&set](const QStringList &r) { return r.value(Id) == set.value; });
        if (row == rows.end())
            return refuse(store, set, QStringLiteral("no such message"));
        // Rows not marked 1 in Switched cannot be removed; output() marks the rows it adds.
        if (row->value(Switched) != QLatin1String("1"))
            return refuse(store, set, QStringLiteral("fixed output"));
        rows.erase(row);
        store.setRows(table, rows);
        return echo(store, set);
    }
    if (set.key == QLatin1String("ports.offPort")) {
        const qsizetype before = rows.size();
        rows.removeIf([&set](const QStringList &r) { return r.value(Port) == set.value && r.value(Switched) == QLatin1String("1"); });
        // An unchanged count covers both an unknown port and one with fixed rows only.
        if (rows.size() == before)
            return refuse(store, set, QStringLiteral("nothing to switch off"));
        store.setRows(table, rows);
        return echo(store, set);
    }
    if (set.key == QLatin1String("msg.send")) {
        // "port;period;name name ..."
        const QStringList parts = set.value.split(u';');
        const QStringList names = parts.value(2).split(u' ', Qt::SkipEmptyParts);
        if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || names.isEmpty())
            return refuse(store, set, QStringLiteral("malformed"));
        for (const QString &name : names)
            output(rows, parts[0], name, parts[1]);
        store.setRows(table, rows);
        return echo(store, set);
    }
    if (set.key == QLatin1String("ref.rtcm3ToBt2")) {
        if (store.value(QStringLiteral("bt.mode")) != QLatin1String("1"))
            return refuse(store, set, QStringLiteral("bluetooth is off"));
        // Messages already on BT2 only get their period reset, so repeating the request adds no
        // duplicates.
        for (const auto &[message, period] : {std::pair{"1004", "1"}, {"1006", "10"}, {"1012", "1"}, {"1033", "10"}})
            output(rows, QStringLiteral("BT2"), QLatin1String(message), QLatin1String(period));
        store.setRows(table, rows);
        return echo(store, set);
    }
    if (set.key == QLatin1String("bt.mode") && set.value == QLatin1String("0")) {
        const bool carriesCorrections = std::any_of(rows.cbegin(), rows.cend(), [](const QStringList &r) {
            return r.value(Port) == QLatin1String("BT2");
        });
        if (carriesCorrections)
            return refuse(store, set, QStringLiteral("corrections are sent over bluetooth"));
        return std::nullopt;
    }
    if (set.key == QLatin1String("ref.autoPos")) {
        // The answer carries the stored position, not the value sent, and nothing is written.
        const QString here = store.value(QStringLiteral("@position"));
        if (here.isEmpty())
            return refuse(store, set, QStringLiteral("no position yet"));
        return store.protocol().format(Protocol::Answer, set.key, here);
    }
    return std::nullopt;
}

} // namespace models::velmar::SimulatedReceiver
