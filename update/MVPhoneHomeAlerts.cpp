// The user-facing half of the update checker: the outcome alerts, the entry points, the
// once-a-day rule, the 90-day invitation and the launch step.
#include "update/MVPhoneHome.h"

#include "platform/core/Clock.h"
#include "platform/desktop/Workspace.h"
#include "platform/storage/UserDefaults.h"
#include "platform/ui/Alert.h"
#include "shell/FrameworkDefaultsKeys.h"
#include "shell/MVAppSupportUtility.h"

#include <QCoreApplication>

namespace {
// Works out to 7,776,000 seconds. The day count below is what the message quotes, so change both
// together.
constexpr qint64 invitationSeconds = 90 * 86'400;
constexpr int invitationDays = 90;

// Addresses from the downloaded list open only on the web: a mirror must not make the
// desktop open a local file, a share or another scheme's handler.
void openListAddress(const QVariantMap& releaseInfo, const QString& key) {
    // A missing key gives an invalid variant, which fails the type test like a number would, and
    // nothing opens.
    const QVariant value = releaseInfo.value(key);
    if (value.metaType().id() == QMetaType::QString) {
        Workspace::openWebAddress(value.toString());
    }
}

// Tests the type because QVariant would otherwise convert a string such as "2026-05-10" into a
// date. Anything else gives an invalid QDateTime, which both date rules read as never checked.
QDateTime storedDate(const QVariant& value) {
    return value.metaType().id() == QMetaType::QDateTime ? value.toDateTime() : QDateTime();
}
}  // namespace

// The check asked for by hand: it reports every outcome and ignores the day rule, so it can be
// repeated on the same day. The flag is tested here but raised in the method called below, so the
// entry points rely on being called from one thread.
void MVPhoneHome::checkForLastReleaseAvailableWithNotify(QObject*) {
    if (isChekingUpdateSystem()) {
        return;
    }
    checkForLastReleaseAvailableAndNotifyIsAvailable(true, true);
}

// Shows nothing whatever the result, yet a successful fetch still stores the date and so holds
// back the daily checks until tomorrow.
void MVPhoneHome::silentCheckForLastReleaseAvailable(QObject*) {
    if (isChekingUpdateSystem()) {
        return;
    }
    checkForLastReleaseAvailableAndNotifyIsAvailable(false, false);
}

void MVPhoneHome::dailySilentCheckForLastReleaseAvailable(QObject*) {
    if (isChekingUpdateSystem() || !lastCheckNotToday()) {
        return;
    }
    checkForLastReleaseAvailableAndNotifyIsAvailable(false, false);
}

// Passes true for an available update and false for the rest, so being up to date or offline does
// not disturb the user.
void MVPhoneHome::dailyVerboseCheckForLastReleaseAvailable(QObject*) {
    if (isChekingUpdateSystem() || !lastCheckNotToday()) {
        return;
    }
    checkForLastReleaseAvailableAndNotifyIsAvailable(true, false);
}

// Called by evaluate once the list is known to hold a newer release, so the second reading of it
// here succeeds as well.
void MVPhoneHome::notifyAboutUpdateAvailable(const QVariantMap& releaseInfo) {
    qint64 latest = 0;
    latestRelease(releaseInfo, &latest);
    Alert alert;
    alert.setAlertStyle(Alert::Warning);
    // The order of these calls decides which answer means which button: first, second, third.
    alert.addButtonWithTitle(QCoreApplication::translate("MVPhoneHome", "Download Update"));
    alert.addButtonWithTitle(QCoreApplication::translate("MVPhoneHome", "Download Page"));
    alert.addButtonWithTitle(QCoreApplication::translate("MVPhoneHome", "Later"));
    alert.setMessageText(
        QCoreApplication::translate("MVPhoneHome", "There is an update available for %1")
            .arg(myAppName()));
    // Both releases go through the same formatting, so the user can compare them.
    alert.setInformativeText(
        QCoreApplication::translate(
            "MVPhoneHome",
            "You are using release: %1\nLatest available release is: %2\nMavrel "
            "recommends to use always the latest release")
            .arg(MVAppSupportUtility::calcReleaseString(myAppRelease()),
                 MVAppSupportUtility::calcReleaseString(latest)));
    // Blocks until the user answers. The flag stays raised meanwhile, so the entry points start no
    // second check behind the open alert.
    const int answer = alert.runModal();
    // The two download buttons read different keys of the list; "Later" matches neither branch and
    // just closes.
    if (answer == Alert::FirstButton) {
        openListAddress(releaseInfo, QStringLiteral("GFU"));
    } else if (answer == Alert::SecondButton) {
        openListAddress(releaseInfo, QStringLiteral("DPU"));
    }
    setIsChekingUpdateSystem(false);
}

void MVPhoneHome::notifyAboutYourAppIsLastAvailable(const QVariantMap& releaseInfo) {
    Alert alert;
    alert.setAlertStyle(Alert::Warning);
    alert.addButtonWithTitle(
        QCoreApplication::translate("MVPhoneHome", "Go to Mavrel Download Page"));
    alert.addButtonWithTitle(QCoreApplication::translate("MVPhoneHome", "Close"));
    alert.setMessageText(
        QCoreApplication::translate("MVPhoneHome", "%1 is up to date").arg(myAppName()));
    alert.setInformativeText(QCoreApplication::translate(
        "MVPhoneHome",
        "You are using the latest available release.\nIf you like, you can go to the Mavrel "
        "download page to manually check it.\n\nVisit us and see all the macOS software we have "
        "available.\nWe are one of the developers in the world with more macOS apps!\n"));
    // The page address comes from the list just fetched, so the button does nothing if the list
    // has no text under that key.
    if (alert.runModal() == Alert::FirstButton) {
        openListAddress(releaseInfo, QStringLiteral("DPU"));
    }
    setIsChekingUpdateSystem(false);
}

