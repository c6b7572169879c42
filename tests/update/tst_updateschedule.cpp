/*
 * Exercises the update checker against a local HTTP server and a settable clock, so that neither
 * the real date nor the network decides a result. Each test function run gets a new server, a new
 * checker and cleared defaults from init, then fixes the time, serves a release list and calls an
 * entry point. Results are read from the recorded alerts, the opened addresses, the stored check
 * date and the server's request counts. A check finishes on the main queue, so tests wait with the
 * event loop running before they look at its outcome.
 */
#include <QApplication>
#include <QtTest>

#include "LoopbackServer.h"
#include "UpdateTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/plist/PropertyList.h"
#include "platform/storage/UserDefaults.h"
#include "shell/FrameworkDefaultsKeys.h"
#include "support/TestEnvironment.h"
#include "update/MVPhoneHome.h"

#include "BuildSettings.h"

// Runs with the local time zone two hours east of UTC, so that local and UTC calendar
// days differ around midnight.
namespace {
// The month is fixed to May 2026, so a test names just the day and time; local(10, 8, 0) is 10
// May, 08:00.
QDateTime local(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 5, day), QTime(hour, minute), Qt::LocalTime);
}
// The expected texts carry the application name that init passes to SetValueAppRelease; the two
// must change together.
const QString shortInvitation =
    QStringLiteral("Would you like that Lumenswap informs you now for any available update?");
// Shown when a valid but old date is stored; the 90 is filled in from invitationDays.
const QString longInvitation = QStringLiteral(
    "It is more then 90 days this app doesn't report to you for updates.\nWould you like that "
    "Lumenswap informs you now for any available update?");
const QString preferenceHint = QStringLiteral(
    "Suggested option is to have the update report enabled.\nUse the Preference Dialog to enable "
    "this feature.");
// 90 days of 86,400 seconds, the exact limit at which the invitation is not yet due.
constexpr qint64 ninetyDays = 7'776'000;
}  // namespace

// Holds the server and the checker of the current test. The checker is declared after the server,
// so it is destroyed first when the fixture goes away.
class TestUpdateSchedule : public QObject {
    Q_OBJECT
    std::unique_ptr<LoopbackServer> fresh;
    // Points to the object that fresh owns and is set again whenever init replaces it.
    LoopbackServer* server_ = nullptr;
    std::unique_ptr<MVPhoneHome> home;
    LoopbackServer& server() { return *server_; }

    // Takes a QVariant because latestRelease judges the type of the value as well as its number;
    // callers pass qlonglong to get an integer into the list.
    void serve(const QVariant& lra) {
        server().setReply("/list",
                          LoopbackServer::serve(PropertyList::writeXml(QVariantMap{
                              {QStringLiteral("LRA"), lra},
                              {QStringLiteral("DPU"), QStringLiteral("https://x.example/")}})));
    }
    // Accepts any variant, so that a row can also store something that is not a date.
    void setLastCheck(const QVariant& value) {
        UserDefaults::standard().setObject(value, DefaultsKeys::lastCheckDateForUpdate);
    }
    QVariant lastCheck() const {
        return UserDefaults::standard().objectForKey(DefaultsKeys::lastCheckDateForUpdate);
    }

private Q_SLOTS:
    // The rows about differing UTC and local days mean something only at this offset of 7,200
    // seconds, so a wrong zone stops the run here.
    void initTestCase() { QCOMPARE(local(1, 0, 30).offsetFromUtc(), 2 * 3600); }
    // Leaves no stored check date and notifyUpdate on through a registered default, which a test
    // overrides by setting the key itself.
    void init() {
        UserDefaults::resetStandard();
        UserDefaults::standard().removeObjectForKey(DefaultsKeys::lastCheckDateForUpdate);
        UserDefaults::standard().removeObjectForKey(DefaultsKeys::notifyUpdate);
        UserDefaults::standard().registerDefaults({{DefaultsKeys::notifyUpdate, true}});
        fresh = std::make_unique<LoopbackServer>();
        server_ = fresh.get();
        home = std::make_unique<MVPhoneHome>();
        // The application's own release is 10201: a list with 10300 offers an update, one with
        // 10201 does not. Only the first mirror has a list to serve; the other three share one
        // address.
        home->SetValueAppRelease(10201, QStringLiteral("Lumenswap"), server().url("/list"),
                                 server().url("/none"), server().url("/none"),
                                 server().url("/none"));
    }
    void cleanup() {
        // The blocks of a check hold a plain pointer to the checker, which the next init destroys,
        // so a running check has to end first.
        QVERIFY(QTest::qWaitFor([this] { return !home->isChekingUpdateSystem(); }, 60000));
        Clock::setTestNow({});
    }

