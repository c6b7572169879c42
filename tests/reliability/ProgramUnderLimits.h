#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include <sys/resource.h>

// The real program started with limits of the system set for it alone (prlimit's effect),
// for the runs that must end in a clear status and message rather than a death.
namespace ProgramUnderLimits {

inline QString program() {
    return qEnvironmentVariable("LUMENSWAP_PROGRAM");
}

struct Limit {
    int resource = RLIMIT_NOFILE;
    rlim_t soft = RLIM_INFINITY;
    rlim_t hard = RLIM_INFINITY;
};

// Starts the program with `arguments` under `limits`; the environment is this process's.
inline void start(QProcess& process, const QStringList& arguments, std::vector<Limit> limits) {
    process.setChildProcessModifier([limits = std::move(limits)] {
        for (const Limit& limit : limits) {
            const rlimit value{limit.soft, limit.hard};
            ::setrlimit(limit.resource, &value);
        }
    });
    process.start(program(), arguments);
}

struct Finished {
    bool ended = false;  // within the time given
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;  // the signal when it crashed
    QByteArray standardError;
    qint64 elapsedMs = 0;
};

// Runs the program to its end (at most timeoutMs).
inline Finished run(const QStringList& arguments, std::vector<Limit> limits,
                    int timeoutMs = 30000) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    start(process, arguments, std::move(limits));
    Finished finished;
    finished.ended = process.waitForStarted() && process.waitForFinished(timeoutMs);
    if (!finished.ended) {
        process.kill();
        process.waitForFinished();
    }
    finished.elapsedMs = clock.elapsed();
    finished.exitStatus = process.exitStatus();
    finished.exitCode = process.exitCode();
    finished.standardError = process.readAllStandardError();
    return finished;
}

// How the run ended, for the figures: "exit 1" or "killed by signal 25".
inline QString endOf(const Finished& finished) {
    if (!finished.ended) {
        return QStringLiteral("still running");
    }
    return finished.exitStatus == QProcess::NormalExit
               ? QStringLiteral("exit %1").arg(finished.exitCode)
               : QStringLiteral("killed by signal %1").arg(finished.exitCode);
}

// A file's size, or -1 when it does not exist.
inline qint64 sizeOf(const QString& path) {
    return QFile::exists(path) ? QFile(path).size() : -1;
}

}  // namespace ProgramUnderLimits
