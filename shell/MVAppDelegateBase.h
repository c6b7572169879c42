#pragma once

#include "platform/ApplicationDelegate.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>

// The shared application-delegate base: the application's name and release for
// display, the preferences window, the startup-document state the preferences bind to,
// and the services that applications derived from it inherit.
class MVAppDelegateBase : public QObject, public ApplicationDelegate {
    Q_OBJECT
    Q_PROPERTY(QMenu* myHelpMenu READ myHelpMenu WRITE setMyHelpMenu)
    Q_PROPERTY(QWidget* prefWindow READ prefWindow WRITE setPrefWindow)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString releaseString READ releaseString CONSTANT)
    Q_PROPERTY(QString StartupDocPathMessageString READ StartupDocPathMessageString WRITE
                   setStartupDocPathMessageString NOTIFY StartupDocPathMessageStringChanged)
    Q_PROPERTY(bool StartupDocSpecified READ StartupDocSpecified WRITE setStartupDocSpecified NOTIFY
                   StartupDocSpecifiedChanged)
public:
    MVAppDelegateBase();
    ~MVAppDelegateBase() override;

    QMenu* myHelpMenu() const { return m_myHelpMenu; }
    void setMyHelpMenu(QMenu* menu) { m_myHelpMenu = menu; }
    QWidget* prefWindow() const { return m_prefWindow; }
    void setPrefWindow(QWidget* window) { m_prefWindow = window; }

    QString appName() const { return m_appName; }
    QString releaseString() const { return m_releaseString; }

    bool finishedLaunching() const { return m_finishedLaunching; }
    bool usingAServices() const { return m_usingAServices; }
    void setUsingAServices(bool using_) { m_usingAServices = using_; }
    bool documentIsOpening() const { return m_documentIsOpening.load(); }
    void setDocumentIsOpening(bool opening) { m_documentIsOpening.store(opening); }

    QString StartupDocPathMessageString() const { return m_startupDocPathMessageString; }
    void setStartupDocPathMessageString(const QString& message);
    bool StartupDocSpecified() const { return m_startupDocSpecified; }
    void setStartupDocSpecified(bool specified);

    // A new copy of the application statement.
    QString getAppStantment() const;

    void applicationDidFinishLaunching(QObject* notification) override;
    void applicationWillTerminate(QObject* notification) override;

    // --- Update and support services (update/MVAppDelegateBaseUpdate.cpp,
    // shell/MVAppDelegateBaseSupport.cpp) ---
    // Puts "Software Update…" second in the application menu (the first menu of the main
    // window's menu bar).
    void adjustBeforeFinishingLaunching();

public Q_SLOTS:
    // Shows the preferences window: centred when it was hidden, then key and in front.
    virtual void openPreferences(QObject* sender);

    // --- Update and support services ---
    // An update check that reports every outcome.
    void checkForLastReleaseAvailable(QObject* sender);
    // The maker's pages and the support mail.
    void visitUs(QObject* sender);
    void webSite(QObject* sender);
    void visitAppUrl(QObject* sender);
    void twitter(QObject* sender);
    void visitTwitter(QObject* sender);
    void emailUs(QObject* sender);
    void emailSupport(QObject* sender);
    // Store actions: nothing to do on this desktop.
    void openAppStorePage(QObject* sender);
    void openAppStoreList(QObject* sender);
    void appendMasHelp(QObject* sender);

Q_SIGNALS:
    void StartupDocPathMessageStringChanged();
    void StartupDocSpecifiedChanged();

protected:
    // Centres a window on the screen it is on (or the primary screen).
    static void centerWindow(QWidget* window);

private:
    QPointer<QMenu> m_myHelpMenu;
    QPointer<QWidget> m_prefWindow;
    bool m_finishedLaunching = false;
    bool m_usingAServices = false;
    std::atomic<bool> m_documentIsOpening{false};
    QString m_appName;
    QString m_releaseString;
    QString m_startupDocPathMessageString;
    bool m_startupDocSpecified = true;
};
