#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtGlobal>

#include <atomic>
#include <mutex>

class QObject;

// The update checker: knows the application's release, its name and four mirror addresses
// of the release-information list; fetches the list off the main thread, compares its
// latest release with the application's own and tells the user the outcome.
class MVPhoneHome {
public:
    MVPhoneHome() = default;
    MVPhoneHome(const MVPhoneHome&) = delete;
    MVPhoneHome& operator=(const MVPhoneHome&) = delete;

    // The one checker of the process, created on first use.
    static MVPhoneHome* sharedPhoneHome();

    bool isChekingUpdateSystem() const { return m_isCheking.load(); }
    void setIsChekingUpdateSystem(bool checking) { m_isCheking.store(checking); }
    qint64 myAppRelease() const;
    void setMyAppRelease(qint64 release);
    QString myAppName() const;
    void setMyAppName(const QString& name);
    QString myPlistUrl1() const;
    QString myPlistUrl2() const;
    QString myPlistUrl3() const;
    QString myPlistUrl4() const;
    void setMyPlistUrl1(const QString& address);
    void setMyPlistUrl2(const QString& address);
    void setMyPlistUrl3(const QString& address);
    void setMyPlistUrl4(const QString& address);

    void SetValueAppRelease(qint64 release, const QString& appName, const QString& plistUrl1,
                            const QString& plistUrl2, const QString& plistUrl3,
                            const QString& plistUrl4);

    // The list from the first mirror that serves one, tried in order; nil when none does.
    // Blocks its thread for the whole fetch.
    QVariant getDictionaryFromTheNet() const;
    // Starts one check and returns at once: the fetch runs on a queue of its own, the
    // outcome is handled on the main queue. isAvailable shows an available update;
    // notAvailable shows an up-to-date result and a failure.
    void checkForLastReleaseAvailableAndNotifyIsAvailable(bool isAvailable, bool notAvailable);
    // Records now as the moment of the last successful fetch and writes it out.
    void setInPreferencesTodayWasChecked();

    // Entry points; each does nothing while a check runs.
    void checkForLastReleaseAvailableWithNotify(QObject* sender);
    void silentCheckForLastReleaseAvailable(QObject* sender);
    // These also do nothing when a fetch succeeded earlier today.
    void dailySilentCheckForLastReleaseAvailable(QObject* sender);
    void dailyVerboseCheckForLastReleaseAvailable(QObject* sender);

    // The outcome alerts; each clears isChekingUpdateSystem when it closes.
    void notifyAboutUpdateAvailable(const QVariantMap& releaseInfo);
    void notifyAboutYourAppIsLastAvailable(const QVariantMap& releaseInfo);
    void notifyAboutFailedChechForUpdate(const QVariant& ignored);

    // True unless the last successful fetch was on today's date in the user's time zone.
    bool lastCheckNotToday() const;
    static bool lastCheckNotToday(const QVariant& lastCheck, const QDateTime& now);
    // After more than 90 days without a successful fetch (or none ever), asks the user
    // whether to check now.
    void inCaseInviteToCheckForLastReleaseAvailable();
    static bool invitationIsDue(const QVariant& lastCheck, const QDateTime& now);
    // The launch step: a daily check, verbose or silent after the user's "notifyUpdate".
    void startupProcedure(QObject* sender);

    // The "LRA" of a release list as a signed 64-bit number; false when the list has no
    // integer there.
    static bool latestRelease(const QVariantMap& releaseInfo, qint64* latest);

private:
    void evaluate(const QVariant& releaseInfo, bool isAvailable, bool notAvailable);

    std::atomic<bool> m_isCheking{false};
    mutable std::mutex m_mutex;  // the configuration, which the fetch reads on its thread
    qint64 m_myAppRelease = 0;
    QString m_myAppName;
    QString m_myPlistUrl1;
    QString m_myPlistUrl2;
    QString m_myPlistUrl3;
    QString m_myPlistUrl4;
};
