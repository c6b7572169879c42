#include "shell/MVAboutBoxController.h"

#include "platform/core/Bundle.h"
#include "platform/launch/ApplicationObject.h"
#include "platform/ui/InterfaceFile.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/BuildConstants.h"

#include "BuildSettings.h"

#include <QCoreApplication>

namespace {
// The controller knows the delegate only as an object: its name and release are read
// through the properties the delegate base publishes (null when there is no delegate or
// it publishes none), so the delegate base can use the controller and not the reverse.
QString delegateProperty(const char* name) {
    const QObject* delegate = ApplicationObject::shared().delegate();
    return delegate ? delegate->property(name).toString() : QString();
}
}  // namespace

MVAboutBoxController& MVAboutBoxController::sharedAboutBoxController() {
    // Function-local statics are made once, even when several threads ask.
    static MVAboutBoxController* controller = new MVAboutBoxController();
    return *controller;
}

MVAboutBoxController::MVAboutBoxController(const Bundle& bundle)
    : m_bundle(bundle),
      m_appStantment(
          QCoreApplication::translate("BuildConstants", BuildConstants::applicationStatement)),
      m_copyrightNote(QString::fromUtf8(BuildSettings::copyright)) {}

MVAboutBoxController::~MVAboutBoxController() = default;

QString MVAboutBoxController::appName() const {
    return delegateProperty("appName");
}

QString MVAboutBoxController::releaseString() const {
    return delegateProperty("releaseString");
}

QString MVAboutBoxController::buildString() const {
    const QVariant build = m_bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleVersion"));
    return build.isValid() ? build.toString() : QString();
}

void MVAboutBoxController::setAppStantment(const QString& statement) {
    if (statement != m_appStantment) {
        m_appStantment = statement;
        Q_EMIT appStantmentChanged();
    }
}

void MVAboutBoxController::setCopyrightNote(const QString& note) {
    if (note != m_copyrightNote) {
        m_copyrightNote = note;
        Q_EMIT copyrightNoteChanged();
    }
}

void MVAboutBoxController::setHasUserGuide(bool has) {
    if (has != m_hasUserGuide) {
        m_hasUserGuide = has;
        Q_EMIT hasUserGuideChanged();
    }
}

bool MVAboutBoxController::loadMyNibFile() {
    InterfaceFile file(QStringLiteral("MVAboutBox"), m_bundle);
    if (!file.load(this, ApplicationObject::shared().delegate())) {
        return false;
    }
    m_topLevel = file.takeRoot();
    return true;
}

void MVAboutBoxController::openAboutBox(QObject*) {
    if (!m_aboutBox) {
        loadMyNibFile();
    }
    QWidget* window = m_aboutBox;
    if (window && !window->isVisible()) {
        window->adjustSize();
        WindowPlacement::center(window);
        // Linux desktops have no Windows menu to leave the window out of.
        window->setWindowTitle(QCoreApplication::translate("MVAboutBoxController", "About %1")
                                   .arg(QString::fromLatin1(BuildConstants::applicationName)));
    }
    ApplicationObject::shared().activateIgnoringOtherApps(this);
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}
