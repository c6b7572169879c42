#pragma once

#include "platform/ui/MenuItemValidator.h"
#include "platform/ui/StatusBar.h"
#include "shell/MVAppDelegateBase.h"

#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The application's delegate: the status item and its menu, the appearance toggle, the
// first-run alert.
class AppearanceController;
class AppearanceService;
class AutomaticLocation;
class Schedule;
class SchedulePanel;
class ShortcutPanel;
class ShortcutPresses;

class AppDelegate : public MVAppDelegateBase, public MenuItemValidator {
    Q_OBJECT
    Q_PROPERTY(QMenu* statusMenu READ statusMenu WRITE setStatusMenu)
    Q_PROPERTY(QLabel* presenceLabel READ presenceLabel WRITE setPresenceLabel)
    Q_PROPERTY(bool launchOnLogin READ launchOnLogin WRITE setLaunchOnLogin)
    Q_PROPERTY(QString helperName READ helperName WRITE setHelperName)
    Q_PROPERTY(bool isBackgroundApp READ isBackgroundApp WRITE setIsBackgroundApp NOTIFY
                   isBackgroundAppChanged)
public:
    AppDelegate();
    ~AppDelegate() override;

    // Once per process, before the first delegate exists: registers the defaults and
    // gives them to the shared user-defaults controller as its initial values.
    static void initialize();
    static QVariantMap registeredDefaults();
    // The script the appearance item runs, exactly as the toggle sends it.
    static QString appearanceToggleScript();

    QMenu* statusMenu() const { return m_statusMenu; }
    void setStatusMenu(QMenu* menu) { m_statusMenu = menu; }
    // The main window's words on where the application is: its icon, or why it has none.
    QLabel* presenceLabel() const { return m_presenceLabel; }
    void setPresenceLabel(QLabel* label) { m_presenceLabel = label; }
    bool launchOnLogin() const { return m_launchOnLogin; }
    // The check marks follow at once: tray hosts read them without opening the menu.
    void setLaunchOnLogin(bool on);
    StatusItem* statusItem() const { return m_statusItem.get(); }
    QIcon menuIcn() const { return m_menuIcn; }
    void setMenuIcn(const QIcon& icon) { m_menuIcn = icon; }
    QString helperName() const { return m_helperName; }
    void setHelperName(const QString& name) { m_helperName = name; }
    bool isBackgroundApp() const { return m_isBackgroundApp; }
    void setIsBackgroundApp(bool background);

    void applicationDidFinishLaunching(QObject* notification) override;
    void applicationWillTerminate(QObject* notification) override;
    void showStartAlert();

    bool validateMenuItem(QAction* item) override;

    // The owner of the appearance: every way of switching asks it.
    AppearanceController& appearance() const { return *m_appearance; }
    // A toggle through the appearance controller; `done` runs on the main thread with the
    // outcome and, on failure, why.
    void runAppearanceSwitch(std::function<void(bool ok, const QString& reason)> done);
    // The schedule that switches by itself, once launching has finished.
    Schedule* schedule() const { return m_schedule.get(); }
    // The schedule's place from the location service, asked only while the user has it on.
    AutomaticLocation* automaticLocation() const { return m_location.get(); }
    // The D-Bus interface, once launching has finished; nullptr without a session bus.
    AppearanceService* appearanceService() const { return m_service.get(); }
    // What the main window says when the status item cannot be seen (no tray, or no
    // image to show in it), with the other ways to switch; empty while it is seen.
    static QString presenceMessage(bool shown, bool hasTray, const QString& serviceName);
    // The status item's tool tip, title and line: the appearance, when it is known, and what
    // the menu's switch item (titled switchTitle) does.
    static std::pair<QString, QString> statusToolTip(std::optional<bool> dark,
                                                     const QString& switchTitle);

    // Whether the user's autostart entries hold an enabled entry for the helper.
    bool checkLaunchOnLogin() const;
    // The decision itself (LaunchAtLogin::isEnabled): the first job labelled helperName tells.
    static bool launchOnLoginIn(const std::optional<QVariantList>& jobs, const QString& helperName);

public Q_SLOTS:
    // Inverts the desktop's dark appearance; a failure is told once per cause.
    void switchMode(QObject* sender);

    void enableLaunchAtLogin(QObject* sender);
    void disableLaunchAtLogin(QObject* sender);

    // The application's own window (and so a taskbar entry) on and off.
    void trasformToForegroundApp(QObject* sender);
    void trasformToBackgroundApp(QObject* sender);

    // Bring the application forward, then the window.
    void openPreferences(QObject* sender) override;
    void openAbout(QObject* sender) override;

    // What starting the program again shows: the main window with its switch, in front.
    void presentApplication();

Q_SIGNALS:
    void isBackgroundAppChanged();
    // After every switch, whoever asked for it, on the main thread.
    void appearanceSwitchFinished(bool ok, const QString& reason);

private:
    void installStatusItem();
    void validateStatusMenu();
    void showAppearanceInStatusItem(std::optional<bool> dark);
    void followStatusItem(bool shown);
    void registerService();
    void startSchedule();
    void attachSchedulePanel(QWidget* prefWindow);
    void attachShortcutPanel(QWidget* prefWindow);
    void followShortcutPresses();
    // Whether this session runs the helper's autostart entry at login; decided at the first
    // validation, and again with `askAgain`.
    bool sessionRunsLoginItems(bool askAgain = false);
    void tellLoginItemsNotRun();

    QPointer<QMenu> m_statusMenu;
    QPointer<QLabel> m_presenceLabel;
    QString m_presenceWithTray;
    bool m_toldNoTray = false;
    bool m_standingIn = false;  // the window is up only because there is no icon
    std::unique_ptr<AppearanceController> m_appearance;
    std::unique_ptr<AppearanceService> m_service;
    std::unique_ptr<Schedule> m_schedule;
    std::unique_ptr<AutomaticLocation> m_location;
    QPointer<SchedulePanel> m_schedulePanel;
    std::unique_ptr<ShortcutPresses> m_shortcutPresses;
    QPointer<ShortcutPanel> m_shortcutPanel;
    bool m_launchOnLogin = false;
    std::optional<bool> m_sessionRunsLoginItems;
    std::unique_ptr<StatusItem> m_statusItem;
    QIcon m_menuIcn;
    QString m_helperName;
    bool m_isBackgroundApp = true;
};
