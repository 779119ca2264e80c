#pragma once

#include <models/position/Fix.h>

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QTimer>

#include <array>
#include <functional>
#include <vector>

namespace models {
class Family;
}

namespace models::position {

class ScatterPlot;

// An axis of a chart. Its change is told once per turn of the event loop:
// fixes that arrive together (a receiver's backlog) move the axis once.
class Range : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();

protected:
    void notify();

private:
    bool pending = false;
};

// A value axis of a chart: the extent of the data, from the first point on
// (min == max while there is one point, 0 before any).
class ValueRange : public Range
{
    Q_OBJECT
    Q_PROPERTY(double min READ min NOTIFY changed)
    Q_PROPERTY(double max READ max NOTIFY changed)
public:
    using Range::Range;
    double min() const { return low; }
    double max() const { return high; }
    void reset();
    void include(double value, bool first);

private:
    double low = 0;
    double high = 0;
};

// The time axis of the height chart (UTC, as its title says), with the span in
// minutes as text. The chart's x values are milliseconds since 1970.
class TimeRange : public Range
{
    Q_OBJECT
    Q_PROPERTY(QDateTime min READ min NOTIFY changed)
    Q_PROPERTY(QDateTime max READ max NOTIFY changed)
    Q_PROPERTY(QString duration READ duration NOTIFY changed)
public:
    using Range::Range;
    QDateTime min() const;
    QDateTime max() const;
    QString duration() const;
    void reset();
    void include(qint64 ms, bool first);

private:
    qint64 low = 0;
    qint64 high = 0;
};

// One chart of the scatter plot (longitude against latitude, or height against
// time): a Qt Graphs scatter series per solution kind, announced to the views
// through addSeries when it first gets a point. The series are made from their
// QML type and driven through their meta-object: Qt Graphs, and the 3D stack
// beneath it, load with the first series instead of with the program.
//
// The model keeps every fix, but a series holds one point per cell of a grid
// laid over the data's extent (`cells` cells along each axis): points that a
// view would draw on top of each other are drawn once. A view pays for every
// marker on every frame, so when the chart would draw more than `points`
// markers the cells double in size, which keeps a day of fixes drawable; where
// the extent outgrows the grid, they double as well, and the series are filled
// again. The selected fix is shown on its own, at its exact place, in one more
// series of one point.
class ScatterChart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *xAxis READ xAxis CONSTANT)
    Q_PROPERTY(QObject *yAxis READ yAxis CONSTANT)
public:
    using Projection = std::function<QPointF(const Fix &)>;

    ScatterChart(ScatterPlot *plot, QObject *xAxis, QObject *yAxis, Projection projection, int cells,
                 int pointBudget);

    QObject *xAxis() const { return horizontal; }
    QObject *yAxis() const { return vertical; }

    // A point of this chart was clicked: its colour (the solution's) and values.
    Q_INVOKABLE void selectByPos(const QColor &color, double x, double y);

    // For the plot: a new fix (already in the plot's list), an emptied plot,
    // the selected fix (or -1).
    void add(qsizetype index);
    void clear();
    void showSelection(qsizetype index);
    QPointF project(const Fix &fix) const { return projection(fix); }

    // What the views are given (tests, benchmarks): QScatterSeries objects.
    QList<QObject *> series() const;
    qsizetype drawnPoints() const;

signals:
    void addSeries(QObject *series);

protected:
    // A view that starts listening after points arrived is given the series.
    void connectNotify(const QMetaMethod &signal) override;

private slots:
    // A series was given a view's marker component (the series is the sender).
    void watchDelegate();

private:
    struct Layer
    {
        QObject *series = nullptr;
        bool announced = false;
        QHash<quint64, bool> cells;
    };
    struct Grid
    {
        double origin = 0;
        double low = 0;
        double high = 0;
        int exponent = std::numeric_limits<int>::min(); // cell size 2^exponent
    };

    Layer &layer(int quality);
    QObject *makeSeries();
    void announce(QObject *series, bool &announced);
    quint64 cellOf(QPointF p) const;
    bool widen(Grid &grid, double value, bool first);
    void refill();

    ScatterPlot *plot;
    int budget;
    qsizetype drawn = 0;
    QObject *horizontal;
    QObject *vertical;
    Projection projection;
    int cellsPerAxis;
    std::array<Layer, 9> layers; // by fix quality; 0 unused
    QObject *selection = nullptr;
    bool selectionAnnounced = false;
    Grid gridX;
    Grid gridY;
};

// What the information panel shows of the selected fix.
class ScatterInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool selection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString lat READ lat NOTIFY changed)
    Q_PROPERTY(QString lon READ lon NOTIFY changed)
    Q_PROPERTY(QString hgt READ hgt NOTIFY changed)
    Q_PROPERTY(QString sol READ sol NOTIFY changed)
    Q_PROPERTY(QString time READ time NOTIFY changed)
public:
    using QObject::QObject;
    bool hasSelection() const { return selected; }
    QString lat() const;
    QString lon() const;
    QString hgt() const;
    QString sol() const;
    QString time() const;
    void show(const Fix &fix);
    void clear();
    void retranslate() { emit changed(); }

signals:
    void changed();

private:
    bool selected = false;
    Fix fix;
};

// The scatter plot of the positions a Javad or Velmar receiver reports: while
// `active`, every GGA fix of the family's stream is kept and plotted. A run
// ends with stop(), after its time limit (interruptByTime) or when no fix came
// for a while (interruptedByTimeout); the data stays until the next start(),
// clear() or the end of the connection.
class ScatterPlot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QObject *plane READ plane CONSTANT)
    Q_PROPERTY(QObject *height READ height CONSTANT)
    Q_PROPERTY(QObject *info READ info CONSTANT)
public:
    // It plots what `family`'s receiver sends.
    ScatterPlot(const QJsonObject &json, QObject *parent, Family *family = nullptr);
    static QObject *create(const QJsonObject &json, QObject *parent, const QString &context);

    bool isActive() const { return active; }
    ScatterChart *plane() const { return planeChart; }
    ScatterChart *height() const { return heightChart; }
    ScatterInfo *info() const { return infoModel; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void clear();

    const std::vector<Fix> &fixes() const { return collected; }
    qsizetype selectedFix() const { return selected; }
    // The fix of `quality` that `chart` draws at (x, y), or the nearest one.
    void select(ScatterChart *chart, int quality, QPointF at);

    // A line the receiver sent (connected to the family's stream).
    void take(const gnss::Nmea::Line &line);
    // A fix, as if the receiver had sent it (benchmarks).
    void add(const Fix &fix);

signals:
    void activeChanged();
    void interruptByTime();
    void interruptedByTimeout();

private:
    void end();
    void setActive(bool on);

    bool active = false;
    std::vector<Fix> collected;
    qsizetype selected = -1;
    FixReader reader;
    ValueRange *longitude;
    ValueRange *latitude;
    ValueRange *heights;
    TimeRange *times;
    ScatterChart *planeChart;
    ScatterChart *heightChart;
    ScatterInfo *infoModel;
    QTimer timeLimit;
    QTimer silence;
};

} // namespace models::position
