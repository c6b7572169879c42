#include "platform/Application.h"

#include "platform/ApplicationDelegate.h"
#include "platform/ApplicationObject.h"
#include "platform/Bundle.h"
#include "platform/InstanceForwarding.h"
#include "platform/InterfaceFile.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <memory>
#include <cstdio>

#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP end the event loop the way the Quit item does, so the
// delegate hears of the termination.
void quitOnTerminationSignals(QObject* context) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        ApplicationObject::shared().terminate(nullptr);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

// A second launch: the running instance shows itself. Without a bus to reach it, the launch
// still ends quietly with 0, saying on standard error why nothing appeared.
int presentRunningInstance(const QString& identifier) {
    const InstanceForwarding::Reply reply =
        InstanceForwarding::call(identifier, QLatin1String(InstanceForwarding::kPresentMethod));
    if (reply.delivery == InstanceForwarding::Reply::Unreachable) {
        std::fprintf(stderr,
                     "lumenswap: Lumenswap is already running; it cannot be reached over the "
                     "session bus to show itself.\n");
    } else if (reply.delivery == InstanceForwarding::Reply::Refused) {
        std::fprintf(stderr,
                     "lumenswap: Lumenswap is already running; it did not show itself: %s\n",
                     qPrintable(reply.error));
    }
    return 0;
}

}  // namespace

int applicationMain(int argc, char** argv) {
    QApplication app(argc, argv);
    const Bundle& bundle = Bundle::main();
    const QString name =
        bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleName")).toString();
    QApplication::setApplicationName(QStringLiteral("lumenswap"));
    QApplication::setApplicationDisplayName(name.isEmpty() ? QStringLiteral("Lumenswap") : name);
    QApplication::setApplicationVersion(
        bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleShortVersionString")).toString());
    QApplication::setDesktopFileName(bundle.bundleIdentifier());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(Bundle::imageNamed(QStringLiteral("AppIcon")));

    // One instance per user session. The lock lives in the runtime folder, and a holder
    // that was killed does not keep it.
    const std::unique_ptr<QLockFile> instanceLock(
        SingleInstance::acquire(bundle.bundleIdentifier()));
    if (!instanceLock) {
        return presentRunningInstance(bundle.bundleIdentifier());
    }
    quitOnTerminationSignals(&app);

    const QString mainFile =
        bundle.objectForInfoDictionaryKey(QStringLiteral("NSMainNibFile")).toString();
    InterfaceFile interface(mainFile.isEmpty() ? QStringLiteral("MainMenu") : mainFile, bundle);
    if (!interface.load(&ApplicationObject::shared())) {
        std::fprintf(stderr, "lumenswap: %s\n", qPrintable(interface.errorString()));
        return 1;
    }
    // The main file's windows live as long as the process.
    std::unique_ptr<QWidget> mainWindow = interface.takeRoot();
    ApplicationObject::shared().setDelegate(interface.delegate());
    ApplicationObject::shared().setMainWindow(mainWindow.get());

    auto* delegate = dynamic_cast<ApplicationDelegate*>(interface.delegate());
    if (delegate) {
        delegate->applicationDidFinishLaunching(nullptr);
    }
    const int status = ApplicationObject::shared().isTerminating() ? 0 : QApplication::exec();
    if (delegate) {
        delegate->applicationWillTerminate(nullptr);
    }
    return status;
}
