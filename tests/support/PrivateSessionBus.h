#pragma once

#include <QByteArray>
#include <QProcess>

// A session bus of the test's own (dbus-daemon), so nothing reaches the user's session.
// The address is put into DBUS_SESSION_BUS_ADDRESS for the rest of the process.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the daemon could not be started.
    QByteArray address() const { return m_address; }

private:
    QProcess m_daemon;
    QByteArray m_address;
};
