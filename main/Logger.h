#pragma once

#include <QtGlobal>
#include <QString>

struct CrashContext;

// The process-wide file logger: every Qt message goes to "log.txt" under the
// application data folder and then on to the handler that was there before.
class Logger
{
public:
    static Logger &instance();

    Logger(const Logger &) = delete;
    Logger &operator=(const Logger &) = delete;

private:
    Logger();
};

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void copyLogOnCrash(const CrashContext &crash);
