/*
 * Collects checked sentences into per-talker reports of satellites and a set of those used in the
 * fix, and joins the two on request. GSV sentences build up cycles until endRun() merges the
 * complete ones into the talker's report; GSA sentences fill a second set that endGsaRun() swaps
 * in whole. handle() closes a run as soon as a sentence that doesn't belong to it arrives, and
 * flush() does so when the stream pauses. The boolean results travel up to the caller and say
 * whether satellites() may now differ.
 */
#include <models/gnss/Sky.h>

#include <algorithm>

namespace models::gnss {

namespace {

// System in the high half, number in the low: system 2 with number 5 gives 2 * 2^32 + 5. The cast
// to quint32 keeps a negative number from spilling into the system's half.
quint64 keyOf(int system, int number) { return (quint64(quint32(system)) << 32) | quint32(number); }

bool before(const Satellite &a, const Satellite &b)
{
    return a.system != b.system ? a.system < b.system : a.number < b.number;
}

} // namespace

Sky::Sky(const Catalogue *catalogue, int columns) : catalogue(catalogue), columnCount(columns) {}

bool Sky::take(const Nmea::Line &line, qint64 nowMs)
{
    bool changed = false;
    for (const Nmea::Sentence &s : line.sentences)
        if (s.checked)
            changed |= handle(s, nowMs);
    return changed;
}

bool Sky::flush(qint64 nowMs)
{
    bool changed = false;
    if (!runTalker.isEmpty())
        changed |= endRun(nowMs);
    if (gsaRun)
        changed |= endGsaRun();
    // The single | makes dropStale() run even when a change is already known; || would skip it.
    return changed | dropStale(nowMs);
}

void Sky::clear()
{
    runTalker.clear();
    cycles.clear();
    reports.clear();
    gsaRun = false;
    usedCollecting.clear();
    used.clear();
    // Until a sentence says otherwise a fix is assumed, so a stream with GSA but no GGA, RMC or
    // GNS still marks its used satellites.
    fix = true;
    seen.clear();
}

bool Sky::handle(const Nmea::Sentence &s, qint64 nowMs)
{
    bool changed = false;
    const bool gsv = s.type == QLatin1String("GSV");
    // Runs are closed before the new sentence is read, so it can't mix with the old collection.
    // GSV from a second talker, for instance, first publishes what the first talker sent.
    if (!runTalker.isEmpty() && !(gsv && s.talker == runTalker))
        changed |= endRun(nowMs);
    if (gsaRun && s.type != QLatin1String("GSA"))
        changed |= endGsaRun();

    if (gsv) {
        changed |= takeGsv(s, nowMs);
    } else if (s.type == QLatin1String("GSA")) {
        takeGsa(s);
    } else if (const auto g = Nmea::gga(s)) {
        if (g->quality)
            changed |= setFix(*g->quality != 0);
    } else if (const auto r = Nmea::rmc(s)) {
        if (r->statusKnown)
            changed |= setFix(r->valid);
    } else if (const auto g = Nmea::gns(s)) {
        if (!g->modes.isEmpty())
            changed |= setFix(g->fix);
    }
    return changed;
}

bool Sky::takeGsv(const Nmea::Sentence &s, qint64 nowMs)
{
    const std::optional<Nmea::Gsv> g = Nmea::gsv(s);
    if (!g)
        return false;
    const int total = g->total, index = g->index;
    const QString &signal = g->signal;
    QList<std::pair<Satellite, std::optional<int>>> found;
    for (const Nmea::Gsv::Satellite &in : g->satellites) {
        Satellite sat;
        sat.number = in.number;
        if (in.elevation)
            sat.elevation = *in.elevation;
        if (in.azimuth)
            sat.azimuth = *in.azimuth;
        sat.system = catalogue->systemOf(s.talker, sat.number);
        if (sat.system < 0)
            continue; // a system this program does not know
        sat.id = in.id;
        found.append({sat, in.snr});
    }

    bool changed = false;
    if (runTalker.isEmpty())
        runTalker = s.talker;
    const auto completeOf = [this](const QString &named) {
        return std::any_of(cycles.cbegin(), cycles.cend(),
                           [&](const Cycle &c) { return c.complete && c.signal == named; });
    };
    const auto drop = [this](const QString &named) {
        cycles.removeIf([&](const Cycle &c) { return c.signal == named; });
    };
    qsizetype at = -1;
    // A first sentence always opens a new cycle. An unfinished one of the same signal is
    // discarded, and runTalker is set again because endRun() empties it.
    if (index == 1) {
        if (completeOf(signal)) { // the next epoch began without anything in between
            changed |= endRun(nowMs);
            runTalker = s.talker;
        }
        drop(signal);
        cycles.append(Cycle{signal, total, 1, false, {}});
        at = cycles.size() - 1;
    } else {
        // The latest cycle that waits for this sentence and has no other signal.
        for (qsizetype i = cycles.size() - 1; i >= 0 && at < 0; --i) {
            const Cycle &c = cycles.at(i);
            if (!c.complete && c.total == total && c.next == index
                && (c.signal.isEmpty() || signal.isEmpty() || c.signal == signal))
                at = i;
        }
        // Nothing waits for this sentence, so one was lost or repeated. After 1 of 2 and 2 of 2,
        // another 2 of 2 with the same signal removes even the completed cycle.
        if (at < 0) {
            drop(signal);
            return changed;
        }
    }
    Cycle &cycle = cycles[at];
    cycle.heard += found;
    cycle.next = index + 1;
    if (cycle.signal.isEmpty())
        cycle.signal = signal;
    if (index != total)
        return changed;
    // The cycle is taken out before endRun() can run, since that empties `cycles` and would
    // publish this one with the previous epoch.
    Cycle done = cycles.takeAt(at);
    done.complete = true;
    if (completeOf(done.signal)) {
        // Its signal, named after its first sentence, shows that the cycles
        // before it were the last epoch's.
        changed |= endRun(nowMs);
        runTalker = s.talker;
    }
    cycles.append(std::move(done));
    return changed;
}

void Sky::takeGsa(const Nmea::Sentence &s)
{
    if (!gsaRun) {
        gsaRun = true;
        usedCollecting.clear();
    }
    const std::optional<Nmea::Gsa> g = Nmea::gsa(s);
    // The run has been opened by now, so a run made up of such sentences alone ends with an empty
    // set and clears the used marks.
    if (!g || g->fixType < 2)
        return;
    // With fewer than 18 fields, or an id that gives no system, the talker and the satellite
    // number decide instead.
    const int system = s.fields.size() >= 18 ? catalogue->systemById(g->systemId) : -1;
    for (int n : g->numbers) {
        int own = -1;
        if (system >= 0) {
            // The system id of GPS covers the SBAS numbers too.
            const System &named = catalogue->at(system);
            own = named.talkers.isEmpty() ? system : catalogue->systemOf(named.talkers.first(), n);
        } else {
            own = catalogue->systemOf(s.talker, n);
        }
        if (own >= 0)
            usedCollecting.insert(keyOf(own, n));
    }
}

bool Sky::endGsaRun()
{
    gsaRun = false;
    if (used == usedCollecting)
        return false;
    used = usedCollecting;
    return true;
}

bool Sky::setFix(bool on)
{
    if (fix == on)
        return false;
    fix = on;
    // satellites() combines `fix` with `used`, so with no used satellites the switch makes no
    // visible difference.
    return !used.isEmpty();
}

bool Sky::endRun(qint64 nowMs)
{
    // The run's state is emptied first, so each way out leaves it ready for the next talker.
    // Incomplete cycles are lost here.
    const QString talker = std::exchange(runTalker, QString());
    QList<Cycle> collected = std::exchange(cycles, {});
    // Signal id order, so that the same report always merges the same way.
    std::stable_sort(collected.begin(), collected.end(),
                     [](const Cycle &a, const Cycle &b) { return a.signal < b.signal; });
    bool any = false;
    QList<Satellite> merged;
    for (const Cycle &cycle : std::as_const(collected)) {
        if (!cycle.complete)
            continue;
        any = true;
        for (const auto &[heard, snr] : cycle.heard) {
            // A satellite without a reading, or whose signal has no column here, still joins the
            // list; its columns stay at -1.
            const int column = snr ? catalogue->column(heard.system, cycle.signal) : -1;
            const bool inColumn = column >= 0 && column < columnCount;
            auto it = std::find_if(merged.begin(), merged.end(), [&](const Satellite &m) { return m.sameSatellite(heard); });
            if (it == merged.end()) {
                merged.append(heard);
                it = merged.end() - 1;
                it->snr = QList<int>(columnCount, -1);
            } else {
                // The first known position is kept, and later cycles just fill gaps.
                if (it->elevation == Satellite::unknown)
                    it->elevation = heard.elevation;
                if (it->azimuth == Satellite::unknown)
                    it->azimuth = heard.azimuth;
            }
            if (inColumn)
                it->snr[column] = *snr;
        }
    }
    // The earlier report stays, but its time isn't renewed, so it keeps ageing towards staleMs.
    if (!any)
        return false;
    // The comparison below depends on order; sorting keeps the same satellites in another sentence
    // order from counting as a change.
    std::sort(merged.begin(), merged.end(), before);
    for (const Satellite &sat : std::as_const(merged))
        seen.insert(sat.system);
    Report &report = reports[talker];
    report.at = nowMs;
    const bool changed = report.satellites != merged;
    report.satellites = std::move(merged);
    return changed | dropStale(nowMs);
}

bool Sky::dropStale(qint64 nowMs)
{
    bool changed = false;
    for (auto it = reports.begin(); it != reports.end();) {
        // Exactly staleMs still counts as fresh: a report from 1000 is kept at 11000 and dropped
        // at 11001. Dropping an empty one changes nothing shown.
        if (nowMs - it->at > staleMs) {
            changed |= !it->satellites.isEmpty();
            it = reports.erase(it);
        } else {
            ++it;
        }
    }
    return changed;
}

QList<Satellite> Sky::satellites() const
{
    QList<Satellite> all;
    for (const Report &report : reports)
        for (const Satellite &sat : report.satellites)
            if (std::none_of(all.begin(), all.end(), [&](const Satellite &a) { return a.sameSatellite(sat); }))
                all.append(sat);
    std::sort(all.begin(), all.end(), before);
    // The mark is set on the copies, so stored reports keep `used` false and endRun() compares
    // them without regard to the fix.
    for (Satellite &sat : all)
        sat.used = fix && used.contains(keyOf(sat.system, sat.number));
    return all;
}

} // namespace models::gnss
