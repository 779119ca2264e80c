/*
 * Collects position fixes from decoded NMEA lines during a timed run and draws them in two scatter
 * charts, latitude over longitude and height over time. A line goes through take() to the reader;
 * a resulting fix goes to add(), which stores it, extends the axis ranges and hands its index to
 * both charts. The charts read the fixes back from the plot and draw one point per grid cell and
 * solution, rebuilding from the stored fixes whenever the grid gets coarser. A picked point goes
 * back to the plot, which marks the same fix in both charts and fills the info texts.
 */
#include <models/position/ScatterPlot.h>
#include <models/position/Solution.h>
#include <models/engine/Family.h>
#include <models/gnss/NmeaStream.h>
#include <models/gnss/Angle.h>
#include <models/core/Figures.h>
#include <models/core/LanguageWatch.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QPointer>
#include <QQmlEngine>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace models::position {

namespace {

// Cells below this size (2^-60 of an axis unit) never matter: the first fix
// starts there and the grid widens from it.
constexpr int smallestExponent = -60;

// The colour every series gives its selected point: amber stands out against
// all solution colours.
const QColor selectedColor(0xff, 0xc1, 0x07);

// A new Qt Graphs scatter series. Linking Qt Graphs would load it, and the 3D
// stack beneath it, with every start of the program (some 10 MiB and 30 ms)
// for a tool used after a connection if at all; the series is made from its
// QML type instead, by an engine kept for the purpose, once the first one is
// needed.
QObject *newScatterSeries(QObject *parent)
{
    // The engine belongs to the application object and the component to the engine. The QPointer
    // turns null when they go, so a stale component is never used.
    static QPointer<QQmlComponent> component;
    if (!component) {
        auto *engine = new QQmlEngine(QCoreApplication::instance());
        component = new QQmlComponent(engine, engine);
        component->setData("import QtGraphs\nScatterSeries {}", QUrl());
    }
    QObject *series = component->create();
    if (!series) {
        // Nothing is drawn, and nothing else fails: the calls below find no methods.
        qWarning() << "scatter plot: no Qt Graphs series:" << component->errorString();
        series = new QObject;
    }
    // The series are handed to QML views; with C++ ownership no JavaScript garbage collection can
    // delete one that a chart still points to.
    QQmlEngine::setObjectOwnership(series, QQmlEngine::CppOwnership);
    series->setParent(parent);
    return series;
}

// The plain QObject made when Qt Graphs fails has no such property and counts as 0, so it is never
// announced or listed.
qsizetype countOf(const QObject *series)
{
    return series->property("count").value<qsizetype>();
}

// The hemisphere letters are the position editor's, in its language.
QString hemisphereLetter(const char *letter)
{
    // The context has to equal the class name of Direction, under which its texts are translated
    // by default.
    return QCoreApplication::translate("models::position::Direction", letter);
}

// The sign picks the letter: a latitude of -0.5 takes S, while 0 takes N.
QString degreesMinutesSeconds(double value, const char *positive, const char *negative)
{
    return gnss::Angle::text(value, 5, hemisphereLetter(value < 0 ? negative : positive));
}

} // namespace

// Gathers all changes made before the event loop runs again into one `changed`, so a burst of
// fixes updates the axes once.
void Range::notify()
{
    if (pending)
        return;
    pending = true;
    QMetaObject::invokeMethod(this, [this] {
        // Lowered before the signal, so that a change made by a slot is queued again and not lost.
        pending = false;
        emit changed();
    }, Qt::QueuedConnection);
}

// Both ends at 0 stand for an empty range; one that is empty already stays silent.
void ValueRange::reset()
{
    if (low == 0 && high == 0)
        return;
    low = high = 0;
    notify();
}

