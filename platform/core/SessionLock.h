#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// A lock shared by every process of this user's session, held for one short piece of work (a
// switch of the appearance), so that two processes never read, decide and write at once. It is
// an open-file-description lock on a file in the runtime folder, which the kernel drops however
// its holder ends; where the runtime folder cannot be used, an abstract unix socket named after
// the user, the runtime folder and the lock decides instead. Waiting is bounded.
class SessionLock {
public:
    // Waits up to `timeout` for the lock named `name` (a file name: "<identifier>.switch").
    SessionLock(const QString& name, std::chrono::milliseconds timeout);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    bool isHeld() const { return m_fd >= 0; }
    // Why the lock was not had, in a sentence; empty while held.
    QString failureReason() const { return m_failure; }

    // The lock's file, or a null string when the runtime folder cannot be used.
    static QString lockPath(const QString& name);
    static QByteArray socketName(const QString& name);

private:
    int m_fd = -1;
    QString m_failure;
};
