/*
 * Lists the systems that satellite lists report, as ascending catalogue indexes, and keeps the
 * operator's hidden set apart from them. setPresent() unites what each list last reported and adds
 * or removes rows to match. setVisible() and setOneVisible() turn a row into a catalogue index and
 * hand a new set to setHidden(), which signals the change. Hiding a system leaves its row in
 * place, and the choice outlives the row's removal.
 */
#include <models/gnss/SatelliteSystems.h>
#include <models/core/Node.h>
#include <models/core/Root.h>
#include <models/core/LanguageWatch.h>

#include <QColor>
#include <QJsonArray>

namespace models {

SatelliteSystems::SatelliteSystems(const QJsonObject &json, QObject *parent, const QString &context)
    : QAbstractListModel(parent), systems(json.value(QStringLiteral("systems")).toArray()), context(context)
{
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &SatelliteSystems::retranslate);
}

QObject *SatelliteSystems::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new SatelliteSystems(json, parent, context);
}

SatelliteSystems *SatelliteSystems::of(const Root *root)
{
    if (!root)
        return nullptr;
    QObject *at = root->collection();
    // A step that finds no Node leaves `at` null and the remaining steps carry the null through,
    // so a tree without this path gives null.
    for (const char *key : {"receiver", "satellites", "systems"}) {
        auto *node = qobject_cast<Node *>(at);
        at = node ? node->value(QLatin1String(key)).value<QObject *>() : nullptr;
    }
    return qobject_cast<SatelliteSystems *>(at);
}

bool SatelliteSystems::isVisible(int system) const { return !hiddenSystems.contains(system); }

int SatelliteSystems::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QString SatelliteSystems::nameOf(int system) const
{
    // The text is built anew at each call, so after a language change retranslate() just has to
    // announce NameRole.
    return Node::build(systems.at(system).name, nullptr, context).toString();
}

QVariant SatelliteSystems::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const int system = rows.at(index.row());
    const gnss::System &s = systems.at(system);
    switch (role) {
    case NameRole:
        return nameOf(system);
    case ColorRole:
        return QColor(s.color);
    case VisibleRole:
        return isVisible(system);
    case KeyRole:
        return s.key;
    case ImageRole:
        return s.image;
    default:
        return {};
    }
}

QHash<int, QByteArray> SatelliteSystems::roleNames() const
{
    return {{NameRole, "name"}, {ColorRole, "colorSystem"}, {VisibleRole, "visibleSystem"},
            {KeyRole, "key"}, {ImageRole, "image"}};
}

void SatelliteSystems::setHidden(const QSet<int> &hidden)
{
    if (hidden == hiddenSystems)
        return;
    hiddenSystems = hidden;
    // Without rows there is no first or last index to name, but the set has changed all the same,
    // so visibilityChanged() goes out either way.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {VisibleRole});
    emit visibilityChanged();
}

void SatelliteSystems::setVisible(int row)
{
    if (row < 0 || row >= count())
        return;
    QSet<int> hidden = hiddenSystems;
    const int system = rows.at(row);
    if (!hidden.remove(system))
        hidden.insert(system);
    setHidden(hidden);
}

void SatelliteSystems::setOneVisible(int row)
{
    if (row < 0 || row >= count())
        return;
    const int system = rows.at(row);
    // Systems without a row don't count here. With rows {0, 2, 3}, a call for row 1 hides all but
    // system 2; a second call finds 2 alone and passes an empty set, which shows everything.
    const bool aloneAlready = isVisible(system) && std::none_of(rows.begin(), rows.end(), [&](int other) {
        return other != system && isVisible(other);
    });
    // Alone means alone: a system that shows up later stays hidden too.
    QSet<int> hidden;
    if (!aloneAlready)
        for (int other = 0; other < systems.size(); ++other)
            if (other != system)
                hidden.insert(other);
    setHidden(hidden);
}

void SatelliteSystems::retranslate()
{
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {NameRole});
}

void SatelliteSystems::setPresent(const QObject *list, const QSet<int> &systemsOfList)
{
    // A list's entry stays until that list passes an empty set; until then its systems keep their
    // rows.
    if (systemsOfList.isEmpty())
        present.remove(list);
    else
        present.insert(list, systemsOfList);
    QSet<int> all;
    for (const QSet<int> &set : std::as_const(present))
        all.unite(set);
    const int before = count();
    // Rows go and come one by one, so a filter row in view keeps its place.
    for (int r = count() - 1; r >= 0; --r) {
        // Going from the last row down, a removal doesn't shift the rows still to be checked.
        if (all.contains(rows.at(r)))
            continue;
        beginRemoveRows({}, r, r);
        rows.removeAt(r);
        endRemoveRows();
    }
    for (int system = 0; system < systems.size(); ++system) {
        if (!all.contains(system) || rows.contains(system))
            continue;
        // Rows {0, 3} and system 2 give position 1. The search needs ascending rows, and inserting
        // here keeps them so.
        const int at = int(std::lower_bound(rows.begin(), rows.end(), system) - rows.begin());
        beginInsertRows({}, at, at);
        rows.insert(at, system);
        endInsertRows();
    }
    if (count() != before)
        emit countChanged();
}

} // namespace models