// The first value replaces both ends. If it were merged with the empty range's zeros, a single
// longitude of 24 would give an axis from 0 to 24.
void ValueRange::include(double value, bool first)
{
    if (!std::isfinite(value))
        return;
    if (first) {
        if (low == value && high == value)
            return;
        low = high = value;
    } else if (value < low) {
        low = value;
    } else if (value > high) {
        high = value;
    } else {
        return;
    }
    notify();
}

QDateTime TimeRange::min() const { return QDateTime::fromMSecsSinceEpoch(low, QTimeZone::UTC); }

QDateTime TimeRange::max() const { return QDateTime::fromMSecsSinceEpoch(high, QTimeZone::UTC); }

// Minutes from milliseconds: a span of 90000 gives 1.5.
QString TimeRange::duration() const { return figures::decimal((high - low) / 60000.0, 1); }

void TimeRange::reset()
{
    if (low == 0 && high == 0)
        return;
    low = high = 0;
    notify();
}

// Works as ValueRange::include() does, except that a first time is always notified.
void TimeRange::include(qint64 utcMs, bool first)
{
    if (first) {
        low = high = utcMs;
        notify();
        return;
    }
    if (utcMs < low)
        low = utcMs;
    else if (utcMs > high)
        high = utcMs;
    else
        return;
    notify();
}

// The number of cells is held at 1 or more because widen() divides by it.
ScatterChart::ScatterChart(ScatterPlot *plot, QObject *xAxis, QObject *yAxis, Projection projection, int cells,
                           int pointBudget)
    // Every solution kind needs a point at the least, however coarse the grid.
    : QObject(plot), plot(plot), budget(std::max(32, pointBudget)), horizontal(xAxis), vertical(yAxis),
      projection(std::move(projection)), cellsPerAxis(std::max(1, cells))
{
}

void ScatterChart::selectByPos(const QColor &color, double x, double y)
{
    // A view reports only a colour and a place, so the colour has to lead back to the solution.
    // One that yields 0 is ignored.
    if (const int quality = Solution::fromColor(color))
        plot->select(this, quality, {x, y});
}

QObject *ScatterChart::makeSeries()
{
    QObject *series = newScatterSeries(this);
    series->setProperty("selectedColor", selectedColor);
    // A series keeps the marker component of the view that took it last. When
    // that view goes while another still shows the series, the series must not
    // keep the dead component: it is dropped, and the views still there are
    // given the series again and set their own.
    QQmlProperty delegate(series, QStringLiteral("pointDelegate"));
    // The property's signal is only known at run time, so it is connected through meta-methods. On
    // a plain QObject it is invalid and the connection is left out.
    const QMetaMethod changed = delegate.property().notifySignal();
    const QMetaMethod watch = metaObject()->method(metaObject()->indexOfMethod("watchDelegate()"));
    if (changed.isValid() && watch.isValid())
        connect(series, changed, this, watch);
    return series;
}

// Runs each time a view sets its marker component, and ties a cleanup to the life of that
// component. It relies on sender(), so it has to be invoked by the series' signal.
void ScatterChart::watchDelegate()
{
    QObject *series = sender();
    auto *component = series ? series->property("pointDelegate").value<QQmlComponent *>() : nullptr;
    if (!component)
        return;
    QPointer<QObject> guarded(series);
    // `component` serves only as an address to compare: at this point the object is being
    // destroyed. If another view's component has taken its place meanwhile, the series is left
    // alone.
    connect(component, &QObject::destroyed, series, [this, guarded, component] {
        if (!guarded || guarded->property("pointDelegate").value<QQmlComponent *>() != component)
            return;
        guarded->setProperty("pointDelegate", QVariant::fromValue<QQmlComponent *>(nullptr));
        // Queued, so that the views get the series after the destruction under way has finished.
        QMetaObject::invokeMethod(this, [this, guarded] {
            if (guarded && countOf(guarded) > 0)
                emit addSeries(guarded);
        }, Qt::QueuedConnection);
    });
}