    // Each row gives the stored value, the current time and whether the last check counts as not
    // made today.
    void dayRule_data() {
        QTest::addColumn<QVariant>("last");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("notToday");
        QTest::newRow("never checked") << QVariant() << local(10, 12, 0) << true;
        // The text names the current day, yet it counts as no check, because the rule looks at the
        // type and does not parse strings.
        QTest::newRow("not a date")
            << QVariant(QStringLiteral("2026-05-10")) << local(10, 12, 0) << true;
        // Two minutes apart, but on different dates: elapsed time plays no part.
        QTest::newRow("yesterday 23:59, now 00:01")
            << QVariant(local(9, 23, 59)) << local(10, 0, 1) << true;
        QTest::newRow("this morning, tonight")
            << QVariant(local(10, 8, 0)) << local(10, 23, 0) << false;
        QTest::newRow("23 hours apart, same day")
            << QVariant(local(10, 0, 30)) << local(10, 23, 30) << false;
        // 01:00 local is 23:00 UTC on the 9th and 03:00 local is 01:00 UTC on the 10th; comparing
        // UTC dates would wrongly give true.
        QTest::newRow("same local day, UTC days differ")
            << QVariant(local(10, 1, 0).toUTC()) << local(10, 3, 0).toUTC() << false;
        // 21:30 and 22:30 UTC both fall on the 10th, while the local dates are the 10th and the
        // 11th.
        QTest::newRow("same UTC day, local days differ")
            << QVariant(local(10, 23, 30).toUTC()) << local(11, 0, 30).toUTC() << true;
        // The dates are compared for equality, not order, so a stored date ahead of the clock does
        // not block checks until it is reached.
        QTest::newRow("future, another day")
            << QVariant(local(12, 9, 0)) << local(10, 9, 0) << true;
        QTest::newRow("future, same day") << QVariant(local(10, 20, 0)) << local(10, 9, 0) << false;
        // Day and month agree and only the year differs, which shows that the whole date is
        // compared.
        QTest::newRow("a year ago today")
            << QVariant(QDateTime(QDate(2025, 5, 10), QTime(9, 0))) << local(10, 9, 0) << true;
    }
    void dayRule() {
        QFETCH(QVariant, last);
        QFETCH(QDateTime, now);
        QFETCH(bool, notToday);
        // The rule is tried first on plain values, then through the stored default and the clock,
        // which must give the same answer.
        QCOMPARE(MVPhoneHome::lastCheckNotToday(last, now), notToday);
        setLastCheck(last);
        Clock::setTestNow(now);
        QCOMPARE(home->lastCheckNotToday(), notToday);
    }

