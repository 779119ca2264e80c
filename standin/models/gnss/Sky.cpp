#include <models/gnss/Sky.h>

#include <algorithm>

namespace models::gnss {

namespace {

quint64 keyOf(int system, int number) { return (quint64(quint32(system)) << 32) | quint32(number); }

// A short whole number within a range.
bool number(const QString &text, int low, int high, int *out)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return false;
    *out = value;
    return true;
}

bool before(const Satellite &a, const Satellite &b)
{
    return a.system != b.system ? a.system < b.system : a.number < b.number;
}

} // namespace

Sky::Sky(const Catalogue *catalogue, int columns) : catalogue(catalogue), columnCount(columns) {}

bool Sky::take(QStringView line, qint64 nowMs)
{
    bool changed = false;
    for (const Nmea::Sentence &s : Nmea::sentences(line))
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
    fix = true;
    seen.clear();
}

bool Sky::handle(const Nmea::Sentence &s, qint64 nowMs)
{
    bool changed = false;
    const bool gsv = s.type == QLatin1String("GSV");
    if (!runTalker.isEmpty() && !(gsv && s.talker == runTalker))
        changed |= endRun(nowMs);
    if (gsaRun && s.type != QLatin1String("GSA"))
        changed |= endGsaRun();

    const QStringList &f = s.fields;
    if (gsv) {
        changed |= takeGsv(s, nowMs);
    } else if (s.type == QLatin1String("GSA")) {
        takeGsa(s);
    } else if (s.type == QLatin1String("GGA")) {
        if (f.size() > 5 && !f.at(5).isEmpty())
            changed |= setFix(f.at(5) != QLatin1String("0"));
    } else if (s.type == QLatin1String("RMC")) {
        if (f.size() > 1 && (f.at(1) == QLatin1String("A") || f.at(1) == QLatin1String("V")))
            changed |= setFix(f.at(1) == QLatin1String("A"));
    } else if (s.type == QLatin1String("GNS")) {
        if (f.size() > 5 && !f.at(5).isEmpty())
            changed |= setFix(std::any_of(f.at(5).begin(), f.at(5).end(), [](QChar c) { return c != u'N'; }));
    }
    return changed;
}

bool Sky::takeGsv(const Nmea::Sentence &s, qint64 nowMs)
{
    // total, number, in view, then blocks of id, elevation, azimuth, SNR, and
    // since NMEA 4.10 a signal id at the end.
    const QStringList &f = s.fields;
    int total = 0, index = 0, inView = 0;
    if (f.size() < 3 || !number(f.at(0), 1, 99, &total) || !number(f.at(1), 1, total, &index)
        || !number(f.at(2), 0, 999, &inView))
        return false;
    const qsizetype rest = f.size() - 3;
    QString signal;
    qsizetype blocks = rest / 4;
    switch (rest % 4) {
    case 0:
        break;
    case 1:
        signal = f.last();
        if (signal.size() != 1 || !signal.at(0).isLetterOrNumber())
            return false;
        break;
    case 3: // a last block without its (empty) SNR field
        ++blocks;
        break;
    default:
        return false;
    }

    QList<Satellite> found;
    for (qsizetype b = 0; b < blocks; ++b) {
        const qsizetype at = 3 + 4 * b;
        const QString &id = f.at(at);
        if (id.isEmpty())
            continue; // padding of a short last sentence
        Satellite sat;
        if (!number(id, 1, 999, &sat.number))
            return false;
        const QString &el = f.at(at + 1);
        const QString &az = f.at(at + 2);
        const QString snr = at + 3 < f.size() - (signal.isEmpty() ? 0 : 1) ? f.at(at + 3) : QString();
        int value = 0;
        if (!el.isEmpty() && !number(el, -90, 90, &sat.elevation))
            return false;
        if (!az.isEmpty()) {
            if (!number(az, 0, 360, &value))
                return false;
            sat.azimuth = value % 360;
        }
        sat.system = catalogue->systemOf(s.talker, sat.number);
        if (sat.system < 0)
            continue; // a system this program does not know
        sat.id = id;
        sat.snr = QList<int>(columnCount, -1);
        if (!snr.isEmpty()) {
            if (!number(snr, 0, 99, &value))
                return false;
            const int column = catalogue->column(sat.system, signal);
            if (column >= 0 && column < columnCount)
                sat.snr[column] = value;
        }
        found.append(sat);
    }

    bool changed = false;
    if (runTalker.isEmpty())
        runTalker = s.talker;
    Cycle &cycle = cycles[signal];
    if (index == 1) {
        if (cycle.complete) { // the next epoch began without anything in between
            changed |= endRun(nowMs);
            runTalker = s.talker;
        }
        cycles[signal] = Cycle{total, 1, false, {}};
    } else if (cycle.complete || cycle.total != total || cycle.next != index) {
        cycles.remove(signal);
        return changed;
    }
    Cycle &current = cycles[signal];
    current.satellites += found;
    current.next = index + 1;
    current.complete = index == total;
    return changed;
}

void Sky::takeGsa(const Nmea::Sentence &s)
{
    if (!gsaRun) {
        gsaRun = true;
        usedCollecting.clear();
    }
    // mode, fix type, twelve numbers, PDOP, HDOP, VDOP and, since NMEA 4.10,
    // the system id.
    const QStringList &f = s.fields;
    int fixType = 0;
    if (f.size() < 2 || !number(f.at(1), 1, 3, &fixType) || fixType < 2)
        return;
    int system = -1;
    bool ok = false;
    if (f.size() >= 18)
        system = catalogue->systemById(f.at(17).toInt(&ok, 16));
    const qsizetype last = std::min<qsizetype>(14, f.size() - 3);
    for (qsizetype i = 2; i < last; ++i) {
        int n = 0;
        if (!number(f.at(i), 1, 999, &n))
            continue;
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
    return !used.isEmpty();
}

bool Sky::endRun(qint64 nowMs)
{
    const QString talker = std::exchange(runTalker, QString());
    const QHash<QString, Cycle> collected = std::exchange(cycles, {});
    bool any = false;
    QList<Satellite> merged;
    // Signal id order, so that the same report always merges the same way.
    QStringList signalIds = collected.keys();
    signalIds.sort();
    for (const QString &signal : signalIds) {
        const Cycle &cycle = collected.value(signal);
        if (!cycle.complete)
            continue;
        any = true;
        for (const Satellite &sat : cycle.satellites) {
            auto it = std::find_if(merged.begin(), merged.end(), [&](const Satellite &m) { return m.sameSatellite(sat); });
            if (it == merged.end()) {
                merged.append(sat);
                continue;
            }
            if (it->elevation == Satellite::unknown)
                it->elevation = sat.elevation;
            if (it->azimuth == Satellite::unknown)
                it->azimuth = sat.azimuth;
            for (int c = 0; c < columnCount; ++c)
                if (sat.snr.at(c) >= 0)
                    it->snr[c] = sat.snr.at(c);
        }
    }
    if (!any)
        return false;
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
    for (Satellite &sat : all)
        sat.used = fix && used.contains(keyOf(sat.system, sat.number));
    return all;
}

} // namespace models::gnss