// A series is made when the first fix of its solution turns up, so unused solutions cost nothing.
// `quality` is used as an array index unchecked.
ScatterChart::Layer &ScatterChart::layer(int quality)
{
    Layer &l = layers[size_t(quality)];
    if (!l.series) {
        l.series = makeSeries();
        l.series->setProperty("color", Solution::color(quality));
    }
    return l;
}

// Views hear of a series only once it has a point, and once per run: the flag stays set through
// every refill() until clear().
void ScatterChart::announce(QObject *series, bool &announced)
{
    if (announced || countOf(series) == 0)
        return;
    announced = true;
    emit addSeries(series);
}

// A view that connects in the middle of a run has missed the earlier addSeries signals, so they
// are sent again. Series still without points follow later through announce().
void ScatterChart::connectNotify(const QMetaMethod &signal)
{
    if (signal != QMetaMethod::fromSignal(&ScatterChart::addSeries))
        return;
    // After the view's creation has finished; a view that has the series
    // already only moves it to the end of its list.
    QMetaObject::invokeMethod(this, [this] {
        for (const Layer &l : layers)
            if (l.announced)
                emit addSeries(l.series);
        if (selectionAnnounced)
            emit addSeries(selection);
    }, Qt::QueuedConnection);
}

// Packs the two cell numbers into one key, x in the upper half. They count from the first fix and
// may be negative, hence the step through qint32: x = -1 and y = 2 give 0xFFFFFFFF00000002.
// widen() has to run first, as it keeps the numbers within cellsPerAxis and so within 32 bits.
quint64 ScatterChart::cellOf(QPointF p) const
{
    const auto index = [](double v, const Grid &g) {
        return quint32(qint32(std::floor((v - g.origin) / std::ldexp(1.0, g.exponent))));
    };
    return quint64(index(p.x(), gridX)) << 32 | index(p.y(), gridY);
}

// Takes a value into the grid's extent and returns true when the cell size changed, which makes
// all stored cell keys invalid.
bool ScatterChart::widen(Grid &grid, double value, bool first)
{
    if (first || grid.exponent == std::numeric_limits<int>::min()) {
        grid.origin = grid.low = grid.high = value;
        grid.exponent = smallestExponent;
        return true;
    }
    grid.low = std::min(grid.low, value);
    grid.high = std::max(grid.high, value);
    const double span = grid.high - grid.low;
    if (span <= std::ldexp(1.0, grid.exponent) * cellsPerAxis)
        return false;
    // The smallest power of two that covers the span: with 128 cells a span of 3 gives log2(3 /
    // 128) = -5.4, so the exponent is -5 and 96 cells of 1/32 are used. Taking at least exponent +
    // 1 makes sure that the cells grow even if rounding gives the old size.
    const int needed = int(std::ceil(std::log2(span / cellsPerAxis)));
    grid.exponent = std::max({grid.exponent + 1, needed, smallestExponent});
    return true;
}

// The fix has to be in plot->fixes() already, since refill() draws it from there.
void ScatterChart::add(qsizetype index)
{
    const Fix &fix = plot->fixes()[size_t(index)];
    const QPointF p = projection(fix);
    const bool first = index == 0;
    // Both calls are made before the test: joined by || in one expression, the second axis would
    // miss the value whenever the first one widened.
    const bool widenedX = widen(gridX, p.x(), first);
    const bool widenedY = widen(gridY, p.y(), first);
    if (widenedX || widenedY) {
        refill();
        return;
    }
    Layer &l = layer(fix.quality);
    const quint64 cell = cellOf(p);
    // Cells are kept per solution, so fixes of two solutions in one cell are both drawn. Within
    // one solution the first fix stays and later ones are left out.
    if (l.cells.contains(cell))
        return;
    l.cells.insert(cell, true);
    // The budget counts the points of all solutions together. One step up doubles the cell on both
    // axes, merging up to four cells into one.
    if (++drawn > budget) {
        ++gridX.exponent;
        ++gridY.exponent;
        refill();
        return;
    }
    QMetaObject::invokeMethod(l.series, "append", Q_ARG(QPointF, p));
    announce(l.series, l.announced);
}

