#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <unistd.h>

// Whether pid is a process this test started: it runs with the test's own HOME. A pid read
// from a lock file can be stale and by now name a process of another test (pids wrap fast
// on a busy machine), so a test signals only processes that pass this.
inline bool isProcessOfThisTest(qint64 pid) {
    if (pid <= 0 || pid == qint64(::getpid())) {
        return false;
    }
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environment.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray home = "HOME=" + QFile::encodeName(QDir::homePath());
    const QList<QByteArray> entries = environment.readAll().split('\0');
    return entries.contains(home);
}
