#include "platform/launch/Application.h"

#include "platform/core/Bundle.h"
#include "platform/launch/ApplicationDelegate.h"
#include "platform/launch/ApplicationObject.h"
#include "platform/launch/SingleInstance.h"
#include "platform/ui/InterfaceFile.h"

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
        return 0;
    }
    quitOnTerminationSignals(&app);

    const QString mainFile =
        bundle.objectForInfoDictionaryKey(QStringLiteral("NSMainNibFile")).toString();
    InterfaceFile interface(mainFile.isEmpty() ? QStringLiteral("MainMenu") : mainFile, bundle);
    if (!interface.load(&ApplicationObject::shared())) {
        std::fprintf(stderr, "lumenswap: %s\n", qPrintable(interface.errorString()));
        return 1;
    }
    // The main file's objects live as long as the process; it holds only what the status
    // item needs, and the windows it names are built the first time they are asked for.
    std::unique_ptr<QWidget> mainFileRoot = interface.takeRoot();
    ApplicationObject::shared().setDelegate(interface.delegate());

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
