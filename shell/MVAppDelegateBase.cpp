#include "shell/MVAppDelegateBase.h"

#include "bindings/MVValueNotEqualToRef.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/DeferredInterfaceFile.h"
#include "shell/BuildConstants.h"
#include "shell/MVAboutBoxController.h"
#include "shell/MVAppSupportUtility.h"

#include <QCoreApplication>

#include <memory>

MVAppDelegateBase::MVAppDelegateBase()
    : m_appName(QString::fromLatin1(BuildConstants::applicationName)),
      m_releaseString(MVAppSupportUtility::calcReleaseString(BuildConstants::applicationRelease)),
      m_startupDocPathMessageString(u""_qs) {
    // Last: interface files that bind through "valueNot0" are wired after this.
    ValueTransformer::setValueTransformer(std::make_shared<MVValueNotEqualToRef>(0),
                                          QStringLiteral("valueNot0"));
}

MVAppDelegateBase::~MVAppDelegateBase() = default;

void MVAppDelegateBase::setStartupDocPathMessageString(const QString& message) {
    if (message == m_startupDocPathMessageString) {
        return;
    }
    m_startupDocPathMessageString = message;
    Q_EMIT StartupDocPathMessageStringChanged();
}

void MVAppDelegateBase::setStartupDocSpecified(bool specified) {
    if (specified == m_startupDocSpecified) {
        return;
    }
    m_startupDocSpecified = specified;
    Q_EMIT StartupDocSpecifiedChanged();
}

QString MVAppDelegateBase::applicationStatement() {
    return QCoreApplication::translate("BuildConstants", BuildConstants::applicationStatement);
}

QString MVAppDelegateBase::getAppStantment() const {
    return applicationStatement();
}

void MVAppDelegateBase::applicationDidFinishLaunching(QObject*) {}

void MVAppDelegateBase::applicationWillTerminate(QObject*) {}

QMenu* MVAppDelegateBase::myHelpMenu() const {
    if (!m_myHelpMenu) {
        DeferredInterfaceFile::fill(this, "myHelpMenu");
    }
    return m_myHelpMenu;
}

QWidget* MVAppDelegateBase::prefWindow() const {
    if (!m_prefWindow) {
        DeferredInterfaceFile::fill(this, "prefWindow");
    }
    return m_prefWindow;
}

void MVAppDelegateBase::setPrefWindow(QWidget* window) {
    if (window == m_prefWindow) {
        return;
    }
    m_prefWindow = window;
    Q_EMIT prefWindowChanged(window);
}

void MVAppDelegateBase::centerWindow(QWidget* window) {
    WindowPlacement::center(window);
}

void MVAppDelegateBase::openPreferences(QObject*) {
    presentPreferencesWindow();
}

// Linux desktops have no Windows menu to leave the window out of.
void MVAppDelegateBase::presentPreferencesWindow() {
    QWidget* window = prefWindow();
    if (!window) {
        return;
    }
    if (!window->isVisible()) {
        centerWindow(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void MVAppDelegateBase::openAbout(QObject*) {
    MVAboutBoxController::sharedAboutBoxController().openAboutBox(this);
}
