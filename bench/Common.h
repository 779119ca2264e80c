// What the benchmarks share: a data folder of their own and the processor
// time of a thread.
#pragma once

#include <QTemporaryDir>

#include <ctime>

namespace bench {

// The model's store and log go to `home`, and no password reaches a keychain:
// a run never touches the developer's own settings.
inline void isolate(const QTemporaryDir &home)
{
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("VELMAR_KEYCHAIN", "off");
}

// CPU time of the calling thread: what that thread itself spent, whatever
// else the machine was doing meanwhile.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace bench
