/*
 * Installs handlers for fatal signals that leave a dump, and optionally a text report, on disk
 * before the process dies from the same signal. Installation gathers what would be risky to obtain
 * during a crash: the executable path, UTC offset, loaded unwinder and alternate stack. The
 * handler then works from that shared state and the stored configuration, building its text in
 * fixed-size Line buffers and writing it with plain system calls. Configuration therefore has to
 * be set before a crash can occur, and installation has to precede any use of the process time.
 */
#include "CrashHook.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CrashConfig config;
char executablePath[4096];
long utcOffsetSeconds = 0;
timespec startTime{};
// A stack overflow leaves no room on the normal stack for a handler, so the handler runs on this
// one. Its path buffers and Line objects must all fit here.
char alternateStack[256 * 1024];
const int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// Local time without localtime(), which may lock or allocate: the offset is
// taken once at installation.
void formatTimestamp(char *out, std::size_t size)
{
    // Shifting by the offset first lets plain UTC arithmetic yield local time. C++ division
    // truncates toward zero, so t = -1 gives day 0 and -1 s, which the correction below turns into
    // day -1 and 86399 s.
    long t = long(time(nullptr)) + utcOffsetSeconds;
    long days = t / 86400;
    long secs = t % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // Years here begin on 1 March, which puts a leap day last. For 1970-01-01, doe is 135080, yoe
    // 369, doy 306 and mp 10, giving day 1, month 1 and year 369 + 1600 + 1 = 1970.
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    CrashHook::Line line;
    line.appendNumber(year, 4, '0');
    line.append("-");
    line.appendNumber(month, 2, '0');
    line.append("-");
    line.appendNumber(day, 2, '0');
    line.append("_");
    line.appendNumber(secs / 3600, 2, '0');
    line.append("-");
    line.appendNumber(secs / 60 % 60, 2, '0');
    line.append("-");
    line.appendNumber(secs % 60, 2, '0');
    std::size_t n = std::strlen(line.data());
    if (n >= size)
        n = size - 1;
    std::memcpy(out, line.data(), n);
    out[n] = '\0';
}

// Creates each level in turn: "/a/b" makes "/a", then "/a/b". Starting at index 1 skips the root
// slash, and including the terminator covers a last level without a trailing slash. Results of
// mkdir are ignored because existing levels fail normally.
void makePath(const char *dir)
{
    char path[4096];
    std::size_t n = std::strlen(dir);
    if (n >= sizeof path)
        return;
    std::memcpy(path, dir, n + 1);
    for (std::size_t i = 1; i <= n; ++i) {
        if (path[i] == '/' || path[i] == '\0') {
            const char keep = path[i];
            path[i] = '\0';
            ::mkdir(path, 0755);
            path[i] = keep;
        }
    }
}

void writeDump(int fd, int sig, siginfo_t *info)
{
    CrashHook::Line head;
    head.append("VelmarGNSS crash dump\nSignal: ");
    head.appendNumber(sig);
    head.append(" (");
    head.append(signalName(sig));
    head.append(")\nFault address: ");
    char address[32];
    const unsigned long value = info ? reinterpret_cast<unsigned long>(info->si_addr) : 0;
    const char *digits = "0123456789abcdef";
    int pos = 0;
    address[pos++] = '0';
    address[pos++] = 'x';
    // Sixteen nibbles, highest first, so the address always has full width: 0x1f ends in "1f"
    // after fourteen zeros.
    for (int shift = 60; shift >= 0; shift -= 4)
        address[pos++] = digits[(value >> shift) & 0xf];
    address[pos] = '\0';
    head.append(address);
    head.append("\nProcess: ");
    head.appendNumber(long(getpid()));
    head.append("\nBacktrace of the faulting thread:\n");
    // Written before unwinding starts, so the signal and address survive if the backtrace itself
    // faults.
    head.writeTo(fd);
    void *frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, fd);
}

