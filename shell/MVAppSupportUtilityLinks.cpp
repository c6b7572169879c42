#include "shell/MVAppSupportUtility.h"

#include "platform/desktop/Workspace.h"
#include "platform/ui/Alert.h"
#include "shell/BuildConstants.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "BuildSettings.h"

namespace {
void openSetting(const char* address) {
    Workspace::openAddress(QString::fromUtf8(address));
}

bool newerVersionAlert(QObject* sender, const QString& message, const QString& informative) {
    Alert alert;
    alert.setAlertStyle(Alert::Warning);
    alert.addButtonWithTitle(
        QCoreApplication::translate("MVAppSupportUtility", "Go to Download Last Version"));
    alert.addButtonWithTitle(QCoreApplication::translate("Alert", "Cancel"));
    alert.setMessageText(message);
    alert.setInformativeText(informative);
    if (alert.runModal() != Alert::FirstButton) {
        return false;
    }
    MVAppSupportUtility::visitBrellin(sender);
    return true;
}
}  // namespace

QString MVAppSupportUtility::percentEncodedForUrlQuery(const QString& text) {
    // Letters, digits and "-._~" stay as they are anyway.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!$&'()*+,/:;=?@"));
}

QString MVAppSupportUtility::supportMailSubject() {
    return QStringLiteral("Support Request for %1 rel. %2 - %3")
        .arg(QString::fromLatin1(BuildConstants::applicationName),
             calcReleaseString(BuildConstants::applicationRelease), QSysInfo::prettyProductName());
}

QString MVAppSupportUtility::supportMailUrlText() {
    return QStringLiteral("%1?subject=%2")
        .arg(QStringLiteral("mailto:") + QString::fromUtf8(BuildSettings::supportMail),
             percentEncodedForUrlQuery(supportMailSubject()));
}

void MVAppSupportUtility::emailUs(QObject*) {
    Workspace::openAddress(supportMailUrlText());
}

void MVAppSupportUtility::emailBrellin(QObject* sender) {
    emailUs(sender);
}

void MVAppSupportUtility::visitAppUrl(QObject*) {
    openSetting(BuildSettings::productUrl);
}

void MVAppSupportUtility::visitUs(QObject*) {
    openSetting(BuildSettings::homeUrl);
}

void MVAppSupportUtility::visitBrellin(QObject* sender) {
    visitUs(sender);
}

void MVAppSupportUtility::visitBrellinMajorUpgrade(QObject*) {
    openSetting(BuildSettings::supportUrl);
}

void MVAppSupportUtility::visitTwitter(QObject*) {
    openSetting(BuildSettings::twitterUrl);
}

void MVAppSupportUtility::openAppStoreList(QObject*) {
    openSetting(BuildSettings::appStoreUrl);
}

void MVAppSupportUtility::openAppStorePage(QObject*) {}

bool MVAppSupportUtility::sayFilecreatedWithANewerVersion(QObject* sender) {
    return newerVersionAlert(
        sender,
        QCoreApplication::translate(
            "MVAppSupportUtility",
            "The document you requested to open was created with a more recent "
            "version of this application"),
        QCoreApplication::translate(
            "MVAppSupportUtility",
            "To open this file you need a release of this application equal or "
            "successive to the one used to create this file.\n\nProbably you are "
            "using an outdated release.\nYou can download for free the last version "
            "of this application from our site"));
}

bool MVAppSupportUtility::dataIn_ApplicationSupportFolder_CreatedWithANewerVersion(
    QObject* sender) {
    return newerVersionAlert(
        sender,
        QCoreApplication::translate(
            "MVAppSupportUtility",
            "Data file the software tryed to open from the Application Support folder "
            "was created with a more recent version of this application"),
        QCoreApplication::translate(
            "MVAppSupportUtility",
            "You need a release of this application equal or successive to the one "
            "used to create this data file.\n\nPlease use a more recent version of "
            "this application"));
}
