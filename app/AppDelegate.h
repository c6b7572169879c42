#pragma once

#include "platform/core/OperationQueue.h"
#include "platform/ui/MenuItemValidator.h"
#include "platform/ui/StatusBar.h"
#include "shell/MVAppDelegateBase.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

// The application's delegate: the status item and its menu, the appearance toggle, the
// first-run alert.
class AppDelegate : public MVAppDelegateBase, public MenuItemValidator {
    Q_OBJECT
    Q_PROPERTY(QMenu* statusMenu READ statusMenu WRITE setStatusMenu)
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
    bool launchOnLogin() const { return m_launchOnLogin; }
    void setLaunchOnLogin(bool on) { m_launchOnLogin = on; }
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

    // Runs the appearance toggle script off the GUI thread (a desktop's tool may take a while),
    // one switch after another on the delegate's own queue; `done` then runs on the main thread
    // with the outcome and, on failure, why. Every way of switching goes through here.
    void runAppearanceSwitch(std::function<void(bool ok, const QString& reason)> done);

    // Whether the user's autostart entries hold an enabled entry for the helper.
    bool checkLaunchOnLogin() const;
    // The decision itself: the first job labelled helperName tells, by its "OnDemand".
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

Q_SIGNALS:
    void isBackgroundAppChanged();
    // After every switch that runAppearanceSwitch ran, on the main thread.
    void appearanceSwitchFinished(bool ok, const QString& reason);

private:
    void installStatusItem();

    QPointer<QMenu> m_statusMenu;
    bool m_launchOnLogin = false;
    std::unique_ptr<StatusItem> m_statusItem;
    QIcon m_menuIcn;
    QString m_helperName;
    bool m_isBackgroundApp = true;
    OperationQueue m_switchQueue;
};
