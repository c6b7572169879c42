#include "support/PrivateSessionBus.h"

#include <QDeadlineTimer>

PrivateSessionBus::PrivateSessionBus() {
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted()) {
        return;
    }
    const QDeadlineTimer deadline(20000);
    while (!m_daemon.canReadLine() && !deadline.hasExpired()) {
        m_daemon.waitForReadyRead(int(deadline.remainingTime()));
    }
    m_address = m_daemon.readLine().trimmed();
    if (!m_address.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    }
}

PrivateSessionBus::~PrivateSessionBus() {
    m_daemon.terminate();
    m_daemon.waitForFinished();
}
