#include "app/AppDelegate.h"

#include "app/AppearanceController.h"
#include "app/AppearanceService.h"
#include "app/AutomaticLocation.h"
#include "app/DefaultsKeys.h"
#include "app/LaunchAtLogin.h"
#include "app/SchedulePanel.h"
#include "app/ShortcutPanel.h"
#include "switch/AppearanceSwitch.h"
#include "platform/core/Bundle.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Notices.h"
#include "platform/core/OperationQueue.h"
#include "platform/desktop/LoginItems.h"
#include "platform/launch/ApplicationObject.h"
#include "platform/launch/ProcessType.h"
#include "platform/launch/TerminationSignals.h"
#include "platform/storage/UserDefaults.h"
#include "platform/storage/UserDefaultsController.h"
#include "platform/ui/Alert.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/WindowPalette.h"
#include "platform/ui/DesktopNotifications.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/shortcut/GlobalShortcut.h"
#include "shell/MVAboutBoxController.h"
#include "shell/BuildConstants.h"
#include "schedule/Schedule.h"
#include "update/MVPhoneHome.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>

#include "BuildSettings.h"

LUMENSWAP_OBJECT_CLASS(AppDelegate)

namespace {
// Long enough for the icon to be drawn first: the start is measured to the icon.
constexpr int kFirstReadingDelayMs = 500;
}  // namespace

AppDelegate::AppDelegate()
    : m_appearance(std::make_unique<AppearanceController>()),
      m_menuIcn(Bundle::imageNamed(QStringLiteral("menu-icon"))),
      m_helperName(QString::fromLatin1(BuildSettings::helperIdentifier)) {
    // One colour on transparency: the tray draws it to suit its panel.
    m_menuIcn.setIsMask(true);
    connect(m_appearance.get(), &AppearanceController::switchFinished, this,
            &AppDelegate::appearanceSwitchFinished);
    // The program's own windows in the appearance it knows, whoever changed it.
    connect(m_appearance.get(), &AppearanceController::darkChanged, this,
            [](bool dark) { WindowPalette::follow(dark); });
    connect(this, &MVAppDelegateBase::prefWindowChanged, this, &AppDelegate::attachSchedulePanel);
    connect(this, &MVAppDelegateBase::prefWindowChanged, this, &AppDelegate::attachShortcutPanel);
}

AppDelegate::~AppDelegate() = default;

QVariantMap AppDelegate::registeredDefaults() {
    return {
        {DefaultsKeys::lastVersionUsedToUpdatePref, QVariant(0)},
        {DefaultsKeys::notifyUpdate, QVariant(true)},
    };
}

void AppDelegate::initialize() {
    const QVariantMap defaults = registeredDefaults();
    UserDefaults::standard().registerDefaults(defaults);
    UserDefaultsController::shared().setInitialValues(defaults);
    // The update checker knows the release, the name and the mirrors; the third mirror
    // stands in for the fourth as well. No check starts here.
    MVPhoneHome::sharedPhoneHome()->SetValueAppRelease(
        BuildConstants::applicationRelease, QString::fromLatin1(BuildConstants::applicationName),
        QString::fromUtf8(BuildSettings::mirror1), QString::fromUtf8(BuildSettings::mirror2),
        QString::fromUtf8(BuildSettings::mirror3), QString::fromUtf8(BuildSettings::mirror3));
}

QString AppDelegate::appearanceToggleScript() {
    return AppearanceSwitch::scriptFor(AppearanceSwitch::Request::Toggle);
}

void AppDelegate::setIsBackgroundApp(bool background) {
    if (background == m_isBackgroundApp) {
        return;
    }
    m_isBackgroundApp = background;
    Q_EMIT isBackgroundAppChanged();
}

void AppDelegate::installStatusItem() {
    m_statusItem = StatusBar::system().statusItemWithLength(StatusBar::VariableLength);
    // Checked before the host first reads the menu, not only when it opens.
    validateStatusMenu();
    m_statusItem->setMenu(m_statusMenu);
    showAppearanceInStatusItem(std::nullopt);
    m_statusItem->setImage(m_menuIcn);
    connect(m_statusItem.get(), &StatusItem::shownByDesktopChanged, this,
            &AppDelegate::followStatusItem);
    // A host that cannot show the menu, where the toolkit may not pop it up: the window has
    // the same switch.
    connect(m_statusItem.get(), &StatusItem::menuUnavailable, this,
            &AppDelegate::presentApplication);
    connect(m_appearance.get(), &AppearanceController::darkChanged, this,
            [this](bool dark) { showAppearanceInStatusItem(dark); });
}

