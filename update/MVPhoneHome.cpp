/*
 * Holds the checker's configuration and carries out one check from fetch to outcome. A check
 * raises the busy flag, fetches the list on a queue of its own and passes the result to the main
 * queue, where it is recorded, compared with the application's release and perhaps shown. The
 * configuration is shared between those threads, so it is reached through accessors that lock a
 * mutex. Set it before starting a check.
 */
#include "update/MVPhoneHome.h"

#include "platform/core/Clock.h"
#include "platform/core/OperationQueue.h"
#include "platform/core/ValueReading.h"
#include "platform/desktop/FetchPropertyList.h"
#include "platform/storage/UserDefaults.h"
#include "shell/FrameworkDefaultsKeys.h"

#include <memory>

MVPhoneHome* MVPhoneHome::sharedPhoneHome() {
    // Created once even when several threads ask first; lives until the process ends.
    static MVPhoneHome* shared = new MVPhoneHome;
    return shared;
}

qint64 MVPhoneHome::myAppRelease() const {
    std::lock_guard lock(m_mutex);
    return m_myAppRelease;
}

void MVPhoneHome::setMyAppRelease(qint64 release) {
    std::lock_guard lock(m_mutex);
    m_myAppRelease = release;
}

QString MVPhoneHome::myAppName() const {
    std::lock_guard lock(m_mutex);
    return m_myAppName;
}

void MVPhoneHome::setMyAppName(const QString& name) {
    std::lock_guard lock(m_mutex);
    m_myAppName = name;
}

// Pastes the number into the names, giving one locked getter and setter for each mirror address.
#define LUMENSWAP_MIRROR_ACCESSORS(N)                        \
    QString MVPhoneHome::myPlistUrl##N() const {             \
        std::lock_guard lock(m_mutex);                       \
        return m_myPlistUrl##N;                              \
    }                                                        \
    void MVPhoneHome::setMyPlistUrl##N(const QString& url) { \
        std::lock_guard lock(m_mutex);                       \
        m_myPlistUrl##N = url;                               \
    }
LUMENSWAP_MIRROR_ACCESSORS(1)
LUMENSWAP_MIRROR_ACCESSORS(2)
LUMENSWAP_MIRROR_ACCESSORS(3)
LUMENSWAP_MIRROR_ACCESSORS(4)
#undef LUMENSWAP_MIRROR_ACCESSORS

void MVPhoneHome::SetValueAppRelease(qint64 release, const QString& appName,
                                     const QString& plistUrl1, const QString& plistUrl2,
                                     const QString& plistUrl3, const QString& plistUrl4) {
    // Each setter locks by itself. The mutex is not recursive, so holding it around these calls
    // would deadlock.
    setMyAppRelease(release);
    setMyAppName(appName);
    setMyPlistUrl1(plistUrl1);
    setMyPlistUrl2(plistUrl2);
    setMyPlistUrl3(plistUrl3);
    setMyPlistUrl4(plistUrl4);
}

QVariant MVPhoneHome::getDictionaryFromTheNet() const {
    // All four addresses are copied before the first fetch, so a later change does not affect a
    // round already under way.
    for (const QString& address : {myPlistUrl1(), myPlistUrl2(), myPlistUrl3(), myPlistUrl4()}) {
        QVariant list = fetchPropertyList(address);
        if (list.isValid()) {
            return list;
        }
    }
    return {};
}

// Does not test the flag itself; callers do that first. The blocks keep a plain this, so the
// checker must outlive them.
void MVPhoneHome::checkForLastReleaseAvailableAndNotifyIsAvailable(bool isAvailable,
                                                                   bool notAvailable) {
    setIsChekingUpdateSystem(true);
    // A queue of its own for this check; it lives on until its block has run.
    auto queue = std::make_unique<OperationQueue>();
    queue->addOperationWithBlock([this, isAvailable, notAvailable] {
        QVariant releaseInfo = getDictionaryFromTheNet();
        OperationQueue::mainQueue().addOperationWithBlock(
            [this, releaseInfo = std::move(releaseInfo), isAvailable, notAvailable] {
                evaluate(releaseInfo, isAvailable, notAvailable);
            });
    });
}

// Runs on the main queue. With own release 10201, a list with 10300 leads to the update alert and
// one with 10201 to the up-to-date alert, each only if its argument allows it.
void MVPhoneHome::evaluate(const QVariant& releaseInfo, bool isAvailable, bool notAvailable) {
    if (!releaseInfo.isValid()) {
        if (notAvailable) {
            notifyAboutFailedChechForUpdate(QVariant());
        }
        // Returns before a date is stored, so a daily check may try again the same day.
        setIsChekingUpdateSystem(false);
        return;
    }
    // Comes before the comparison: a list without a usable release still counts as today's check.
    setInPreferencesTodayWasChecked();
    const QVariantMap info = releaseInfo.toMap();
    qint64 latest = 0;
    if (latestRelease(info, &latest)) {
        if (latest > myAppRelease()) {
            if (isAvailable) {
                notifyAboutUpdateAvailable(info);
            }
        } else if (notAvailable) {
            notifyAboutYourAppIsLastAvailable(info);
        }
    }
    // Needed for the paths that show no alert.
    setIsChekingUpdateSystem(false);
}

// Writes to latest only on success, so callers give it a starting value.
bool MVPhoneHome::latestRelease(const QVariantMap& releaseInfo, qint64* latest) {
    const QVariant value = releaseInfo.value(QStringLiteral("LRA"));
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            *latest = ValueReading::longValue(value);
            return true;
        default:
            // Absent, or not an integer (a string, a real, a Boolean): no release to compare.
            return false;
    }
}

void MVPhoneHome::setInPreferencesTodayWasChecked() {
    UserDefaults& defaults = UserDefaults::standard();
    // Stored as UTC, the moment stays right if the time zone changes; the day rule converts it
    // back to local time.
    defaults.setObject(Clock::now().toUTC(), DefaultsKeys::lastCheckDateForUpdate);
    defaults.synchronize();
}