    void dailyChecks() {
        serve(qlonglong(10300));
        AlertRecorder alerts(Alert::ThirdButton);
        // A fetch that fails records nothing, so the next daily check that day runs.
        server().setReply("/list", LoopbackServer::serve("gone", 404));
        Clock::setTestNow(local(10, 8, 0));
        home->dailyVerboseCheckForLastReleaseAvailable(nullptr);
        // The flag is set before the fetch is queued, so it can be read as soon as the call
        // returns.
        QVERIFY(home->isChekingUpdateSystem());
        QVERIFY(QTest::qWaitFor([this] { return !home->isChekingUpdateSystem(); }, 60000));
        QVERIFY(alerts.shown.isEmpty());  // a failure stays silent
        QVERIFY(home->lastCheckNotToday());

        serve(qlonglong(10300));
        Clock::setTestNow(local(10, 9, 0));
        // The failed attempt an hour earlier stored no date, so this one is allowed to run.
        home->dailyVerboseCheckForLastReleaseAvailable(nullptr);
        QVERIFY(QTest::qWaitFor([this] { return !home->isChekingUpdateSystem(); }, 60000));
        QCOMPARE(alerts.shown.size(), 1);
        // The date is stored in UTC, but QDateTime compares moments: 07:00 UTC equals 09:00 local.
        QCOMPARE(lastCheck().toDateTime(), local(10, 9, 0));

        // Later the same day neither daily check starts; the next day they do.
        Clock::setTestNow(local(10, 23, 59));
        home->dailyVerboseCheckForLastReleaseAvailable(nullptr);
        home->dailySilentCheckForLastReleaseAvailable(nullptr);
        QVERIFY(!home->isChekingUpdateSystem());
        Clock::setTestNow(local(11, 0, 1));
        // Two minutes after the refused calls the local date is the 11th, and the check starts.
        home->dailySilentCheckForLastReleaseAvailable(nullptr);
        QVERIFY(home->isChekingUpdateSystem());
        QVERIFY(QTest::qWaitFor([this] { return !home->isChekingUpdateSystem(); }, 60000));
        QCOMPARE(alerts.shown.size(), 1);  // silent, though an update exists
        QCOMPARE(lastCheck().toDateTime(), local(11, 0, 1));
    }

    void invitation_data() {
        QTest::addColumn<qint64>("age");  // seconds; -1: no date
        QTest::addColumn<bool>("notifyUpdate");
        QTest::addColumn<QString>("message");  // empty: not shown
        QTest::addColumn<QString>("informative");
        QTest::newRow("never checked, notify on")
            << qint64(-1) << true << shortInvitation << QString();
        QTest::newRow("never checked, notify off")
            << qint64(-1) << false << shortInvitation << preferenceHint;
        // The limit itself is excluded; one second more, as in a later row, brings the invitation.
        QTest::newRow("exactly 90 days") << ninetyDays << false << QString() << QString();
        QTest::newRow("yesterday") << qint64(86400) << false << QString() << QString();
        // This value is a marker that the test turns into a date three days ahead, for which the
        // invitation is never due.
        QTest::newRow("in the future") << qint64(-86400 * 3) << false << QString() << QString();
        QTest::newRow("90 days and a second, notify on")
            << ninetyDays + 1 << true << longInvitation << QString();
        QTest::newRow("a year, notify off")
            << qint64(365 * 86400) << false << longInvitation << preferenceHint;
    }
    void invitation() {
        QFETCH(qint64, age);
        QFETCH(bool, notifyUpdate);
        QFETCH(QString, message);
        QFETCH(QString, informative);
        const QDateTime now = local(10, 12, 0);
        Clock::setTestNow(now);
        // -3 days stands for a date in the future.
        if (age == -86400 * 3) {
            setLastCheck(now.addDays(3));
        } else if (age >= 0) {
            // An age of -1 matches neither branch and leaves the stored date absent, as init made
            // it.
            setLastCheck(now.addSecs(-age));
        }
        UserDefaults::standard().setBool(notifyUpdate, DefaultsKeys::notifyUpdate);
        AlertRecorder alerts(Alert::ThirdButton);
        OpenedUrls opened;
        // Raised by hand although no check runs, so that the test can tell whether the invitation
        // cleared it.
        home->setIsChekingUpdateSystem(true);
        home->inCaseInviteToCheckForLastReleaseAvailable();
        QCOMPARE(alerts.shown.size(), message.isEmpty() ? 0 : 1);
        // Not shown: the flag is not touched; shown: cleared whatever the answer.
        QCOMPARE(home->isChekingUpdateSystem(), message.isEmpty());
        // In the rows without an alert the flag is still raised, and cleanup would wait for it
        // until its timeout.
        home->setIsChekingUpdateSystem(false);
        if (!message.isEmpty()) {
            QCOMPARE(alerts.shown.first().message, message);
            QCOMPARE(alerts.shown.first().informative, informative);
            QCOMPARE(alerts.shown.first().buttons,
                     (QStringList{QStringLiteral("OK"), QStringLiteral("Mavrel Site"),
                                  QStringLiteral("Cancel")}));
        }
        // The recorder answers with the third button, Cancel, which neither opens a page nor
        // starts a fetch.
        QVERIFY(opened.urls.isEmpty());
        QCOMPARE(server().totalRequests(), 0);
    }