std::pair<QString, QString> AppDelegate::statusToolTip(std::optional<bool> dark,
                                                       const QString& switchTitle) {
    if (!dark) {
        return {QApplication::applicationDisplayName(),
                QCoreApplication::translate(
                    "AppDelegate", "Click for the menu: %1 switches between dark and light")
                    .arg(switchTitle)};
    }
    return *dark ? std::pair{QCoreApplication::translate("AppDelegate", "Dark appearance"),
                             QCoreApplication::translate("AppDelegate",
                                                         "Click for the menu: %1 switches to light")
                                 .arg(switchTitle)}
                 : std::pair{QCoreApplication::translate("AppDelegate", "Light appearance"),
                             QCoreApplication::translate("AppDelegate",
                                                         "Click for the menu: %1 switches to dark")
                                 .arg(switchTitle)};
}

// The tool tip names the appearance, and a mask image is drawn for a panel that follows it
// where the panel's own colour cannot be read.
void AppDelegate::showAppearanceInStatusItem(std::optional<bool> dark) {
    QString switchTitle = QCoreApplication::translate("MainMenu", "Switch Appearance Mode");
    if (m_statusMenu) {
        for (QAction* action : m_statusMenu->actions()) {
            if (MenuItem::action(action) == QLatin1String("switchMode:")) {
                switchTitle = action->text().remove(u'&');
            }
        }
    }
    const auto [title, text] = statusToolTip(dark, switchTitle);
    m_statusItem->setToolTip(title, text);
    if (dark) {
        m_statusItem->setDesktopDark(*dark);
    }
}

void AppDelegate::validateStatusMenu() {
    MenuItem::validate(m_statusMenu);
}

QString AppDelegate::presenceMessage(bool shown, bool hasTray, const QString& serviceName) {
    if (shown) {
        return {};
    }
    const QString missing =
        hasTray ? QCoreApplication::translate(
                      "AppDelegate",
                      "Lumenswap cannot show its icon: the image \u201cmenu-icon\u201d "
                      "is missing from its resources (%1).")
                      .arg(Bundle::main().resourcePath())
                : QCoreApplication::translate(
                      "AppDelegate",
                      "Lumenswap cannot show its icon: this desktop has no tray. On "
                      "GNOME, the AppIndicator and KStatusNotifierItem Support "
                      "extension adds one.");
    return missing + QCoreApplication::translate(
                         "AppDelegate",
                         "\n\nUntil it shows, switch with\n"
                         "\u2022 the button below\n"
                         "\u2022 \u201clumenswap --toggle\u201d\n"
                         "\u2022 the \u201cSwitch Appearance\u201d action of Lumenswap in "
                         "the application launcher\n"
                         "\u2022 Toggle on D-Bus (%1)")
                         .arg(serviceName.isEmpty()
                                  ? QCoreApplication::translate("AppDelegate", "no session bus")
                                  : serviceName);
}

// Without an icon to click the application would be unreachable: its window stands in.
void AppDelegate::followStatusItem(bool shown) {
    if (!shown) {
        // The window is built on first use; it is needed now, with its label.
        ApplicationObject::shared().mainWindow();
    }
    if (m_presenceLabel) {
        if (m_presenceWithTray.isNull()) {
            m_presenceWithTray = m_presenceLabel->text();
        }
        const QString message = presenceMessage(shown, m_statusItem->hasTray(),
                                                m_service ? m_service->serviceName() : QString());
        m_presenceLabel->setText(shown ? m_presenceWithTray : message);
    }
    if (shown) {
        // A tray that came after the window stood in for it (a panel that starts after the
        // login's autostart entries): the icon takes over, as on a start with a tray.
        if (m_standingIn) {
            m_standingIn = false;
            if (QWidget* window = ApplicationObject::shared().mainWindow()) {
                window->hide();
            }
            trasformToBackgroundApp(nullptr);
        }
        return;
    }
    if (!m_toldNoTray) {
        m_toldNoTray = true;
        std::fprintf(stderr, "lumenswap: %s\n",
                     qPrintable(m_statusItem->hasTray()
                                    ? QStringLiteral("the image \"menu-icon\" is missing, so "
                                                     "there is no icon in the tray")
                                    : QStringLiteral("no tray on this desktop; the window "
                                                     "stands in for the icon")));
    }
    presentApplication();
    m_standingIn = true;
}