// The argument is unused; without a list there is no address to offer, hence the single button.
void MVPhoneHome::notifyAboutFailedChechForUpdate(const QVariant&) {
    Alert alert;
    alert.setAlertStyle(Alert::Warning);
    alert.addButtonWithTitle(QCoreApplication::translate("Alert", "OK"));
    alert.setMessageText(QCoreApplication::translate(
                             "MVPhoneHome", "%1 was not able to connect to the Mavrel server")
                             .arg(myAppName()));
    alert.setInformativeText(QCoreApplication::translate(
        "MVPhoneHome",
        "It was not possible to enstablish a internet connection on the net with "
        "the Mavrel upgrade server. Check your internet connection or try later."));
    alert.runModal();
    setIsChekingUpdateSystem(false);
}

// Takes the time from Clock and not from the system directly, which lets a test fix the day.
bool MVPhoneHome::lastCheckNotToday() const {
    return lastCheckNotToday(
        UserDefaults::standard().objectForKey(DefaultsKeys::lastCheckDateForUpdate), Clock::now());
}

// Compares dates, not hours: 23:59 yesterday and 00:01 today differ, while 00:30 and 23:30 of one
// day do not. A stored date in the future counts as today only if it falls on today's date.
bool MVPhoneHome::lastCheckNotToday(const QVariant& lastCheck, const QDateTime& now) {
    // A value that is not a date counts as none.
    const QDateTime last = storedDate(lastCheck);
    if (!last.isValid()) {
        return true;
    }
    // Calendar days where the user is.
    return last.toLocalTime().date() != now.toLocalTime().date();
}

// For a check 91 days ago the interval is -7,862,400 seconds, below -7,776,000, so the invitation
// is due. At exactly 90 days the two are equal and it is not; a future date gives a positive
// interval and is not due either. Dividing by 1000.0 keeps the milliseconds, so the limit is
// passed right after the 90 days.
bool MVPhoneHome::invitationIsDue(const QVariant& lastCheck, const QDateTime& now) {
    const QDateTime last = storedDate(lastCheck);
    if (!last.isValid()) {
        return true;
    }
    // The interval since now of the last check, negative when it lies in the past.
    return double(now.msecsTo(last)) / 1000.0 < -double(invitationSeconds);
}

void MVPhoneHome::inCaseInviteToCheckForLastReleaseAvailable() {
    UserDefaults& defaults = UserDefaults::standard();
    // Read once, so that the decision and the wording below rest on the same value.
    const QVariant lastCheck = defaults.objectForKey(DefaultsKeys::lastCheckDateForUpdate);
    if (!invitationIsDue(lastCheck, Clock::now())) {
        return;
    }
    Alert alert;
    alert.setAlertStyle(Alert::Warning);
    alert.addButtonWithTitle(QCoreApplication::translate("Alert", "OK"));
    alert.addButtonWithTitle(QCoreApplication::translate("MVPhoneHome", "Mavrel Site"));
    alert.addButtonWithTitle(QCoreApplication::translate("Alert", "Cancel"));
    // The invitation is due both for an old date and for none; only an old date can support the
    // sentence about the 90 days.
    if (storedDate(lastCheck).isValid()) {
        // The two-argument form of arg fills both places in one pass, so a percent sign with a
        // digit in the application name is not taken for a place. It accepts strings only, which
        // is why the number is converted first.
        alert.setMessageText(
            QCoreApplication::translate(
                "MVPhoneHome",
                "It is more then %1 days this app doesn't report to you for "
                "updates.\nWould you like that %2 informs you now for any available "
                "update?")
                .arg(QString::number(invitationDays), myAppName()));
    } else {
        alert.setMessageText(
            QCoreApplication::translate(
                "MVPhoneHome", "Would you like that %1 informs you now for any available update?")
                .arg(myAppName()));
    }
    // The hint is left out for users who already have the report enabled.
    if (!defaults.boolForKey(DefaultsKeys::notifyUpdate)) {
        alert.setInformativeText(QCoreApplication::translate(
            "MVPhoneHome",
            "Suggested option is to have the update report enabled.\nUse the "
            "Preference Dialog to enable this feature."));
    }
    const int answer = alert.runModal();
    if (answer == Alert::FirstButton) {
        checkForLastReleaseAvailableWithNotify(nullptr);
    } else if (answer == Alert::SecondButton) {
        MVAppSupportUtility::visitUs(nullptr);
    }
    setIsChekingUpdateSystem(false);
}

// With notifyUpdate on, the verbose daily check is the whole step and the invitation is never
// considered.
void MVPhoneHome::startupProcedure(QObject*) {
    if (UserDefaults::standard().boolForKey(DefaultsKeys::notifyUpdate)) {
        dailyVerboseCheckForLastReleaseAvailable(nullptr);
        return;
    }
    // The silent check only queues its work, and its date is stored later on the main queue, so
    // the invitation still sees the previous date. Waiting for the result first would store a new
    // date, and an overdue user would no longer be asked.
    dailySilentCheckForLastReleaseAvailable(nullptr);
    inCaseInviteToCheckForLastReleaseAvailable();
}