// Replays all fixes in their order, so the first in a cell wins as it does in add(). The points
// are gathered in lists first and each series gets them in one call, whatever number of coarser
// grids had to be tried.
void ScatterChart::refill()
{
    std::array<QList<QPointF>, 9> points;
    for (int coarser = 0;; ++coarser) {
        for (Layer &l : layers)
            l.cells.clear();
        for (QList<QPointF> &list : points)
            list.clear();
        drawn = 0;
        for (const Fix &fix : plot->fixes()) {
            const QPointF p = projection(fix);
            Layer &l = layer(fix.quality);
            const quint64 cell = cellOf(p);
            if (l.cells.contains(cell))
                continue;
            l.cells.insert(cell, true);
            points[size_t(fix.quality)].append(p);
            ++drawn;
        }
        // Sixty-four doublings take any extent down to a single cell.
        if (drawn <= budget || coarser == 64)
            break;
        ++gridX.exponent;
        ++gridY.exponent;
    }
    // A series kept from an earlier run may have no points in this one and is then emptied.
    for (size_t q = 0; q < layers.size(); ++q) {
        Layer &l = layers[q];
        if (!l.series)
            continue;
        if (points[q].isEmpty())
            QMetaObject::invokeMethod(l.series, "clear");
        else
            QMetaObject::invokeMethod(l.series, "replace", Q_ARG(QList<QPointF>, points[q]));
        announce(l.series, l.announced);
    }
}

// The series objects are kept for the next run and only emptied. With the flags lowered, each is
// announced again at its next point, and the fresh grids start from the next first fix. The plot
// has to drop its fixes along with this, since a refill() would draw them again.
void ScatterChart::clear()
{
    for (Layer &l : layers) {
        l.cells.clear();
        if (l.series)
            QMetaObject::invokeMethod(l.series, "clear");
        l.announced = false;
    }
    if (selection)
        QMetaObject::invokeMethod(selection, "clear");
    selectionAnnounced = false;
    gridX = gridY = Grid();
    drawn = 0;
}

// The selection is a series of its own holding one point, so it stays visible even when its fix
// was thinned out of the grid. A negative index empties it.
void ScatterChart::showSelection(qsizetype index)
{
    if (index < 0) {
        if (selection)
            QMetaObject::invokeMethod(selection, "clear");
        return;
    }
    const Fix &fix = plot->fixes()[size_t(index)];
    if (!selection)
        selection = makeSeries();
    selection->setProperty("color", Solution::color(fix.quality));
    const QPointF p = projection(fix);
    if (countOf(selection) == 0)
        QMetaObject::invokeMethod(selection, "append", Q_ARG(QPointF, p));
    else
        QMetaObject::invokeMethod(selection, "replace", Q_ARG(qsizetype, 0), Q_ARG(QPointF, p));
    // Stays false if the call fails. Selecting the point is what makes it show in selectedColor.
    bool selected = false;
    QMetaObject::invokeMethod(selection, "isPointSelected", qReturnArg(selected), Q_ARG(qsizetype, 0));
    if (!selected)
        QMetaObject::invokeMethod(selection, "selectPoint", Q_ARG(qsizetype, 0));
    announce(selection, selectionAnnounced);
}

QList<QObject *> ScatterChart::series() const
{
    QList<QObject *> all;
    for (const Layer &l : layers)
        if (l.series && countOf(l.series) > 0)
            all.append(l.series);
    if (selection && countOf(selection) > 0)
        all.append(selection);
    return all;
}

// Includes the selection, so 100 points and a selected one give 101; `drawn` does not count it.
qsizetype ScatterChart::drawnPoints() const
{
    qsizetype n = 0;
    for (const QObject *s : series())
        n += countOf(s);
    return n;
}

