#include "platform/launch/Application.h"

#include "platform/core/Bundle.h"
#include "platform/core/Translations.h"
#include "platform/core/Notices.h"
#include "platform/core/ProcessLimits.h"
#include "platform/launch/ApplicationDelegate.h"
#include "platform/launch/ApplicationObject.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/instance/SingleInstance.h"
#include "platform/ui/InterfaceFile.h"
#include "platform/ui/WaylandBuffers.h"
#include "platform/desktop/LoginItems.h"
#include "platform/launch/StartupChecks.h"
#include "platform/launch/TerminationSignals.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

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

// The application's icon is read and given to the toolkit when the first window of its own
// shows, not at start: every window made after setWindowIcon carries all of its sizes to the
// display server, the tray's embedded icon window too, which shows no title bar to put it in.
class WindowIconOnFirstWindow : public QObject {
public:
    static void install(QApplication* app) {
        app->installEventFilter(new WindowIconOnFirstWindow(app));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
                !widget->inherits("QSystemTrayIconSys")) {
                QApplication::setWindowIcon(Bundle::imageNamed(QStringLiteral("AppIcon")));
                qApp->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    explicit WindowIconOnFirstWindow(QObject* parent) : QObject(parent) {}
};

}  // namespace

int applicationMain(int argc, char** argv) {
    ProcessLimits::apply();
    if (const std::optional<int> refused = StartupChecks::beforeApplication(argc, argv)) {
        return *refused;
    }
    // What goes wrong before the desktop's notifications are set up (a damaged settings file
    // read at start) is told there too, once they are.
    Notices::keepUntilPresented();
    WaylandBuffers::beforeApplication();
    QApplication app(argc, argv);
    WaylandBuffers::afterApplication();
    Translations::install(&app, true);
    const Bundle& bundle = Bundle::main();
    const QString name =
        bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleName")).toString();
    QApplication::setApplicationName(QStringLiteral("lumenswap"));
    QApplication::setApplicationDisplayName(name.isEmpty() ? QStringLiteral("Lumenswap") : name);
    QApplication::setApplicationVersion(
        bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleShortVersionString")).toString());
    QApplication::setDesktopFileName(bundle.bundleIdentifier());
    QApplication::setQuitOnLastWindowClosed(false);
    WindowIconOnFirstWindow::install(&app);

    // One instance per user session; a holder that was killed does not keep the claim.
    std::unique_ptr<SingleInstance> instance = SingleInstance::acquire(bundle.bundleIdentifier());
    if (!instance) {
        return presentRunningInstance(bundle.bundleIdentifier());
    }
    QObject::connect(instance.get(), &SingleInstance::lost, &app,
                     [] { ApplicationObject::shared().terminate(nullptr); });
    LoginItems::removeInterruptedWrites();
    TerminationSignals::quitOnSignal(&app, [] { ApplicationObject::shared().terminate(nullptr); });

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
    // Every setting is on disk already: release the claim and leave without teardown.
    instance.reset();
    TerminationSignals::leave(status);
}
