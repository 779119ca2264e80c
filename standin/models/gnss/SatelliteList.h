#pragma once

#include <models/core/Clock.h>
#include <models/core/ActiveViews.h>
#include <models/gnss/Sky.h>

#include <QAbstractListModel>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace models {

class Family;
class SatelliteSystems;

// A family's list of the satellites in view (`receiver.<family>.satellites`),
// read from the NMEA 0183 stream the receiver sends: one row per satellite,
// grouped by system (the role `systemText`), with the signal-strength columns
// the family's table shows.
//
// It is an activity model: the rows follow the stream between update() and
// the last idle(), and stand still while the operator scrolls the table.
// Rows that change are changed, satellites that leave are removed and new
// ones inserted, one by one; the list is never reset under a view.
//
// The receiver's elevation mask is one value of the family's line protocol:
// update() asks for it, setElevationMask() sets it, and every answer is
// reported through elevationMaskUpdated().
class SatelliteList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int columns READ columns CONSTANT)
public:
    SatelliteList(const QJsonObject &json, QObject *parent, const QString &context, Family *family);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    int count() const { return int(rows.size()); }
    int columns() const { return cells; }
    bool isActive() const { return views.any(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void update();
    Q_INVOKABLE void idle();
    Q_INVOKABLE void onStartScrolling();
    Q_INVOKABLE void onStopScrolling();
    Q_INVOKABLE void setElevationMask(int degrees);
    // Discards the satellites shown; the stream fills the list again.
    Q_INVOKABLE void clear();

    // Texts of a section (`systemText`): its title and its signal headings,
    // counted from 0 (snrAbbr) or from 1 (freqAbbr).
    Q_INVOKABLE QString title(const QString &section) const;
    Q_INVOKABLE QString snrAbbr(const QString &section, int index) const;
    Q_INVOKABLE QString freqAbbr(const QString &section, int index) const;
    Q_INVOKABLE QString statusDesc(const QString &status) const;
    Q_INVOKABLE void retranslate();

    // A line of the stream, as the family's stream hands it over.
    void take(const gnss::Nmea::Line &line);

signals:
    void countChanged();
    void elevationMaskUpdated(int value);
    // The sections or their titles changed: headers read them again.
    void rebuildOccured();

private:
    struct Row
    {
        gnss::Satellite satellite;
        QString status;
        bool operator==(const Row &o) const = default;
    };

    void attach();
    // The systems model of the family's root model, once the family has one.
    void findSystems();
    void end();
    void schedule();
    // Brings the rows to the stream's state; `now` also while no view is active.
    void publish(bool now = false);
    QList<Row> current() const;
    QList<int> changedRoles(const Row &was, const Row &now) const;
    void systemsChanged();
    // Sets the mask to `value`, or with none asks for it; the device's
    // answer is reported, its refusal or silence shown.
    void requestMask(const QString &value = {});

    QPointer<Family> family;
    QPointer<SatelliteSystems> systems;
    gnss::Catalogue emptyCatalogue;
    std::unique_ptr<gnss::Sky> sky;
    QList<Row> rows;
    QSet<int> sections;
    QSet<int> seen;
    QString context;
    int cells;
    int signalColumns;
    QString signalRole;
    QJsonObject statuses;
    QString maskKey;
    int maskMin;
    int maskMax;
    ActiveViews views;
    bool scrolling = false;
    bool pending = false;
    QTimer pause;     // the stream paused: what was collected counts
    QTimer publishing; // one publication per turn of the event loop
    Stopwatch clock;
};

} // namespace models