QString ScatterInfo::lat() const { return selected ? degreesMinutesSeconds(fix.lat, "N", "S") : QString(); }

QString ScatterInfo::lon() const { return selected ? degreesMinutesSeconds(fix.lon, "E", "W") : QString(); }

QString ScatterInfo::hgt() const { return selected ? figures::decimal(fix.height, 3) : QString(); }

QString ScatterInfo::sol() const { return selected ? Solution::name(fix.quality) : QString(); }

QString ScatterInfo::time() const
{
    if (!selected)
        return {};
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(fix.utcMs, QTimeZone::UTC);
    // Milliseconds are written only when there are some: 12:00:00.200 shows them, 12:00:00 does
    // not.
    return figures::dateTime(t, t.time().msec() ? figures::Clock::Milliseconds : figures::Clock::Seconds);
}

void ScatterInfo::show(const Fix &shown)
{
    selected = true;
    // Kept as a copy, so the texts do not depend on the plot's list, whose storage moves as it
    // grows.
    fix = shown;
    emit changed();
}

void ScatterInfo::clear()
{
    if (!selected)
        return;
    selected = false;
    fix = {};
    emit changed();
}

ScatterPlot::ScatterPlot(const QJsonObject &json, QObject *parent, Family *family)
    : QObject(parent),
      longitude(new ValueRange(this)), latitude(new ValueRange(this)), heights(new ValueRange(this)),
      times(new TimeRange(this)), infoModel(new ScatterInfo(this))
{
    const int cells = json.value(QStringLiteral("cells")).toInt(128);
    const int points = json.value(QStringLiteral("points")).toInt(1500);
    planeChart = new ScatterChart(this, longitude, latitude, [](const Fix &f) { return QPointF(f.lon, f.lat); }, cells,
                                  points);
    // Milliseconds since 1970 are far below 2^53, so a double holds them exactly.
    heightChart = new ScatterChart(this, times, heights, [](const Fix &f) { return QPointF(double(f.utcMs), f.height); },
                                   cells, points);

    timeLimit.setSingleShot(true);
    // QTimer takes an int of milliseconds: a limit is at most 24 days.
    timeLimit.setInterval(int(std::clamp(json.value(QStringLiteral("timeLimitS")).toDouble(86400) * 1000, 1.0, 2e9)));
    // The run is over before the signal goes out, so slots find the plot inactive. The collected
    // fixes stay for viewing, here and after a timeout.
    connect(&timeLimit, &QTimer::timeout, this, [this] {
        setActive(false);
        emit interruptByTime();
    });
    silence.setSingleShot(true);
    silence.setInterval(int(std::clamp(json.value(QStringLiteral("timeoutS")).toDouble(10) * 1000, 1.0, 2e9)));
    connect(&silence, &QTimer::timeout, this, [this] {
        emit interruptedByTimeout();
        // The tool stops the run on this signal; without a tool shown, the model does.
        if (active)
            stop();
    });

    if (family) {
        connect(NmeaStream::of(family), &NmeaStream::lineDecoded, this, &ScatterPlot::take);
        connect(family, &Family::ended, this, &ScatterPlot::end);
    }
    if (auto *watch = LanguageWatch::instance()) {
        connect(watch, &LanguageWatch::changed, infoModel, &ScatterInfo::retranslate);
        // The duration is written with the language's decimal mark.
        connect(watch, &LanguageWatch::changed, times, &Range::changed);
    }
}

QObject *ScatterPlot::create(const QJsonObject &json, QObject *parent, const QString &)
{
    return new ScatterPlot(json, parent, Family::of(parent));
}

// Switching on starts no timer: start() does that. Switching off stops both even when the plot was
// inactive already.
void ScatterPlot::setActive(bool on)
{
    if (!on) {
        timeLimit.stop();
        silence.stop();
    }
    if (active == on)
        return;
    active = on;
    emit activeChanged();
}

