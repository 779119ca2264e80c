#pragma once

#include <models/gnss/Catalogue.h>
#include <models/gnss/Nmea.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <optional>

namespace models::gnss {

// One satellite in view, as the last complete report of its system gave it.
struct Satellite
{
    int system = -1;     // index in the catalogue
    int number = 0;      // as NMEA numbers it
    QString id;          // as the receiver wrote it
    int elevation = unknown;
    int azimuth = unknown;
    QList<int> snr;      // dB-Hz per signal column, -1: no signal
    bool used = false;   // in the position fix

    static constexpr int unknown = -1000;
    bool tracked() const { return std::any_of(snr.begin(), snr.end(), [](int v) { return v >= 0; }); }
    bool sameSatellite(const Satellite &o) const { return system == o.system && number == o.number; }
    bool operator==(const Satellite &o) const = default;
};

// The sky a receiver reports in its NMEA 0183 stream: GSV for the satellites
// in view (one cycle of sentences per talker, and per signal since NMEA 4.10),
// GSA for the satellites in the fix, GGA, RMC and GNS for whether there is one.
//
// The cycles of one talker are collected while its GSV sentences follow each
// other; when anything else comes (or the stream pauses: flush()) the complete
// cycles together replace that talker's satellites. A cycle with a missing,
// repeated or reordered sentence is dropped, and the satellites shown before
// stay until a complete report comes.
//
// A cycle is one signal even where only some of its sentences name it (some
// receivers write the signal id into the last sentence of a cycle alone): a
// sentence that names none continues whichever cycle waits for it, and the
// signal one sentence names holds for the whole cycle.
class Sky
{
public:
    Sky(const Catalogue *catalogue, int columns);

    // One line of the stream, received at `nowMs` (any monotonic clock). True
    // when the satellites or their state changed. Sentences without a
    // checksum are not taken.
    bool take(const Nmea::Line &line, qint64 nowMs);
    // The stream paused: what has been collected counts now.
    bool flush(qint64 nowMs);
    void clear();

    // Sorted by system (in catalogue order), then by number.
    QList<Satellite> satellites() const;
    // Every system reported since the last clear().
    QSet<int> systemsSeen() const { return seen; }
    bool hasFix() const { return fix; }
    int columns() const { return columnCount; }

    // A talker not reported for this long loses its satellites (the receiver
    // stopped tracking that system, or its output was turned off).
    static constexpr qint64 staleMs = 10000;

private:
    struct Cycle
    {
        QString signal; // empty while none of its sentences has named it
        int total = 0;
        int next = 1;
        bool complete = false;
        // Their SNR goes into a column once the cycle's signal is known.
        QList<std::pair<Satellite, std::optional<int>>> heard;
    };

    bool handle(const Nmea::Sentence &s, qint64 nowMs);
    bool takeGsv(const Nmea::Sentence &s, qint64 nowMs);
    void takeGsa(const Nmea::Sentence &s);
    bool setFix(bool on);
    bool endRun(qint64 nowMs);
    bool endGsaRun();
    bool dropStale(qint64 nowMs);

    const Catalogue *catalogue;
    int columnCount;

    QString runTalker;           // the talker whose GSV cycles are being collected
    QList<Cycle> cycles;         // of that talker, in the order they began
    struct Report
    {
        QList<Satellite> satellites;
        qint64 at = 0;
    };
    QHash<QString, Report> reports; // by talker
    bool gsaRun = false;
    QSet<quint64> usedCollecting;
    QSet<quint64> used;
    bool fix = true;
    QSet<int> seen;
};

} // namespace models::gnss
