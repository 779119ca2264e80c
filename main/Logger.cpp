/*
 * Sends each Qt message to a log file and then to the handler installed before, and after a crash
 * copies that log beside the dump. Normal logging uses Qt under a mutex; the crash path uses plain
 * system calls and reads only what normal logging left ready for it, the open descriptor and the
 * path in a fixed buffer. Creating the logger sets up both, message handler first.
 */
#include "Logger.h"
#include "CrashHook.h"
#include "Version.h"

#include <settings/AppPath.h>

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QRecursiveMutex>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;
QByteArray logFilePath;
QFile *logStream = nullptr;
QRecursiveMutex logLock;

// What the crash path needs, kept where a signal handler can read it without
// allocating or locking.
std::atomic<int> logFd{-1};
char crashLogPath[4096];

} // namespace

Logger &Logger::instance()
{
    static Logger *logger = new Logger; // never destroyed: messages are logged to the very end
    return *logger;
}

Logger::Logger()
{
    previousHandler = qInstallMessageHandler(logMessageHandler);
    // This first message opens the log and fills the crash path's descriptor and file name before
    // the crash hook is installed. Logged ahead of the pattern, it lacks the time and type prefix.
    qInfo() << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy, hh:mm:ss"));
    qSetMessagePattern(QStringLiteral(
        "[%{time process}, %{type}] %{message}%{if-debug}\n\t%{function}, %{line}%{endif}"));

    CrashConfig config;
    config.crashDumpDir = settings::AppPath::root(QStringLiteral("crash_dumps/")).toLocal8Bit().toStdString();
    config.crashDialogEnabled = true;
    config.appVersion = programVersion;
    config.afterDumpCallback = copyLogOnCrash;
    CrashHook::setGlobalConfig(config);
    CrashHook::install();
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString formatted = qFormatLogMessage(type, context, message);
    {
        QMutexLocker locker(&logLock);
        if (logFilePath.isEmpty()) {
            logFilePath = settings::AppPath::root(QStringLiteral("log.txt")).toLocal8Bit();
            qstrncpy(crashLogPath, logFilePath.constData(), sizeof crashLogPath);
        }
        // After a failed open the stream is not open, so the next message tries again; until one
        // succeeds logFd stays -1.
        if (!logStream || !logStream->isOpen()) {
            delete logStream;
            logStream = new QFile(QString::fromLocal8Bit(logFilePath));
            if (logStream->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
                logFd.store(logStream->handle());
        }
        if (logStream->isOpen()) {
            logStream->write(formatted.toLocal8Bit());
            logStream->write("\n");
            // Hands each line to the system at once, as the crash copy reads the file by its path
            // and would miss text still in Qt's buffer.
            logStream->flush();
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

namespace {

// The crash path runs inside a signal handler: it writes with plain system
// calls into fixed buffers, in the program's log line layout.
void crashLogLine(const char *text)
{
    CrashHook::Line line;
    line.append("[");
    line.appendProcessTime();
    line.append(", critical] ");
    line.append(text);
    line.append("\n");
    const int fd = logFd.load();
    if (fd >= 0)
        line.writeTo(fd);
    line.writeTo(STDERR_FILENO);
}

bool copyFile(const char *from, const char *to)
{
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    // O_EXCL makes the copy fail rather than overwrite an existing file.
    const int out = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        // A short write counts as a failure too, and what was copied so far stays.
        if (n < 0 || ::write(out, buffer, size_t(n)) != n) {
            ok = false;
            break;
        }
    }
    ::close(in);
    ::close(out);
    return ok;
}

} // namespace

void copyLogOnCrash(const CrashContext &crash)
{
    const char *dir = CrashHook::globalConfig().crashDumpDir.c_str();
    CrashHook::Line text;
    text.append("Crash occurred. Dump and log written to:\n\t \"");
    text.append(dir);
    text.append("\"");
    // Written before the copy, so that the copied log holds this line as well.
    crashLogLine(text.data());

    CrashHook::Line copy;
    // The folder must end in a slash, as none is added: "/d/" and timestamp "T1" give
    // "/d/log_T1.txt".
    copy.append(dir);
    copy.append("log_");
    copy.append(crash.timestamp);
    copy.append(".txt");
    // An empty path means that no message has set up the log yet.
    if (crashLogPath[0] == '\0' || !copyFile(crashLogPath, copy.data()))
        crashLogLine("Cannot copy the log file to the dump folder");
}
