#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <csignal>

#include <unistd.h>

namespace {

// Only the folder the test fills is searched for services: no <standard_session_servicedirs/>,
// no <includedir>, so the machine's session.d and the desktop's services play no part.
QByteArray configuration(const QString& dir, PrivateSessionBus::Type type) {
    const QByteArray path = dir.toHtmlEscaped().toLocal8Bit();
    const QByteArray name = type == PrivateSessionBus::Type::System ? "system" : "session";
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>" +
           name +
           "</type>\n"
           "  <keep_umask/>\n"
           "  <listen>unix:dir=" +
           path +
           "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <servicedir>" +
           path +
           "/services</servicedir>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

QString quoted(const QString& argument) {
    QString out = argument;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

}  // namespace

bool PrivateSessionBus::startedByThisBus(qint64 pid) const {
    if (pid <= 0 || pid == qint64(::getpid()) || m_address.isEmpty()) {
        return false;
    }
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environment.open(QIODevice::ReadOnly)) {
        return false;
    }
    return environment.readAll().split('\0').contains("DBUS_STARTER_ADDRESS=" + m_address);
}

PrivateSessionBus::PrivateSessionBus(const QProcessEnvironment& environment, Type type) {
    if (!m_dir.isValid() || !QDir().mkpath(m_dir.path() + QStringLiteral("/services"))) {
        return;
    }
    const QString config = m_dir.path() + (type == Type::System ? QStringLiteral("/system.conf")
                                                                : QStringLiteral("/session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(configuration(m_dir.path(), type)) < 0) {
        return;
    }
    file.close();
    m_daemon.setProcessEnvironment(environment);
    // A session of its own: when the bus ends, what it started may signal its whole process
    // group on the way out, and the test must not be in it.
    m_daemon.setChildProcessModifier([] { ::setsid(); });
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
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
        qputenv(type == Type::System ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS",
                m_address);
    }
}

PrivateSessionBus::~PrivateSessionBus() {
    // Services the bus started outlive it unless ended here. Only a process that this bus
    // started is signalled (the bus gives its services DBUS_STARTER_ADDRESS): a pid can be
    // stale by the time it is used, and never this process itself.
    for (const qint64 pid : activatedPids()) {
        if (startedByThisBus(pid)) {
            ::kill(pid_t(pid), SIGTERM);
        }
    }
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

bool PrivateSessionBus::addService(const QString& name, const QStringList& command) {
    if (command.isEmpty() || !m_dir.isValid()) {
        return false;
    }
    QStringList words;
    for (const QString& argument : command) {
        words << quoted(argument);
    }
    // Written beside the folder and renamed in, so the bus never reads half a file.
    const QString path =
        m_dir.path() + QStringLiteral("/services/") + name + QStringLiteral(".service");
    const QString partial = m_dir.path() + QStringLiteral("/") + name + QStringLiteral(".partial");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray text = "[D-BUS Service]\nName=" + name.toUtf8() +
                            "\nExec=" + words.join(QLatin1Char(' ')).toUtf8() + "\n";
    if (file.write(text) != text.size() || !file.flush()) {
        return false;
    }
    file.close();
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        return false;
    }
    m_services << name;
    return true;
}

qint64 PrivateSessionBus::ownerPid(const QString& name) const {
    if (m_address.isEmpty()) {
        return 0;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(
        QString::fromUtf8(m_address),
        QStringLiteral("bus-owner-") + QString::fromUtf8(m_address.toHex()));
    const QDBusReply<uint> pid = bus.interface()->servicePid(name);
    return pid.isValid() ? qint64(pid.value()) : 0;
}

QList<qint64> PrivateSessionBus::activatedPids() const {
    QList<qint64> pids;
    for (const QString& name : m_services) {
        if (const qint64 pid = ownerPid(name)) {
            pids << pid;
        }
    }
    return pids;
}
