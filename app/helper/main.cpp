// The login helper: started by the desktop at login, it waits (a bounded time) until
// the desktop's tray is there, starts lumenswap unless it already runs, and exits. It
// shows nothing, and says something only when the session bus does not answer.

#include "platform/core/Bundle.h"
#include "platform/core/InstallLayout.h"
#include "platform/instance/SingleInstance.h"
#include "platform/instance/SessionBusProbe.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "BuildSettings.h"

namespace {

constexpr int kTrayWaitMs = 30000;
constexpr int kPollMs = 250;
constexpr int kBusProbeMs = 2000;
constexpr int kGuardGraceMs = 1000;

// Asked with a bound of its own: the bus's default is 25 seconds a call.
bool statusNotifierWatcherPresent(int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    call << QStringLiteral("org.kde.StatusNotifierWatcher");
    const QDBusMessage reply = bus.call(call, QDBus::Block, qMax(timeoutMs, 1));
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

bool hasDisplay() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Starts lumenswap unless it already runs. Once: whichever of the wait and its guard comes
// second waits for the first and gets its status.
int startProgramOnce(const QString& program, const QString& identifier,
                     const QProcessEnvironment& environment) {
    static std::once_flag once;
    static int status = 0;
    std::call_once(once, [&] {
        if (SingleInstance::isRunning(identifier)) {
            return;
        }
        QProcess process;
        process.setProgram(program);
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        status = process.startDetached() ? 0 : 1;
    });
    return status;
}

// Ends the helper without tearing anything down: a bus connection that never completed
// would hold the toolkit's clean-up as well.
[[noreturn]] void leave(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing to say to anyone: Qt's own messages (no display, …) are dropped too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Bundle::setDefaultIdentifier(QString::fromUtf8(BuildSettings::bundleIdentifier));
    // lumenswap gets the environment the desktop gave us.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QDeadlineTimer deadline(kTrayWaitMs);
    // A bus that accepts and never answers would hold each call far past the bound.
    const bool busAnswers =
        SessionBusProbe::avoidMuteSessionBus(kBusProbeMs) == SessionBusProbe::Answer::Answers;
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
    const bool hasX11 = qobject_cast<QApplication*>(app.get()) != nullptr;
    const QString program = InstallLayout::mainProgram(QCoreApplication::applicationDirPath());
    const QString identifier = Bundle::main().bundleIdentifier();
    // The bound holds whatever the desktop's parts do: a bus that stops answering holds a
    // connection (and so any call on this thread) without end.
    std::thread([=] {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(deadline.remainingTime() + kGuardGraceMs));
        leave(startProgramOnce(program, identifier, environment));
    }).detach();
    for (;;) {
        if ((busAnswers && statusNotifierWatcherPresent(
                               int(qMin<qint64>(deadline.remainingTime(), kPollMs * 4)))) ||
            (hasX11 && QSystemTrayIcon::isSystemTrayAvailable())) {
            break;
        }
        // Start it anyway when time is up, or when nothing could ever tell of a tray: the
        // user asked for it at login.
        if (deadline.hasExpired() || (!busAnswers && !hasX11)) {
            break;
        }
        QThread::msleep(kPollMs);
        QCoreApplication::processEvents();
    }

    leave(startProgramOnce(program, identifier, environment));
}
