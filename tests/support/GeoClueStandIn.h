#pragma once

#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// GeoClue's stand-in (tests/platform/location/geoclue_stand_in.cpp) on a private bus of system
// type, which is the system bus for the rest of the process. Make it before anything connects
// to the system bus: Qt connects once per process.
class GeoClueStandIn {
public:
    explicit GeoClueStandIn(const QString& program)
        : m_bus(QProcessEnvironment::systemEnvironment(), PrivateSessionBus::Type::System),
          m_program(program) {}

    ~GeoClueStandIn() { (void)stop(); }

    GeoClueStandIn(const GeoClueStandIn&) = delete;
    GeoClueStandIn& operator=(const GeoClueStandIn&) = delete;

    bool isBusRunning() const { return !m_bus.address().isEmpty() && m_dir.isValid(); }

    // Starts the stand-in with its options (see its source); true once it owns GeoClue's name.
    bool start(const QStringList& options) {
        if (!stop()) {
            return false;
        }
        m_process.setProgram(m_program);
        m_process.setArguments(QStringList{QStringLiteral("--log"), logPath()} + options);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        return m_process.waitForStarted() && QTest::qWaitFor([this] { return ownsName(); }, 10000);
    }

    // Ends the stand-in; true once the bus has let its name go.
    bool stop() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished();
        }
        return QTest::qWaitFor([this] { return !ownsName(); }, 10000);
    }

    // What the stand-in was asked, one line per call or property access, since the last
    // clearCalls().
    QStringList calls() const {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void clearCalls() { QFile::remove(logPath()); }

private:
    QString logPath() const { return m_dir.filePath(QStringLiteral("calls.log")); }

    bool ownsName() const {
        QDBusConnection watcher = QDBusConnection::connectToBus(
            QString::fromUtf8(m_bus.address()), QStringLiteral("geoclue-stand-in-watcher"));
        return watcher.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.GeoClue2"));
    }

    PrivateSessionBus m_bus;
    QString m_program;
    QTemporaryDir m_dir;
    QProcess m_process;
};
