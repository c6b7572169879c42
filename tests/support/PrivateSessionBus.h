#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// A session bus of the test's own (dbus-daemon), so nothing reaches the user's session.
// It runs with a configuration of its own whose only service folder is an empty
// temporary one: no service installed on the machine is ever activated by it. A test that
// needs a real service adds it with addService(); services the bus starts inherit the
// environment given here, so set it up before the bus starts.
// The address is put into DBUS_SESSION_BUS_ADDRESS for the rest of the process.
// Of type System it stands in for the system bus instead (for the services tests play, such
// as logind or timedated): its address goes into DBUS_SYSTEM_BUS_ADDRESS.
class PrivateSessionBus {
public:
    enum class Type { Session, System };

    explicit PrivateSessionBus(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
        Type type = Type::Session);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the daemon could not be started.
    QByteArray address() const { return m_address; }

    // Makes `name` activatable on this bus by running `command` (absolute program path
    // first). The bus notices new service files by itself.
    bool addService(const QString& name, const QStringList& command);

    // The pid of the process that owns `name` on this bus, or 0.
    qint64 ownerPid(const QString& name) const;

    // Process ids of the services the bus activated, so a test can end what it started.
    QList<qint64> activatedPids() const;

private:
    bool startedByThisBus(qint64 pid) const;

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QByteArray m_address;
    QStringList m_services;
};