void AppDelegate::registerService() {
    auto service = std::make_unique<AppearanceService>(*m_appearance);
    if (!service->registerOn(QDBusConnection::sessionBus(), Bundle::main().bundleIdentifier())) {
        return;
    }
    // Asked for, the window stays when a tray comes.
    connect(service.get(), &AppearanceService::activationRequested, this, [this] {
        m_standingIn = false;
        presentApplication();
    });
    m_service = std::move(service);
}

// The schedule is one more caller of the appearance's owner, with the settings file's keys.
void AppDelegate::startSchedule() {
    Schedule::Callbacks callbacks;
    callbacks.setting = [](const QString& key) {
        return UserDefaults::standard().objectForKey(key);
    };
    callbacks.appearance = [this] { return m_appearance->dark(); };
    callbacks.apply = [this](bool dark, std::function<void()> done) {
        m_appearance->request(
            dark ? AppearanceController::Request::Dark : AppearanceController::Request::Light,
            [done = std::move(done)](const AppearanceController::Outcome&) { done(); });
    };
    m_schedule = std::make_unique<Schedule>(std::move(callbacks));
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, m_schedule.get(),
            [this](const QString& key) {
                if (key.startsWith(QLatin1String("Schedule"))) {
                    m_schedule->reload();
                }
            });
    if (m_service) {
        m_service->setSchedule(m_schedule.get());
    }
    if (m_schedulePanel) {
        m_schedulePanel->follow(m_schedule.get());
    }
}

// The preferences window is built on first use, maybe before the schedule runs.
void AppDelegate::attachSchedulePanel(QWidget* prefWindow) {
    if (!prefWindow) {
        return;
    }
    QString error;
    m_schedulePanel = SchedulePanel::attach(prefWindow, &error);
    if (!m_schedulePanel) {
        std::fprintf(stderr, "lumenswap: %s\n", qPrintable(error));
        return;
    }
    m_schedulePanel->follow(m_schedule.get());
    m_schedulePanel->followLocation(m_location.get());
}

void AppDelegate::attachShortcutPanel(QWidget* prefWindow) {
    if (!prefWindow) {
        return;
    }
    QString error;
    m_shortcutPanel = ShortcutPanel::attach(prefWindow, &error);
    if (!m_shortcutPanel) {
        std::fprintf(stderr, "lumenswap: %s\n", qPrintable(error));
    }
}

// Where the desktop tells the running program of the shortcut's presses (KDE) instead of
// running `lumenswap --toggle`, a press is one more way of asking for a toggle.
void AppDelegate::followShortcutPresses() {
    const std::unique_ptr<GlobalShortcut> shortcut = GlobalShortcut::current();
    m_shortcutPresses = shortcut ? shortcut->followPresses() : nullptr;
    if (m_shortcutPresses) {
        connect(m_shortcutPresses.get(), &ShortcutPresses::pressed, this,
                [this] { m_appearance->request(AppearanceController::Request::Toggle); });
    }
}

