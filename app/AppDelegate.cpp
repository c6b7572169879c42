#include "app/AppDelegate.h"

#include "app/DefaultsKeys.h"
#include "platform/Alert.h"
#include "platform/ApplicationObject.h"
#include "platform/LoginItems.h"
#include "platform/OperationQueue.h"
#include "platform/ProcessType.h"
#include "platform/AppleScript.h"
#include "platform/Notices.h"
#include "platform/Bundle.h"
#include "platform/ClassRegistry.h"
#include "platform/MenuItem.h"
#include "platform/UserDefaults.h"
#include "platform/UserDefaultsController.h"
#include "shell/MVAboutBoxController.h"
#include "shell/BuildConstants.h"
#include "update/MVPhoneHome.h"

#include <QAction>

#include "BuildSettings.h"

LUMENSWAP_OBJECT_CLASS(AppDelegate)

namespace {
// Five lines, each indented by 35 spaces, no line feed after the last.
// clang-format off
#define LUMENSWAP_SCRIPT_INDENT "                                   "
constexpr char toggleScript[] =
    LUMENSWAP_SCRIPT_INDENT "tell application \"System Events\"\n"
    LUMENSWAP_SCRIPT_INDENT "tell appearance preferences\n"
    LUMENSWAP_SCRIPT_INDENT "set dark mode to not dark mode\n"
    LUMENSWAP_SCRIPT_INDENT "end tell\n"
    LUMENSWAP_SCRIPT_INDENT "end tell";
// clang-format on
#undef LUMENSWAP_SCRIPT_INDENT
static_assert(sizeof(toggleScript) - 1 == 284, "the toggle script is 284 characters");
}  // namespace

AppDelegate::AppDelegate()
    : m_menuIcn(Bundle::imageNamed(QStringLiteral("menu-icon"))),
      m_helperName(QString::fromLatin1(BuildSettings::helperIdentifier)) {}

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
    return QString::fromLatin1(toggleScript);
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
    m_statusItem->setMenu(m_statusMenu);
    m_statusItem->setImage(m_menuIcn);
}

void AppDelegate::applicationDidFinishLaunching(QObject*) {
    installStatusItem();
    // This application has no user guide.
    MVAboutBoxController::sharedAboutBoxController().setHasUserGuide(false);
    showStartAlert();
}

void AppDelegate::applicationWillTerminate(QObject*) {}

void AppDelegate::showStartAlert() {
    if (UserDefaults::standard().boolForKey(DefaultsKeys::alertSuppression)) {
        return;
    }
    Alert alert;
    alert.addButtonWithTitle(QStringLiteral("OK"));
    alert.setMessageText(QStringLiteral(
        "Lumenswap provides a fast way to switch your desktop from Light Mode and Dark "
        "Mode appearance"));
    alert.setInformativeText(QStringLiteral(
        "Lumenswap installs a small icon in the right part of your panel, always available.\n"
        "To switch mode simply click it in the panel and select 'Switch Appearance Mode'"));
    alert.setAlertStyle(Alert::Informational);
    alert.setShowsSuppressionButton(true);
    alert.runModal();
    if (alert.suppressionButtonState() == 1) {
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
    }
}

void AppDelegate::switchMode(QObject*) {
    AppleScript script(appearanceToggleScript());
    QVariantMap errorInfo;
    if (script.executeAndReturnError(&errorInfo).isValid()) {
        return;
    }
    // A switch that did nothing must not look like one that worked: say why, once per cause.
    const QString number = errorInfo.value(QStringLiteral("errorNumber")).toString();
    const QString reason = errorInfo.value(QStringLiteral("errorBriefMessage")).toString();
    const QString message = errorInfo.value(QStringLiteral("errorMessage")).toString();
    Notices::report(QStringLiteral("switch:%1:%2").arg(number, reason),
                    QStringLiteral("The appearance was not switched"),
                    (reason.isEmpty() ? message : reason) +
                        QStringLiteral("\nRun \u201clumenswap --diagnose\u201d to see what each "
                                       "part of the desktop reports."));
}

bool AppDelegate::validateMenuItem(QAction* item) {
    const QString action = MenuItem::action(item);
    if (action == QStringLiteral("enableLaunchAtLogin:")) {
        MenuItem::setState(item, m_launchOnLogin ? MenuItem::On : MenuItem::Off);
    } else if (action == QStringLiteral("disableLaunchAtLogin:")) {
        MenuItem::setState(item, m_launchOnLogin ? MenuItem::Off : MenuItem::On);
    }
    return true;
}

void AppDelegate::enableLaunchAtLogin(QObject*) {
    if (SMLoginItemSetEnabled(m_helperName, true)) {
        m_launchOnLogin = true;
    }
}

void AppDelegate::disableLaunchAtLogin(QObject*) {
    if (SMLoginItemSetEnabled(m_helperName, false)) {
        m_launchOnLogin = false;
    }
}

bool AppDelegate::checkLaunchOnLogin() const {
    return launchOnLoginIn(SMCopyAllJobDictionaries(QLatin1String(kSMDomainUserLaunchd)),
                           m_helperName);
}

bool AppDelegate::launchOnLoginIn(const std::optional<QVariantList>& jobs,
                                  const QString& helperName) {
    if (!jobs) {
        return false;
    }
    for (const QVariant& job : *jobs) {
        const QVariantMap dictionary = job.toMap();
        if (dictionary.value(QStringLiteral("Label")).toString() == helperName) {
            return dictionary.value(QStringLiteral("OnDemand")).toBool();
        }
    }
    return false;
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

void AppDelegate::openAbout(QObject*) {
    ApplicationObject::shared().activateIgnoringOtherApps(this);
    MVAboutBoxController::sharedAboutBoxController().openAboutBox(this);
}
