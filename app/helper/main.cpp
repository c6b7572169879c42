// The login helper: started by the desktop at login, it waits (a bounded time) until
// the desktop's tray is there, starts lumenswap unless it already runs, and exits. It
// shows nothing, and says something only when the session bus does not answer.

#include "platform/core/Bundle.h"
#include "platform/core/InstallLayout.h"
#include "platform/instance/SingleInstance.h"
#include "platform/instance/SessionBusProbe.h"
#include "platform/ui/TrayAvailability.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "BuildSettings.h"

namespace {

constexpr int kTrayWaitMs = 30000;
constexpr int kBusProbeMs = 2000;
constexpr int kGuardGraceMs = 1000;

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
    // Nothing to say to anyone: Qt's own messages are dropped too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Bundle::setDefaultIdentifier(QString::fromUtf8(BuildSettings::bundleIdentifier));
    // lumenswap gets the environment the desktop gave us.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QDeadlineTimer deadline(kTrayWaitMs);
    // A bus that accepts and never answers would hold each call far past the bound.
    const bool busAnswers =
        SessionBusProbe::avoidMuteSessionBus(kBusProbeMs) == SessionBusProbe::Answer::Answers;
    // The tray is watched on connections of its own (X11 and the session bus), so no
    // display and no windowing toolkit is needed here.
    QCoreApplication app(argc, argv);
    const QString program = InstallLayout::mainProgram(QCoreApplication::applicationDirPath());
    const QString identifier = Bundle::main().bundleIdentifier();
    // The bound holds whatever the desktop's parts do: a bus that stops answering holds a
    // connection (and so any call on this thread) without end.
    std::thread([=] {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(deadline.remainingTime() + kGuardGraceMs));
        leave(startProgramOnce(program, identifier, environment));
    }).detach();
    // Started anyway when time is up, or at once when nothing could tell of a tray: the
    // user asked for it at login.
    TrayAvailability tray(busAnswers ? TrayAvailability::SessionBus::Ask
                                     : TrayAvailability::SessionBus::DoNotAsk);
    tray.waitForTray(deadline);
    leave(startProgramOnce(program, identifier, environment));
}
