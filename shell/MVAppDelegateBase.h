#pragma once

#include "platform/launch/ApplicationDelegate.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>

// The shared application-delegate base: the application's name and release for
// display, the preferences window, the startup-document state the preferences bind to,
// and the services that applications derived from it inherit.
class MVAppDelegateBase : public QObject, public ApplicationDelegate {
    Q_OBJECT
    Q_PROPERTY(QMenu* myHelpMenu READ myHelpMenu WRITE setMyHelpMenu)
    Q_PROPERTY(QWidget* prefWindow READ prefWindow WRITE setPrefWindow NOTIFY prefWindowChanged)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString releaseString READ releaseString CONSTANT)
    Q_PROPERTY(QString StartupDocPathMessageString READ StartupDocPathMessageString WRITE
                   setStartupDocPathMessageString NOTIFY StartupDocPathMessageStringChanged)
    Q_PROPERTY(bool StartupDocSpecified READ StartupDocSpecified WRITE setStartupDocSpecified NOTIFY
                   StartupDocSpecifiedChanged)
public:
    MVAppDelegateBase();
    ~MVAppDelegateBase() override;

    // Both windows' outlets are filled when their interface file is loaded, which asking for
    // them does the first time: the main window holds the help menu.
    QMenu* myHelpMenu() const;
    void setMyHelpMenu(QMenu* menu) { m_myHelpMenu = menu; }
    QWidget* prefWindow() const;
    void setPrefWindow(QWidget* window);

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
    static QString applicationStatement();

    void applicationDidFinishLaunching(QObject* notification) override;
    void applicationWillTerminate(QObject* notification) override;

    // --- Update and support services (update/MVAppDelegateBaseUpdate.cpp,
    // shell/MVAppDelegateBaseSupport.cpp) ---
    // Puts "Software Update…" second in the application menu (the first menu of the main
    // window's menu bar), now or, when the window is not built yet, once it is.
    void adjustBeforeFinishingLaunching();

public Q_SLOTS:
    // Shows the preferences window: centred when it was hidden, then key and in front.
    virtual void openPreferences(QObject* sender);
    // Opens the About box.
    virtual void openAbout(QObject* sender);

    // Preferences services (prefs/): the window shown at a panel, found through the
    // window's tool bar. A panel number without an item selects nothing.
    void openPreferencesAtTab(int tab);
    void openPreferencesAtSenderTagTab(QObject* sender);

public:
    // Startup-document and user-guide services for document-based applications
    // (defined in startup/). An application overrides the virtual hooks.

    // Whether the application opens an untitled document at launch: only for startup
    // action 0.
    virtual bool applicationShouldOpenUntitledFile(QObject* application);
    // The file types the startup document may have; the base offers one empty entry.
    virtual QStringList allowedStartupDocExtensions() const;
    // The guide's resource name (also its folder's name) and the name of the copy for this
    // release; the base names no guide.
    virtual QString getUserGuideName() const;
    virtual QString getUserGuideNameWithThisRelNum() const;
    QString getUserGuideDirPath() const;
    QString getUserGuideFinalPath() const;

public Q_SLOTS:
    void executeDocumentStartupAsInPref(QObject* sender);
    void newDocIfNoDocOpened(QObject* sender);
    void openDialogIfNoDocOpened(QObject* sender);
    void selectStartupDoc(QObject* sender);
    void clearStartupSelectedDoc(QObject* sender);
    void showInFinderStartupDoc(QObject* sender);
    void testOpenStartupDoc(QObject* sender);
    virtual void UseFrontDocumentAsStartupDoc(QObject* sender);
    void openUserGuide(QObject* sender);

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
    // The preferences window was built (its interface file sets it) or replaced.
    void prefWindowChanged(QWidget* window);
    void StartupDocPathMessageStringChanged();
    void StartupDocSpecifiedChanged();

protected:
    // Centres a window on the screen it is on (or the primary screen).
    static void centerWindow(QWidget* window);
    // The preferences window centred when it was hidden, then key and in front; the
    // application is not activated.
    void presentPreferencesWindow();

private:
    void addSoftwareUpdateItem(QWidget* mainWindow);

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