    void invitationAnswers() {
        Clock::setTestNow(local(10, 12, 0));
        serve(qlonglong(10201));
        OpenedUrls opened;
        {
            // The inner scope ends this recorder before the next one, with another answer, is
            // created.
            AlertRecorder alerts(Alert::SecondButton);
            home->inCaseInviteToCheckForLastReleaseAvailable();
            QCOMPARE(opened.urls, QList<QUrl>{QUrl(QString::fromUtf8(BuildSettings::homeUrl))});
            QVERIFY(!home->isChekingUpdateSystem());
        }
        // "OK" starts a check that reports every outcome; the flag is already clear while
        // it fetches.
        AlertRecorder alerts(Alert::FirstButton);
        // The site button started no check and stored no date, so the invitation is still due.
        home->inCaseInviteToCheckForLastReleaseAvailable();
        QVERIFY(!home->isChekingUpdateSystem());
        // The first alert is the invitation; the second is the outcome, since 10201 is not greater
        // than the application's own 10201.
        QTRY_COMPARE_WITH_TIMEOUT(alerts.shown.size(), 2, 60000);
        QCOMPARE(alerts.shown.at(1).message, QStringLiteral("Lumenswap is up to date"));
        QCOMPARE(server().requestCount("/list"), 1);
    }

    void startupProcedureWithNotifyOn() {
        Clock::setTestNow(local(10, 12, 0));
        serve(qlonglong(10300));
        AlertRecorder alerts(Alert::ThirdButton);
        home->startupProcedure(nullptr);
        QVERIFY(home->isChekingUpdateSystem());
        QVERIFY(QTest::qWaitFor([this] { return !home->isChekingUpdateSystem(); }, 60000));
        // The update, and never the invitation, though no check ever succeeded before.
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().message,
                 QStringLiteral("There is an update available for Lumenswap"));
        // Up to date: silent.
        serve(qlonglong(10201));
        // The day rule would refuse a second check on the 10th, so the clock moves to the next
        // day.
        Clock::setTestNow(local(11, 12, 0));
        home->startupProcedure(nullptr);
        QVERIFY(QTest::qWaitFor([this] { return !home->isChekingUpdateSystem(); }, 60000));
        QCOMPARE(alerts.shown.size(), 1);
        // Both launches fetched, so the missing second alert comes from silence and not from a
        // skipped check.
        QCOMPARE(server().requestCount("/list"), 2);
    }

    void startupProcedureWithNotifyOff() {
        Clock::setTestNow(local(10, 12, 0));
        UserDefaults::standard().setBool(false, DefaultsKeys::notifyUpdate);
        serve(qlonglong(10300));
        AlertRecorder alerts(Alert::ThirdButton);
        home->startupProcedure(nullptr);
        // The invitation judges by the previous check (none), while the silent check runs.
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().message, shortInvitation);
        QCOMPARE(alerts.shown.first().informative, preferenceHint);
        // Waits for the stored date and not for the flag, which closing the invitation has already
        // cleared.
        QTRY_VERIFY_WITH_TIMEOUT(lastCheck().isValid(), 60000);
        QCOMPARE(server().requestCount("/list"), 1);
        // The silent check showed nothing; the next launch today neither checks nor invites.
        home->startupProcedure(nullptr);
        // The date stored a moment ago stops both steps: it is today's, and its age is far below
        // 90 days.
        QVERIFY(!home->isChekingUpdateSystem());
        QCOMPARE(alerts.shown.size(), 1);
    }
};

LUMENSWAP_TEST_MAIN(TestUpdateSchedule)
#include "tst_updateschedule.moc"
