/*
 * Lists the satellites of a receiver's NMEA stream as a flat Qt model. take() feeds decoded lines
 * to sky, and a change there makes schedule() arrange a publish() on a later pass of the event
 * loop. publish() compares sky's satellites with rows and turns the difference into row removals,
 * insertions and data changes, so the model is not reset. While no view is active or one is
 * scrolling, changes wait behind pending. end() empties everything when the family reports its
 * end, and requestMask() asks for or sends the elevation mask.
 */
#include <models/gnss/SatelliteList.h>
#include <models/gnss/NmeaStream.h>
#include <models/gnss/SatelliteSystems.h>
#include <models/core/Node.h>
#include <models/core/LanguageWatch.h>
#include <models/engine/Device.h>
#include <models/engine/Family.h>

#include <QColor>

namespace models {

namespace {

enum Role {
    SystemTextRole = Qt::UserRole,
    SatIdRole,
    ElevationRole,
    AzimuthRole,
    SystemImageRole,
    SystemColorRole,
    SystemVisibleRole,
    VisibleStatusRole,
    StatusRole,
    FirstSignalRole, // then one role per signal column
};

// How long the stream may pause before a half-received report counts.
constexpr int pauseMs = 200;

} // namespace

SatelliteList::SatelliteList(const QJsonObject &json, QObject *parent, const QString &context, Family *family)
    : QAbstractListModel(parent),
      family(family),
      context(context),
      cells(json.value(QStringLiteral("columns")).toInt(11)),
      signalColumns(json.value(QStringLiteral("signalColumns")).toInt(6)),
      signalRole(json.value(QStringLiteral("signalRole")).toString(QStringLiteral("snr"))),
      statuses(json.value(QStringLiteral("statuses")).toObject())
{
    const QJsonObject mask = json.value(QStringLiteral("elevationMask")).toObject();
    maskKey = mask.value(QStringLiteral("key")).toString();
    maskMin = mask.value(QStringLiteral("min")).toInt(-90);
    maskMax = mask.value(QStringLiteral("max")).toInt(90);

    pause.setSingleShot(true);
    pause.setInterval(pauseMs);
    // take() restarts this timer with each line it handles, so it fires only once the stream falls
    // silent. A true flush() is a change that no line announces, so it is scheduled here.
    connect(&pause, &QTimer::timeout, this, [this] {
        if (sky && sky->flush(clock.elapsed()))
            schedule();
    });
    pause.setObjectName(QStringLiteral("satellitesPause"));
    publishing.setObjectName(QStringLiteral("satellitesPublishing"));
    publishing.setSingleShot(true);
    // A zero interval fires once the event loop is free, so lines handled in one go lead to a
    // single publish().
    publishing.setInterval(0);
    connect(&publishing, &QTimer::timeout, this, [this] { publish(); });
    clock.start();
    if (auto *watch = LanguageWatch::instance())
        connect(watch, &LanguageWatch::changed, this, &SatelliteList::retranslate);
    attach();
}

QObject *SatelliteList::create(const QJsonObject &json, QObject *parent, const QString &context)
{
    return new SatelliteList(json, parent, context, Family::of(parent));
}

void SatelliteList::attach()
{
    if (family) {
        connect(NmeaStream::of(family), &NmeaStream::lineDecoded, this, &SatelliteList::take);
        connect(family, &Family::ended, this, &SatelliteList::end);
        // A family made before a root model adopts it finds the systems then.
        connect(family, &Family::ownerChanged, this, &SatelliteList::findSystems);
    }
    // Built on an empty catalogue so that sky is not null while no systems are known. take()
    // leaves it unfed until then, and findSystems() replaces it.
    sky = std::make_unique<gnss::Sky>(&emptyCatalogue, signalColumns);
    findSystems();
}

void SatelliteList::findSystems()
{
    // The first systems found are kept, so a later ownerChanged does nothing. The new Sky must use
    // their catalogue, since data() looks up each satellite's system in it.
    if (systems)
        return;
    systems = SatelliteSystems::of(family ? family->owner() : nullptr);
    if (!systems)
        return;
    sky = std::make_unique<gnss::Sky>(&systems->catalogue(), signalColumns);
    connect(systems, &SatelliteSystems::visibilityChanged, this, &SatelliteList::systemsChanged);
}

int SatelliteList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> SatelliteList::roleNames() const
{
    QHash<int, QByteArray> names{
        {SystemTextRole, "systemText"},     {SatIdRole, "satID"},
        {ElevationRole, "elevation"},       {AzimuthRole, "azimuth"},
        {SystemImageRole, "systemImage"},   {SystemColorRole, "systemColor"},
        {SystemVisibleRole, "systemVisible"}, {VisibleStatusRole, "visibleStatus"},
        {StatusRole, "status"},
    };
    // Names count from 1 while columns count from 0: with "snr", FirstSignalRole + 2 is "snr3".
    for (int i = 0; i < signalColumns; ++i)
        names.insert(FirstSignalRole + i, (signalRole + QString::number(i + 1)).toUtf8());
    return names;
}

QVariant SatelliteList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || !systems)
        return {};
    const Row &row = rows.at(index.row());
    const gnss::Satellite &sat = row.satellite;
    const gnss::System &system = systems->catalogue().at(sat.system);
    const auto degrees = [](int value) { return value == gnss::Satellite::unknown ? QVariant(QString()) : QVariant(value); };
    switch (role) {
    case SystemTextRole:
        return system.key;
    case SatIdRole:
        return sat.id;
    case ElevationRole:
        return degrees(sat.elevation);
    case AzimuthRole:
        return degrees(sat.azimuth);
    case SystemImageRole:
        return system.image;
    case SystemColorRole:
        return QColor(system.color);
    case SystemVisibleRole:
        return systems->isVisible(sat.system);
    case VisibleStatusRole:
        return sat.used || sat.tracked();
    case StatusRole:
        return row.status;
    default:
        break;
    }
    // A missing or negative level gives an empty text, while a level of 0 is shown as "0". The
    // range test turns away unknown roles, which would give a column outside the list.
    const int column = role - FirstSignalRole;
    if (column >= 0 && column < signalColumns)
        return sat.snr.value(column, -1) >= 0 ? QString::number(sat.snr.at(column)) : QString();
    return {};
}