void writeReport(const char *path, const char *timestamp)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    CrashHook::Line report;
    report.append("Crash Report\n============\nTimestamp: ");
    report.append(timestamp);
    report.append("\n\nEnvironment Info:\nApp Version: ");
    report.append(config.appVersion.c_str());
    report.append("\nBuild Config: ");
    report.append(config.buildConfig.c_str());
    report.append("\nPlatform: Linux\nExecutable: ");
    report.append(executablePath);
    report.append("\n");
    if (!config.notes.empty()) {
        report.append("Notes: ");
        report.append(config.notes.c_str());
        report.append("\n");
    }
    report.append("\n");
    report.writeTo(fd);
    ::close(fd);
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    // A second fault while handling the first ends the process at once.
    static volatile sig_atomic_t handling = 0;
    if (handling) {
        signal(sig, SIG_DFL);
        raise(sig);
        // A signal is blocked while its own handler runs, so the raise above can stay pending;
        // this exit then ends the process, with 139 for SIGSEGV (11).
        _exit(128 + sig);
    }
    handling = 1;
    const int savedErrno = errno;

    if (config.beforeDumpCallback)
        config.beforeDumpCallback();

    char timestamp[32];
    formatTimestamp(timestamp, sizeof timestamp);

    CrashHook::Line base;
    // Directory and base name are joined without a separator, so the directory must bring its own
    // trailing slash.
    base.append(config.crashDumpDir.c_str());
    base.append(config.dumpBaseName.c_str());
    if (config.timestampInFileNames) {
        base.append("_");
        base.append(timestamp);
    }
    CrashHook::Line dumpPath = base;
    dumpPath.append(".dmp");
    CrashHook::Line reportPath = base;
    reportPath.append(".txt");

    makePath(config.crashDumpDir.c_str());
    const int dump = ::open(dumpPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (dump >= 0) {
        writeDump(dump, sig, info);
        ::close(dump);
        // The report depends on the dump having been opened.
        if (config.textReport)
            writeReport(reportPath.data(), timestamp);
        if (config.crashDialogEnabled) {
            // No window can be shown from a signal handler: the notice goes
            // to the standard error stream instead.
            CrashHook::Line notice;
            notice.append("Crash Detected: Crash occurred. Dump written to:\n");
            notice.append(dumpPath.data());
            notice.append("\n");
            notice.writeTo(STDERR_FILENO);
        }
    }

    // Runs even when the dump could not be opened or the text report is off, so the paths passed
    // may name files that do not exist.
    if (config.afterDumpCallback) {
        const CrashContext context{dumpPath.data(), reportPath.data(), timestamp, sig};
        config.afterDumpCallback(context);
    }

    errno = savedErrno;
    // End the way the fault would have: default action, signal unblocked.
    signal(sig, SIG_DFL);
    sigset_t pending;
    sigemptyset(&pending);
    sigaddset(&pending, sig);
    // The kernel blocked this signal on entry; without unblocking, the raise would only leave it
    // pending and the default action would not run here.
    sigprocmask(SIG_UNBLOCK, &pending, nullptr);
    raise(sig);
    _exit(128 + sig);
}

} // namespace

namespace CrashHook {

void setGlobalConfig(const CrashConfig &newConfig) { config = newConfig; }

const CrashConfig &globalConfig() { return config; }

void install()
{
    clock_gettime(CLOCK_MONOTONIC, &startTime);
    const ssize_t n = readlink("/proc/self/exe", executablePath, sizeof executablePath - 1);
    // readlink adds no terminator and returns -1 on failure, which becomes an empty path.
    executablePath[n > 0 ? n : 0] = '\0';

    tzset();
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    utcOffsetSeconds = local.tm_gmtoff;

    // backtrace() loads its unwinder on first use, which allocates: do it now.
    void *warmUp[2];
    backtrace(warmUp, 2);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    // An alternate stack belongs to the calling thread alone, so the thread that installs is the
    // one covered.
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // Registered last, so a crash finds the state above ready.
    for (int sig : fatalSignals)
        sigaction(sig, &action, nullptr);
}

// Text beyond the capacity is cut silently, with one byte kept for the terminator; a null pointer
// adds nothing.
void Line::append(const char *text)
{
    while (text && *text && length + 1 < sizeof buffer)
        buffer[length++] = *text++;
    buffer[length] = '\0';
}

void Line::appendNumber(long value, int width, char pad)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest long value from overflowing.
    unsigned long v = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v && n < 20);
    if (negative)
        digits[n++] = '-';
    // Digits were collected in reverse, so padding goes out first: 7 at width 2 with '0' gives
    // "07".
    for (int i = n; i < width; ++i)
        append(pad == '0' ? "0" : " ");
    char text[24];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    text[n] = '\0';
    append(text);
}

void Line::appendProcessTime()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The nanosecond part may be negative: from 1.9 s to 3.1 s is 2000 - 800 = 1200 ms, printed as
    // "     1.200".
    const long ms = (now.tv_sec - startTime.tv_sec) * 1000 + (now.tv_nsec - startTime.tv_nsec) / 1000000;
    appendNumber(ms / 1000, 6);
    append(".");
    appendNumber(ms % 1000, 3, '0');
}

void Line::writeTo(int fd) const
{
    std::size_t done = 0;
    while (done < length) {
        // A write may take only part of the text, so the loop resumes after it; an error stops it
        // rather than spinning inside the handler.
        const ssize_t n = ::write(fd, buffer + done, length - done);
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
}

} // namespace CrashHook
