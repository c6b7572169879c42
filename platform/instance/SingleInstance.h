#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QFileSystemWatcher;
class QSocketNotifier;

// One instance of the program per user session. The judge is a lock on a file in the
// runtime folder: an open-file-description lock, which the kernel drops when its holder
// ends however it ends, and which others can test without taking it (so a probe never
// makes a starting instance believe another one runs). The file itself means nothing: it
// is never deleted, its content (the holder's pid) is only informative, and a file that
// is empty, holds garbage or is left from a killed holder is simply locked again. When the
// runtime folder or the file cannot be used, an abstract unix socket named after the user
// and the application decides instead, and the cause is printed.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Judge { LockFile, AbstractSocket, None };

    ~SingleInstance() override;

    // The claim for this process, or nullptr when another instance holds it.
    static std::unique_ptr<SingleInstance> acquire(const QString& applicationIdentifier);
    // Whether an instance holds the claim now. Never takes it, so it is safe to ask while
    // an instance starts.
    static bool isRunning(const QString& applicationIdentifier);
    // The holder's process id, or 0 when none runs (or it cannot be told).
    static qint64 holderPid(const QString& applicationIdentifier);
    // The lock file, or a null string when the runtime folder cannot be used.
    static QString lockPath(const QString& applicationIdentifier);
    // The abstract socket's name (without its leading NUL).
    static QByteArray socketName(const QString& applicationIdentifier);

    Judge judge() const { return m_judge; }

Q_SIGNALS:
    // The lock file was removed under this instance and another instance has claimed it
    // since: this one should end.
    void lost();

private:
    explicit SingleInstance(const QString& applicationIdentifier);
    bool claim();
    bool claimSocket();
    void watchLockFile();
    void recheck();

    QString m_identifier;
    Judge m_judge = Judge::None;
    int m_lockFd = -1;
    int m_socketFd = -1;
    QFileSystemWatcher* m_watcher = nullptr;
    QSocketNotifier* m_socketNotifier = nullptr;
};
