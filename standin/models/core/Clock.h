#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace models {

// The clock and the random numbers behind what the device model and the
// simulated devices show. They run live. With VELMARGNSS_FIXED_CLOCK set in the
// environment (read once: the render tool's --fixed sets it) every run shows
// the same page, so that a render can be compared with a reference image:
// the clock stands at one instant, random numbers come from one seed, the
// machine's own serial ports stay out of the port list, loopback servers
// show numbers of their own (Loopback.h) and shown values do not age
// (Stopwatch). Timers and time-outs keep real time either way.
namespace Clock {

bool fixed();
// Fixes the clock or lets it run, for a test.
void setFixed(bool fixed);

// Now, or the fixed instant.
qint64 msecsSinceEpoch();
QDateTime utc();

// A random number: the system's, or the next of a sequence of one seed.
quint32 random();

} // namespace Clock

// How old a shown value is (a solution's age, whether a satellite's report
// is still current), as QElapsedTimer measures it; on a fixed clock no time
// passes.
class Stopwatch
{
public:
    void start() { timer.start(); }
    void invalidate() { timer.invalidate(); }
    bool isValid() const { return timer.isValid(); }
    qint64 elapsed() const { return Clock::fixed() ? 0 : timer.elapsed(); }

private:
    QElapsedTimer timer;
};

} // namespace models
