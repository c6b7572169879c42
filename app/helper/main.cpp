// The login helper: started by the desktop at login, it waits (a bounded time) until
// the desktop's tray is there, starts lumenswap unless it already runs, and exits. It
// shows nothing and says nothing.

#include "platform/core/Bundle.h"
#include "platform/core/InstallLayout.h"
#include "platform/launch/SingleInstance.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QThread>

#include <memory>

#include "BuildSettings.h"

namespace {

constexpr int kTrayWaitMs = 30000;
constexpr int kPollMs = 250;

bool statusNotifierWatcherPresent() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

bool hasDisplay() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing to say to anyone: Qt's own messages (no display, …) are dropped too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Bundle::setDefaultIdentifier(QString::fromUtf8(BuildSettings::bundleIdentifier));
    // lumenswap gets the environment the desktop gave us.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A display lets Qt look for an X11 tray as well; without one only the session bus
    // can tell. A display that cannot be opened must not end the helper.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                       ? "wayland;xcb;offscreen"
                                       : "xcb;offscreen");
    }
    std::unique_ptr<QCoreApplication> app;
    if (hasDisplay()) {
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QDeadlineTimer deadline(kTrayWaitMs);
    for (;;) {
        if (statusNotifierWatcherPresent() ||
            (qobject_cast<QApplication*>(app.get()) && QSystemTrayIcon::isSystemTrayAvailable())) {
            break;
        }
        if (deadline.hasExpired()) {
            break;  // start it anyway: the user asked for it at login
        }
        QThread::msleep(kPollMs);
        QCoreApplication::processEvents();
    }

    if (SingleInstance::isRunning(Bundle::main().bundleIdentifier())) {
        return 0;
    }
    const QString program = InstallLayout::mainProgram(QCoreApplication::applicationDirPath());
    QProcess process;
    process.setProgram(program);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached() ? 0 : 1;
}