void SatelliteList::update()
{
    if (views.open())
        schedule();
    // The mask is reported after every update(), so a new view shows it.
    if (family && !maskKey.isEmpty())
        requestMask();
}

void SatelliteList::idle()
{
    views.close();
    // With no view left, nothing scrolls.
    if (!views.any())
        scrolling = false;
}

void SatelliteList::onStartScrolling() { scrolling = true; }

void SatelliteList::onStopScrolling()
{
    scrolling = false;
    // Changes that came during the scroll were only marked pending, and no further line may come
    // to publish them.
    if (pending)
        schedule();
}

void SatelliteList::setElevationMask(int degrees)
{
    if (!family || !family->isLive() || maskKey.isEmpty())
        return;
    if (degrees < maskMin || degrees > maskMax) {
        family->error(tr("The elevation mask must lie between %1° and %2°; %3° was not sent.")
                          .arg(maskMin).arg(maskMax).arg(degrees));
        return;
    }
    requestMask(QString::number(degrees));
}

void SatelliteList::requestMask(const QString &value)
{
    // A question and a command share this reply, so an accepted setting reaches views by the same
    // signal as a polled one. An answer that is no whole number is ignored.
    Device::Reply reply = Device::reply(family, {.done =
                                                     [this](const QString &answer) {
                                                         bool ok = false;
                                                         if (const int degrees = answer.toInt(&ok); ok)
                                                             emit elevationMaskUpdated(degrees);
                                                     },
                                                 .refusedText = tr("The receiver did not take the elevation mask (%1)."),
                                                 .silentText = tr("The receiver did not answer about the elevation mask.")});
    if (value.isEmpty())
        family->device()->ask(maskKey, this, std::move(reply));
    else
        family->device()->command(maskKey, value, this, std::move(reply));
}

void SatelliteList::clear()
{
    if (sky)
        sky->clear();
    // Also while no view is active, so that the next one shows nothing old.
    publish(true);
}

void SatelliteList::end()
{
    views.closeAll();
    scrolling = false;
    // A pause left running would flush sky once more after the end.
    pause.stop();
    clear();
    seen.clear();
    if (systems)
        systems->setPresent(this, {});
}

void SatelliteList::take(const gnss::Nmea::Line &line)
{
    if (!systems)
        return;
    const bool changed = sky->take(line, clock.elapsed());
    // Restarted for unchanged lines too: they show that the stream goes on, so a report may still
    // be completed.
    pause.start();
    if (!changed)
        return;
    if (systems && sky->systemsSeen() != seen) {
        seen = sky->systemsSeen();
        systems->setPresent(this, seen);
    }
    schedule();
}

void SatelliteList::schedule()
{
    // pending outlasts a start that is held back, and onStopScrolling() or update() schedules
    // again later. A timer already running is left alone, as its publish() will read the newest
    // sky.
    pending = true;
    if (isActive() && !scrolling && !publishing.isActive())
        publishing.start();
}

QList<SatelliteList::Row> SatelliteList::current() const
{
    QList<Row> out;
    if (!sky)
        return out;
    for (const gnss::Satellite &sat : sky->satellites()) {
        const QString status = sat.used ? QStringLiteral("U") : sat.tracked() ? QStringLiteral("T") : QStringLiteral("S");
        out.append({sat, status});
    }
    return out;
}