void AppDelegate::applicationDidFinishLaunching(QObject*) {
    // The check marks start from what the autostart folder holds, not from a guess.
    m_launchOnLogin = checkLaunchOnLogin();
    const Bundle& bundle = Bundle::main();
    DesktopNotifications::install(
        {QApplication::applicationDisplayName(),
         bundle.pathForResource(QStringLiteral("AppIcon"), QStringLiteral("svg")),
         bundle.bundleIdentifier()});
    // On the bus before the first-run alert, so a second launch is answered while it is up.
    registerService();
    installStatusItem();
    followStatusItem(m_statusItem->isShownByDesktop());
    startSchedule();
    // The appearance is read once the icon is up, off the event loop, and followed from then
    // on; a D-Bus reading asked for sooner starts it at once. The schedule starts from it.
    QTimer::singleShot(kFirstReadingDelayMs, this, [this] {
        m_appearance->start();
        m_appearance->whenKnown([this](std::optional<bool>) {
            connect(m_appearance.get(), &AppearanceController::darkChanged, m_schedule.get(),
                    &Schedule::appearanceChanged);
            m_schedule->start();
            followShortcutPresses();
            // Asks nothing unless the user turned the location service on.
            m_location = std::make_unique<AutomaticLocation>(UserDefaults::standard());
            if (m_schedulePanel) {
                m_schedulePanel->followLocation(m_location.get());
            }
        });
    });
    // This application has no user guide.
    MVAboutBoxController::sharedAboutBoxController().setHasUserGuide(false);
    showStartAlert();
}

void AppDelegate::applicationWillTerminate(QObject*) {
    // The process ends without tearing down: a switch in progress is let finish first.
    m_appearance->finish(std::chrono::milliseconds(TerminationSignals::kHoldMs - 500));
}

void AppDelegate::showStartAlert() {
    if (UserDefaults::standard().boolForKey(DefaultsKeys::alertSuppression)) {
        return;
    }
    // Without an icon in a tray the alert would point at nothing and, being modal, hold the
    // window that stands in for the icon; that window's message says it all. The alert waits,
    // unsuppressed, for a start where the icon is shown.
    if (m_statusItem && !m_statusItem->isShownByDesktop()) {
        return;
    }
    Alert alert;
    alert.addButtonWithTitle(QCoreApplication::translate("Alert", "OK"));
    alert.setMessageText(QCoreApplication::translate(
        "AppDelegate",
        "Lumenswap provides a fast way to switch your desktop from Light Mode and Dark "
        "Mode appearance"));
    alert.setInformativeText(QCoreApplication::translate(
        "AppDelegate",
        "Lumenswap installs a small icon in the right part of your panel, always available.\n"
        "To switch mode simply click it in the panel and select 'Switch Appearance Mode'"));
    alert.setAlertStyle(Alert::Informational);
    alert.setShowsSuppressionButton(true);
    alert.runModal();
    if (alert.suppressionButtonState() == 1) {
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
    }
}

void AppDelegate::runAppearanceSwitch(std::function<void(bool ok, const QString& reason)> done) {
    m_appearance->request(AppearanceController::Request::Toggle,
                          [done = std::move(done)](const AppearanceController::Outcome& outcome) {
                              if (done) {
                                  done(outcome.ok, outcome.reason);
                              }
                          });
}

// A switch that did nothing must not look like one that worked: the controller says why, once
// per cause, whichever way the switch came.
void AppDelegate::switchMode(QObject*) {
    m_appearance->request(AppearanceController::Request::Toggle);
}

namespace {

constexpr char kTitleProperty[] = "_lumenswap_title";
constexpr char kNotRunTitle[] =
    QT_TRANSLATE_NOOP("AppDelegate", "Launch at Login: not run by this session");

// The enable item's title for the session: the interface file's, or what stops it working.
void setLaunchAtLoginTitle(QAction* item, bool runBySession) {
    if (!item->property(kTitleProperty).isValid()) {
        item->setProperty(kTitleProperty, item->text());
    }
    item->setText(runBySession ? item->property(kTitleProperty).toString()
                               : QCoreApplication::translate("AppDelegate", kNotRunTitle));
}

}  // namespace

// Where the session runs no autostart entries a check mark would promise what cannot happen:
// the enable item says so instead, and the disable item is there only to remove an entry.
bool AppDelegate::validateMenuItem(QAction* item) {
    const QString action = MenuItem::action(item);
    const bool enableItem = action == QStringLiteral("enableLaunchAtLogin:");
    if (!enableItem && action != QStringLiteral("disableLaunchAtLogin:")) {
        return true;
    }
    const bool runBySession = sessionRunsLoginItems();
    if (enableItem) {
        setLaunchAtLoginTitle(item, runBySession);
    }
    item->setVisible(runBySession || enableItem || m_launchOnLogin);
    if (runBySession) {
        MenuItem::setState(item, m_launchOnLogin == enableItem ? MenuItem::On : MenuItem::Off);
    } else {
        item->setCheckable(false);
    }
    return true;
}