// The reader is not reset, so a date received before the run still serves it. The silence timer
// runs from the beginning, which also ends a run that never gets a fix.
void ScatterPlot::start()
{
    clear();
    setActive(true);
    timeLimit.start();
    silence.start();
}

void ScatterPlot::stop() { setActive(false); }

// List, charts, selection and ranges are emptied together, because the charts and `selected` hold
// on to fixes by index. Whether a run is active is left as it is, so add() can call this in the
// middle of one.
void ScatterPlot::clear()
{
    collected.clear();
    collected.shrink_to_fit();
    selected = -1;
    planeChart->clear();
    heightChart->clear();
    infoModel->clear();
    longitude->reset();
    latitude->reset();
    heights->reset();
    times->reset();
}

// Unlike clear(), this also resets the reader, so nothing it has gathered is carried into the next
// connection.
void ScatterPlot::end()
{
    stop();
    clear();
    reader.reset();
}

void ScatterPlot::take(const gnss::Nmea::Line &line)
{
    // Dates come from RMC also between runs.
    if (const auto fix = reader.take(line); fix && active)
        add(*fix);
}

// The limit for dropping is one hour: a clock two seconds off keeps the earlier fixes, a clock one
// day off loses them. Looking at the last fix is enough, since it is the one just before the
// receiver's date arrived.
void ScatterPlot::add(const Fix &fix)
{
    // Fixes dated by the computer's clock before the receiver's own date came
    // are dropped when the two disagree: one stray day would squeeze the whole
    // time axis.
    if (!fix.datedByClock && !collected.empty() && collected.back().datedByClock
        && std::abs(fix.utcMs - collected.back().utcMs) > 3600 * 1000)
        clear();
    collected.push_back(fix);
    // Determined after the possible clear(), so that a fix following it starts new ranges and
    // grids.
    const bool first = collected.size() == 1;
    longitude->include(fix.lon, first);
    latitude->include(fix.lat, first);
    heights->include(fix.height, first);
    times->include(fix.utcMs, first);
    const qsizetype index = qsizetype(collected.size()) - 1;
    planeChart->add(index);
    heightChart->add(index);
    // Starting a running QTimer begins its interval anew, so the timeout measures the time since
    // the last fix; lines without one do not extend it.
    if (active)
        silence.start();
}

void ScatterPlot::select(ScatterChart *chart, int quality, QPointF at)
{
    // The point as the chart holds it, or else the nearest fix of its solution,
    // measured in the chart's own proportions.
    const double spanX = std::max(1e-300, std::abs(chart == planeChart ? longitude->max() - longitude->min()
                                                                        : double(times->max().toMSecsSinceEpoch()
                                                                                 - times->min().toMSecsSinceEpoch())));
    // Distances are fractions of each axis: over an hour and 2 m of height, one second off counts
    // 0.0003 and half a metre 0.25. In raw units the milliseconds would drown the height. The tiny
    // minimum avoids dividing by zero when all values are equal.
    const double spanY = std::max(1e-300, chart == planeChart ? latitude->max() - latitude->min()
                                                               : heights->max() - heights->min());
    qsizetype best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < collected.size(); ++i) {
        if (collected[i].quality != quality)
            continue;
        const QPointF p = chart->project(collected[i]);
        // An exact match ends the search, so of several fixes at one place the earliest is taken,
        // as it is by the charts when they thin.
        if (p.x() == at.x() && p.y() == at.y()) {
            best = qsizetype(i);
            break;
        }
        const double d = std::hypot((p.x() - at.x()) / spanX, (p.y() - at.y()) / spanY);
        if (d < bestDistance) {
            bestDistance = d;
            best = qsizetype(i);
        }
    }
    // Without a fix of that solution the earlier selection stays.
    if (best < 0)
        return;
    selected = best;
    planeChart->showSelection(best);
    heightChart->showSelection(best);
    infoModel->show(collected[size_t(best)]);
}

} // namespace models::position
