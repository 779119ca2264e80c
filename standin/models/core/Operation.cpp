/*
 * Tracks one operation at a time and reports it by signals. start() opens it, setCurrent()
 * restarts the watchdog, and finish(), fail() or cancel() closes it through stop(), which clears
 * `active` before the end signals go out, so their slots find it no longer running.
 */
#include <models/core/Operation.h>

namespace models {

Operation::Operation(QObject *parent) : QObject(parent)
{
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [this] { fail(tr("The device stopped answering")); });
}

void Operation::setTimeout(int milliseconds)
{
    limit = qMax(0, milliseconds);
    // A new limit counts from now, not from the last step.
    if (active)
        watch();
}

void Operation::watch()
{
    if (limit > 0)
        watchdog.start(limit);
    else
        watchdog.stop();
}

void Operation::start(int count)
{
    if (active)
        return;
    active = true;
    if (!failure.isEmpty()) {
        failure.clear();
        emit errorChanged();
    }
    setCount(count);
    if (done != 0) {
        done = 0;
        emit currentChanged();
    }
    watch();
    emit runningChanged();
    emit started();
}

void Operation::setCount(int count)
{
    count = qMax(0, count);
    if (count == total)
        return;
    total = count;
    emit countChanged();
}

void Operation::advance(int steps)
{
    setCurrent(done + steps);
}

void Operation::setCurrent(int current)
{
    if (!active)
        return;
    // Comes before the comparison, so that a repeated position also counts as a sign of life.
    watch();
    if (current == done)
        return;
    done = current;
    emit currentChanged();
    emit step(done);
}

void Operation::finish()
{
    if (!active)
        return;
    stop();
    emit finished();
    emit ended();
}

void Operation::fail(const QString &text)
{
    if (!active)
        return;
    stop();
    // Never left empty, so error() has a text after each failure until the next start().
    failure = text.isEmpty() ? tr("The operation failed") : text;
    emit errorChanged();
    emit failed(failure);
    emit ended();
}

void Operation::cancel()
{
    if (!active)
        return;
    stop();
    emit cancelled();
    emit ended();
}

void Operation::stop()
{
    watchdog.stop();
    active = false;
    emit runningChanged();
}

} // namespace models
