#pragma once

#include <cstddef>
#include <string>

// What the crash hook hands to the callback after it has written its files.
struct CrashContext
{
    const char *dumpFilePath;
    const char *reportFilePath;
    const char *timestamp;
    int exceptionCode; // the signal number on Linux
};

struct CrashConfig
{
    std::string crashDumpDir;
    bool crashDialogEnabled = false;
    void (*afterDumpCallback)(const CrashContext &) = nullptr;
    std::string dumpBaseName = "crash";
    bool timestampInFileNames = true;
    bool textReport = true;
    std::string appVersion = "unknown";
    std::string buildConfig = "Release";
    std::string notes;
    void (*beforeDumpCallback)() = nullptr;
};

// Catches fatal signals, writes a dump (the faulting thread's backtrace) and a
// text report into the crash folder, calls the callback and ends the process.
// Everything it does after the fault is async-signal-safe.
namespace CrashHook {

void setGlobalConfig(const CrashConfig &config);
const CrashConfig &globalConfig();
void install();

// A fixed-size text buffer that can be filled inside a signal handler.
class Line
{
public:
    void append(const char *text);
    void appendNumber(long value, int width = 0, char pad = ' ');
    void appendProcessTime(); // seconds since start, as Qt prints %{time process}
    const char *data() const { return buffer; }
    void writeTo(int fd) const;

private:
    char buffer[4608] = {};
    std::size_t length = 0;
};

} // namespace CrashHook
