#include <models/core/Clock.h>

#include <QMutex>
#include <QRandomGenerator>
#include <QTimeZone>

#include <atomic>

namespace models::Clock {

namespace {

// -1 until the environment is read.
std::atomic<int> fixedState{-1};

// A date in the range of the simulated devices' own dates (firmware, options).
constexpr qint64 fixedInstant = 1797330600000; // 2026-12-15 10:30:00 UTC

QMutex randomMutex;

} // namespace

bool fixed()
{
    int state = fixedState.load();
    if (state < 0) {
        state = qEnvironmentVariableIsEmpty("VELMARGNSS_FIXED_CLOCK") ? 0 : 1;
        fixedState.store(state);
    }
    return state == 1;
}

void setFixed(bool fixed)
{
    fixedState.store(fixed ? 1 : 0);
}

qint64 msecsSinceEpoch()
{
    return fixed() ? fixedInstant : QDateTime::currentMSecsSinceEpoch();
}

QDateTime utc()
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch(), QTimeZone::UTC);
}

quint32 random()
{
    if (!fixed())
        return QRandomGenerator::global()->generate();
    static QRandomGenerator sequence(1);
    const QMutexLocker lock(&randomMutex);
    return sequence.generate();
}

} // namespace models::Clock