bool AppDelegate::sessionRunsLoginItems(bool askAgain) {
    if (!m_sessionRunsLoginItems || askAgain) {
        m_sessionRunsLoginItems = LaunchAtLogin::sessionRunner() != LaunchAtLogin::Runner::Nobody;
    }
    return *m_sessionRunsLoginItems;
}

void AppDelegate::tellLoginItemsNotRun() {
    const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    Alert alert;
    alert.addButtonWithTitle(QCoreApplication::translate("Alert", "OK"));
    alert.setMessageText(
        QCoreApplication::translate("AppDelegate", "Launch at Login is not run by this session"));
    alert.setInformativeText(
        QCoreApplication::translate(
            "AppDelegate",
            "Lumenswap starts at login through an XDG autostart entry. In this "
            "session nothing runs those entries: not its desktop (%1), and not "
            "systemd\u2019s %2.\n\n")
            .arg(desktops.isEmpty() ? QCoreApplication::translate("AppDelegate", "none named")
                                    : desktops,
                 QLatin1String(SessionAutostart::kSystemdTarget)) +
        LaunchAtLogin::startItYourself());
    alert.setAlertStyle(Alert::Informational);
    alert.runModal();
}

void AppDelegate::setLaunchOnLogin(bool on) {
    m_launchOnLogin = on;
    validateStatusMenu();
}

// Choosing a checkable item flips its check mark on its own; validating afterwards puts back
// the mark the login state calls for, also when the change failed.
void AppDelegate::enableLaunchAtLogin(QObject*) {
    if (!sessionRunsLoginItems(true)) {
        validateStatusMenu();
        tellLoginItemsNotRun();
        return;
    }
    if (SMLoginItemSetEnabled(m_helperName, true)) {
        m_launchOnLogin = true;
    }
    validateStatusMenu();
}

void AppDelegate::disableLaunchAtLogin(QObject*) {
    if (SMLoginItemSetEnabled(m_helperName, false)) {
        m_launchOnLogin = false;
    }
    validateStatusMenu();
}

bool AppDelegate::checkLaunchOnLogin() const {
    return LaunchAtLogin::state(m_helperName).enabled;
}

bool AppDelegate::launchOnLoginIn(const std::optional<QVariantList>& jobs,
                                  const QString& helperName) {
    return LaunchAtLogin::isEnabled(jobs, helperName);
}

void AppDelegate::trasformToForegroundApp(QObject*) {
    if (!m_isBackgroundApp) {
        return;
    }
    TransformProcessType(kProcessTransformToForegroundApplication);
    ApplicationObject::shared().activateIgnoringOtherApps(this);
    setIsBackgroundApp(false);
}

void AppDelegate::trasformToBackgroundApp(QObject*) {
    TransformProcessType(kProcessTransformToUIElementApplication);
    setIsBackgroundApp(true);
}

void AppDelegate::openPreferences(QObject*) {
    QWidget* window = prefWindow();
    ApplicationObject::shared().activateIgnoringOtherApps(this);
    if (!window) {
        return;
    }
    if (!window->isVisible()) {
        centerWindow(window);
    }
    // In front on a later turn of the event loop, after the activation.
    QPointer<QWidget> guarded(window);
    OperationQueue::mainQueue().addOperationWithBlock([guarded] {
        if (guarded) {
            guarded->show();
            guarded->raise();
            guarded->activateWindow();
        }
    });
}

void AppDelegate::presentApplication() {
    TransformProcessType(kProcessTransformToForegroundApplication);
    setIsBackgroundApp(false);
    if (QWidget* window = ApplicationObject::shared().mainWindow()) {
        window->raise();
        window->activateWindow();
    }
    ApplicationObject::shared().activateIgnoringOtherApps(this);
}

void AppDelegate::openAbout(QObject*) {
    ApplicationObject::shared().activateIgnoringOtherApps(this);
    MVAboutBoxController::sharedAboutBoxController().openAboutBox(this);
}
