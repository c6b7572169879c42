#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace Reliability {

// How many trials a test runs: the variable's value when set, else the default (what CI
// runs on every change; the long runs set the variable).
inline int trialCount(const char* variable, int fallback) {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue(variable, &ok);
    return ok && count > 0 ? count : fallback;
}

// As root, gives this thread (and what it starts) mounts and a network of its own: a tmpfs
// mounted here disappears with the test, and the program's abstract socket cannot meet
// another test's program on the same machine. False when that is not possible.
inline bool isolateFromMachine() {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS | CLONE_NEWNET) != 0) {
        return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A small tmpfs at folder (which must exist), for a disk that fills up.
inline bool mountSmallDisk(const QString& folder, const QByteArray& options) {
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                   options.constData()) == 0;
}

// A private X server (no tray) on a free display; stops with the object.
class XServer {
public:
    XServer() {
        m_process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                 QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                 QStringLiteral("-screen"), QStringLiteral("0"),
                                                 QStringLiteral("640x480x24"),
                                                 // no reset between the programs it serves
                                                 QStringLiteral("-noreset")});
        if (m_process.waitForStarted(10000)) {
            while (!m_process.canReadLine() && m_process.waitForReadyRead(20000)) {
            }
            const QByteArray number = m_process.readLine().trimmed();
            if (!number.isEmpty()) {
                m_display = ':' + number;
            }
        }
    }
    ~XServer() {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when the server did not start.
    QByteArray display() const { return m_display; }

private:
    QProcess m_process;
    QByteArray m_display;
};

}  // namespace Reliability