// Called only for two rows of the same system and number, so neither is compared and the roles
// that depend on the system alone are left out.
QList<int> SatelliteList::changedRoles(const Row &was, const Row &now) const
{
    QList<int> roles;
    const gnss::Satellite &a = was.satellite, &b = now.satellite;
    if (a.id != b.id)
        roles << SatIdRole;
    if (a.elevation != b.elevation)
        roles << ElevationRole;
    if (a.azimuth != b.azimuth)
        roles << AzimuthRole;
    if (was.status != now.status)
        roles << StatusRole;
    if ((a.used || a.tracked()) != (b.used || b.tracked()))
        roles << VisibleStatusRole;
    for (int c = 0; c < signalColumns; ++c)
        if (a.snr.value(c, -1) != b.snr.value(c, -1))
            roles << FirstSignalRole + c;
    return roles;
}

// Brings rows to next in three passes: remove what is gone, insert what is new, update what
// differs. next must be sorted by system and number without duplicates, for the binary search and
// for the insertion pass. With now set it runs even without a view or during scrolling, as clear()
// needs.
void SatelliteList::publish(bool now)
{
    if (!now && (!isActive() || scrolling))
        return;
    pending = false;
    const QList<Row> next = current();
    const auto key = [](const Row &r) { return std::pair(r.satellite.system, r.satellite.number); };
    const auto inNext = [&](const Row &r) {
        return std::binary_search(next.begin(), next.end(), r,
                                  [&](const Row &x, const Row &y) { return key(x) < key(y); });
    };
    const int before = count();

    // Goes from the end so that a removal does not shift rows still to be checked, and takes
    // neighbours together: with satellites 1 to 5 in rows and only 1 and 5 in next, indexes 1 to 3
    // go in one call.
    for (int i = count() - 1; i >= 0; --i) {
        if (inNext(rows.at(i)))
            continue;
        const int last = i;
        while (i > 0 && !inNext(rows.at(i - 1)))
            --i;
        beginRemoveRows({}, i, last);
        rows.remove(i, last - i + 1);
        endRemoveRows();
    }
    for (int k = 0; k < next.size();) {
        if (k < count() && key(rows.at(k)) == key(next.at(k))) {
            ++k;
            continue;
        }
        // What is left of rows stands in next in the same order, so a run of new entries ends
        // where the row at k turns up. With 3, 7 in rows and 3, 4, 5, 7 in next, k = 1 and end = 3
        // insert 4 and 5.
        int end = k;
        while (end < next.size() && (k >= count() || key(next.at(end)) != key(rows.at(k))))
            ++end;
        beginInsertRows({}, k, end - 1);
        for (int m = k; m < end; ++m)
            rows.insert(m, next.at(m));
        endInsertRows();
        k = end;
    }
    // Changed rows in one notification per run of neighbours: at 10 Hz most
    // rows move at every epoch.
    int first = -1;
    QList<int> roles;
    // Both lists now have the same keys in the same places. The extra step at k == count() closes
    // a run that reaches the last row.
    for (int k = 0; k <= count(); ++k) {
        const bool differs = k < count() && !(rows.at(k) == next.at(k));
        if (differs) {
            for (int role : changedRoles(rows.at(k), next.at(k)))
                if (!roles.contains(role))
                    roles.append(role);
            // Stored before dataChanged is emitted, because views answer it by reading the new
            // values through data().
            rows[k] = next.at(k);
            if (first < 0)
                first = k;
        } else if (first >= 0) {
            emit dataChanged(index(first), index(k - 1), roles);
            first = -1;
            roles.clear();
        }
    }

    QSet<int> nowSections;
    for (const Row &row : std::as_const(rows))
        nowSections.insert(row.satellite.system);
    if (count() != before)
        emit countChanged();
    // Compared as sets of systems, so satellites that come and go within a system do not signal a
    // rebuild.
    if (nowSections != sections) {
        sections = nowSections;
        emit rebuildOccured();
    }
}

void SatelliteList::systemsChanged()
{
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {SystemVisibleRole});
}

QString SatelliteList::title(const QString &section) const
{
    if (!systems)
        return section;
    const int system = systems->catalogue().indexOf(section);
    return system >= 0 ? systems->catalogue().at(system).title : section;
}

QString SatelliteList::snrAbbr(const QString &section, int index) const
{
    if (!systems || index < 0 || index >= signalColumns)
        return {};
    const int system = systems->catalogue().indexOf(section);
    return system >= 0 ? systems->catalogue().at(system).columns.value(index) : QString();
}

// The index counts from 1 here: 1 gives the first column, and 0 becomes -1, for which snrAbbr()
// returns an empty text.
QString SatelliteList::freqAbbr(const QString &section, int index) const { return snrAbbr(section, index - 1); }

QString SatelliteList::statusDesc(const QString &status) const
{
    return Node::build(statuses.value(status), nullptr, context).toString();
}

// The rows themselves do not change with the language, so views are told by the signal that also
// announces new sections.
void SatelliteList::retranslate() { emit rebuildOccured(); }

} // namespace models
