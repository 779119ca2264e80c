// The start-up benchmark's two measures, shared by the program's render tool
// and the bare baseline window so both are measured the same way.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace bench {

// Milliseconds since the process was started, dynamic loading included.
inline long long processAgeMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the line
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowMs = boot.tv_sec * 1000.0 + boot.tv_nsec / 1e6;
    return static_cast<long long>(nowMs - startTicks * 1000.0 / sysconf(_SC_CLK_TCK));
}

// The resident set's high-water mark so far.
inline long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Prints the time and memory of the window's first frame, then quits. Both are
// taken where the frame is swapped (the render thread), the moment it is
// swapped, not when the GUI thread next looks: what that thread does after the
// first frame is not part of it.
inline void reportFirstFrame(QQuickWindow *window)
{
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            const long long ms = processAgeMs();
            const long kib = peakMemoryKiB();
            QMetaObject::invokeMethod(
                qApp,
                [ms, kib] {
                    std::printf("first-frame-ms %lld\n", ms);
                    std::printf("peak-memory-kib %ld\n", kib);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

} // namespace bench
