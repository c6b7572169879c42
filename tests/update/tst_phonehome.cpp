/*
 * Runs MVPhoneHome against a loopback server and checks which alert it shows, which address it
 * opens and which check date it stores. A test sets replies for paths on the server, points the
 * checker's mirrors at them, starts a check and turns the event loop until the checking flag
 * drops. AlertRecorder answers alerts with a preset button and OpenedUrls collects the opened
 * addresses, so both have to exist before the check starts. Other tests skip the fetch and call
 * the alert methods directly.
 */
#include <QApplication>
#include <QtTest>

#include <plist/plist.h>

#include "LoopbackServer.h"
#include "UpdateTestSupport.h"
#include "app/AppDelegate.h"
#include "platform/core/Clock.h"
#include "platform/plist/PropertyList.h"
#include "platform/storage/UserDefaults.h"
#include "shell/FrameworkDefaultsKeys.h"
#include "support/TestEnvironment.h"
#include "update/MVPhoneHome.h"

#include "BuildSettings.h"

namespace {
const QString gfu = QStringLiteral("https://www.mavrel.example/download/lumenswap-1.3.zip");
const QString dpu = QStringLiteral("https://www.mavrel.example/osx/lumenswap");
const QString updateMessage = QStringLiteral("There is an update available for Lumenswap");
const QString upToDateMessage = QStringLiteral("Lumenswap is up to date");
const QString failureMessage =
    QStringLiteral("Lumenswap was not able to connect to the Mavrel server");
const QDateTime fixedNow(QDate(2026, 3, 14), QTime(10, 30), Qt::UTC);

// An invalid variant leaves LRA out altogether. The variant's type decides the element written, so
// a string, a real or a Boolean can stand where an integer is expected.
QByteArray releaseList(const QVariant& lra) {
    QVariantMap list{{QStringLiteral("GFU"), gfu}, {QStringLiteral("DPU"), dpu}};
    if (lra.isValid()) {
        list.insert(QStringLiteral("LRA"), lra);
    }
    return PropertyList::writeXml(list);
}

QVariant lastCheck() {
    return UserDefaults::standard().objectForKey(DefaultsKeys::lastCheckDateForUpdate);
}
}  // namespace

// The server lives as long as the test object, so replies and request counts carry over between
// tests. A test that counts requests needs paths of its own, such as /m1, /t1 or /g.
class TestPhoneHome : public QObject {
    Q_OBJECT
    LoopbackServer server;
    // Rebuilt by init(), so a test starts with no release, name or addresses set.
    std::unique_ptr<MVPhoneHome> home;

    // The installed release is 10201, so 10202 is newer and 10105 older. No reply is set for
    // /none, so a check that gets past the given paths is expected to fail there.
    void useMirrors(const QByteArray& m1, const QByteArray& m2 = "/none",
                    const QByteArray& m3 = "/none", const QByteArray& m4 = "/none") {
        home->SetValueAppRelease(10201, QStringLiteral("Lumenswap"), server.url(m1), server.url(m2),
                                 server.url(m3), server.url(m4));
    }
    // Gives the check up to 60 seconds of event loop time; false means the flag was still up.
    // Results should be read after this returns, since the check goes on inside the loop.
    bool finish() {
        return QTest::qWaitFor([this] { return !home->isChekingUpdateSystem(); }, 60000);
    }

private Q_SLOTS:
    // Qt Test calls this before each data row as well as each plain test, so a date stored by one
    // row cannot reach the next.
    void init() {
        UserDefaults::resetStandard();
        UserDefaults::standard().removeObjectForKey(DefaultsKeys::lastCheckDateForUpdate);
        UserDefaults::standard().removeObjectForKey(DefaultsKeys::notifyUpdate);
        Clock::setTestNow(fixedNow);
        home = std::make_unique<MVPhoneHome>();
    }
    // Waits so that the next init() does not destroy a checker in the middle of a fetch.
    void cleanup() {
        QVERIFY(finish());
        Clock::setTestNow({});
    }

    void configuredAtClassInitialisation() {
        AppDelegate::initialize();
        MVPhoneHome* shared = MVPhoneHome::sharedPhoneHome();
        QCOMPARE(MVPhoneHome::sharedPhoneHome(), shared);
        QCOMPARE(shared->myAppRelease(), 10201);
        QCOMPARE(shared->myAppName(), QStringLiteral("Lumenswap"));
        QCOMPARE(shared->myPlistUrl1(), QString::fromUtf8(BuildSettings::mirror1));
        QCOMPARE(shared->myPlistUrl2(), QString::fromUtf8(BuildSettings::mirror2));
        QCOMPARE(shared->myPlistUrl3(), QString::fromUtf8(BuildSettings::mirror3));
        // The fourth slot repeats the third address, a setup that
        // thirdMirrorAskedTwiceWhenItStandsForTheFourth() runs through a check.
        QCOMPARE(shared->myPlistUrl4(), shared->myPlistUrl3());
        QVERIFY(!shared->isChekingUpdateSystem());
        QVERIFY(!lastCheck().isValid());
    }

    // Eight lists times four flag pairs give 32 rows, and a hand-written list adds one more. That
    // one holds 010300: read as octal it would be 4288, below 10201, and the up-to-date alert
    // would appear instead of the update alert.
    void outcomes_data() {
        QTest::addColumn<QByteArray>("list");  // empty: every mirror fails
        QTest::addColumn<bool>("isAvailable");
        QTest::addColumn<bool>("notAvailable");
        QTest::addColumn<QString>("alert");  // empty: none
        const QByteArray update = releaseList(qlonglong(10202));
        const QByteArray same = releaseList(qlonglong(10201));
        const QByteArray older = releaseList(qlonglong(10105));
        const QByteArray noLra = releaseList({});
        const struct {
            const char* name;
            QByteArray list;
        } lists[] = {{"update", update},
                     {"same release", same},
                     {"older release", older},
                     {"no LRA", noLra},
                     {"LRA as a string", releaseList(QStringLiteral("10300"))},
                     {"LRA as a real", releaseList(10300.0)},
                     {"LRA as a Boolean", releaseList(true)},
                     {"failure", QByteArray()}};
        for (const auto& entry : lists) {
            // Bit 0 asks for the alert about an update, bit 1 for the alerts about no update or a
            // failure. With flags = 2, a is false and n is true, so a newer release stays silent
            // and a failure is shown.
            for (int flags = 0; flags < 4; ++flags) {
                const bool a = flags & 1;
                const bool n = flags & 2;
                QString alert;
                // Rows with a missing or wrongly typed LRA match no branch and expect no alert
                // under any flag pair: the list was fetched, so it is no failure, yet it gives no
                // release to compare.
                if (entry.list == update) {
                    alert = a ? updateMessage : QString();
                } else if (entry.list == same || entry.list == older) {
                    alert = n ? upToDateMessage : QString();
                } else if (entry.list.isEmpty()) {
                    alert = n ? failureMessage : QString();
                }
                QTest::addRow("%s, A=%d N=%d", entry.name, a, n) << entry.list << a << n << alert;
            }
        }
        // Leading zeros are plain decimal, not octal.
        QTest::newRow("LRA with leading zeros")
            << QByteArray(
                   "<plist version=\"1.0\"><dict><key>LRA</key><integer>010300</integer>"
                   "</dict></plist>")
            << true << true << updateMessage;
    }
    void outcomes() {
        QFETCH(QByteArray, list);
        QFETCH(bool, isAvailable);
        QFETCH(bool, notAvailable);
        QFETCH(QString, alert);
        const QDateTime earlier(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
        UserDefaults::standard().setObject(earlier, DefaultsKeys::lastCheckDateForUpdate);
        // All four mirrors share this path, so the 404 makes the whole check fail and not just its
        // first attempt.
        server.setReply("/list", list.isEmpty() ? LoopbackServer::serve("gone", 404)
                                                : LoopbackServer::serve(list));
        useMirrors("/list", "/list", "/list", "/list");
        AlertRecorder alerts(Alert::ThirdButton);
        OpenedUrls opened;
        home->checkForLastReleaseAvailableAndNotifyIsAvailable(isAvailable, notAvailable);
        // The flag has to be up as soon as the call returns. Otherwise finish() would return at
        // once and the comparisons below would run too early.
        QVERIFY(home->isChekingUpdateSystem());
        QVERIFY(finish());
        QCOMPARE(alerts.shown.size(), alert.isEmpty() ? 0 : 1);
        if (!alert.isEmpty()) {
            QCOMPARE(alerts.shown.first().message, alert);
            QCOMPARE(alerts.shown.first().style, int(Alert::Warning));
        }
        // Only a fetched list records the moment, and it is written out.
        QCOMPARE(lastCheck().toDateTime(), list.isEmpty() ? earlier : fixedNow);
        UserDefaults::resetStandard();
        QCOMPARE(lastCheck().toDateTime(), list.isEmpty() ? earlier : fixedNow);
        QVERIFY(opened.urls.isEmpty());
    }

    void mirrorsInOrder() {
        // No reply is set for /m1, so the check moves on to /m2 and stops there. The later mirrors
        // carry 10201 where /m2 has 10202; had one of them decided the result, the alert would say
        // up to date.
        server.setReply("/m2", LoopbackServer::serve(releaseList(qlonglong(10202))));
        server.setReply("/m3", LoopbackServer::serve(releaseList(qlonglong(10201))));
        server.setReply("/m4", LoopbackServer::serve(releaseList(qlonglong(10201))));
        useMirrors("/m1", "/m2", "/m3", "/m4");
        AlertRecorder alerts(Alert::ThirdButton);
        home->checkForLastReleaseAvailableWithNotify(nullptr);
        QVERIFY(finish());
        QCOMPARE(server.requestCount("/m1"), 1);
        QCOMPARE(server.requestCount("/m2"), 1);
        QCOMPARE(server.requestCount("/m3"), 0);
        QCOMPARE(server.requestCount("/m4"), 0);
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().message, updateMessage);
    }

    void thirdMirrorAskedTwiceWhenItStandsForTheFourth() {
        // None of these paths has a reply. The repeated address is not skipped, which makes 1 + 1
        // + 2 = 4 requests, but a single alert at the end.
        useMirrors("/t1", "/t2", "/t3", "/t3");
        AlertRecorder alerts;
        home->checkForLastReleaseAvailableWithNotify(nullptr);
        QVERIFY(finish());
        QCOMPARE(server.requestCount("/t1"), 1);
        QCOMPARE(server.requestCount("/t2"), 1);
        QCOMPARE(server.requestCount("/t3"), 2);
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().message, failureMessage);
        QCOMPARE(alerts.shown.first().buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(alerts.shown.first().informative,
                 QStringLiteral("It was not possible to enstablish a internet connection on the "
                                "net with the Mavrel upgrade server. Check your internet "
                                "connection or try later."));
    }

    void unconfiguredCheckerFails() {
        AlertRecorder alerts;
        // SetValueAppRelease() was not called, so there is no address to ask and the name is
        // empty. The check still ends in the failure alert, whose message then starts with the
        // space that follows the name.
        home->checkForLastReleaseAvailableWithNotify(nullptr);
        QVERIFY(finish());
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().message, QStringLiteral(" was not able to connect to the "
                                                              "Mavrel server"));
    }

    void binaryList() {
        // The dictionary takes over the nodes put into it, so plist_free(dict) releases them too.
        // The QByteArray made below copies the buffer, which may therefore be freed before the
        // check runs.
        plist_t dict = plist_new_dict();
        plist_dict_set_item(dict, "LRA", plist_new_uint(10300));
        plist_dict_set_item(dict, "GFU", plist_new_string(gfu.toUtf8().constData()));
        char* bytes = nullptr;
        uint32_t length = 0;
        plist_to_bin(dict, &bytes, &length);
        server.setReply("/bin", LoopbackServer::serve(QByteArray(bytes, qsizetype(length))));
        plist_to_bin_free(bytes);
        plist_free(dict);
        useMirrors("/bin");
        AlertRecorder alerts(Alert::FirstButton);
        OpenedUrls opened;
        home->checkForLastReleaseAvailableWithNotify(nullptr);
        QVERIFY(finish());
        QCOMPARE(alerts.shown.size(), 1);
        const ShownAlert& alert = alerts.shown.first();
        QCOMPARE(alert.message, updateMessage);
        // The release numbers are shown in two-digit groups: 10201 becomes 1.2.1, and 10300
        // becomes 1.3 with its last zero part dropped.
        QCOMPARE(alert.informative,
                 QStringLiteral("You are using release: 1.2.1\nLatest available release is: "
                                "1.3\nMavrel recommends to use always the latest release"));
        QCOMPARE(alert.buttons,
                 (QStringList{QStringLiteral("Download Update"), QStringLiteral("Download Page"),
                              QStringLiteral("Later")}));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(gfu)});
    }

    void secondCheckWhileOneRuns() {
        server.setReply("/g", LoopbackServer::serve(releaseList(qlonglong(10202))));
        useMirrors("/g");
        AlertRecorder alerts(Alert::ThirdButton);
        // While its fetch runs, and while its alert is up.
        alerts.onShow = [this] { home->checkForLastReleaseAvailableWithNotify(nullptr); };
        // The first call raises the flag and the next four must return without a fetch. The hook
        // calls once more while the alert is up, so the flag has to stay raised until the alert is
        // answered; otherwise a second request would follow.
        home->checkForLastReleaseAvailableWithNotify(nullptr);
        home->checkForLastReleaseAvailableWithNotify(nullptr);
        home->silentCheckForLastReleaseAvailable(nullptr);
        home->dailySilentCheckForLastReleaseAvailable(nullptr);
        home->dailyVerboseCheckForLastReleaseAvailable(nullptr);
        QVERIFY(finish());
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(server.requestCount("/g"), 1);

        // Called directly, the check itself does not look: two independent checks.
        alerts.onShow = {};
        server.setReply("/h", LoopbackServer::serve(releaseList(qlonglong(10202))));
        useMirrors("/h");
        // This method does not consult the flag, so both calls fetch and both alert: one alert
        // from above plus two makes three.
        home->checkForLastReleaseAvailableAndNotifyIsAvailable(true, true);
        home->checkForLastReleaseAvailableAndNotifyIsAvailable(true, true);
        // Waits for the alerts and not for the flag, which both checks share and the first to end
        // may clear.
        QTRY_COMPARE_WITH_TIMEOUT(alerts.shown.size(), 3, 60000);
        QCOMPARE(server.requestCount("/h"), 2);
    }

    // Responses 1000, 1001 and 1002 are the first, second and third button. What opens depends on
    // the alert too: 1000 leads to GFU on the update alert but to DPU on the up-to-date one.
    void alertButtons_data() {
        QTest::addColumn<QString>("alert");
        QTest::addColumn<int>("response");
        QTest::addColumn<QVariant>("gfuValue");
        QTest::addColumn<QVariant>("dpuValue");
        QTest::addColumn<QString>("opens");  // empty: nothing
        const QVariant g(gfu);
        const QVariant d(dpu);
        QTest::newRow("update, Download Update") << "update" << 1000 << g << d << gfu;
        QTest::newRow("update, Download Page") << "update" << 1001 << g << d << dpu;
        QTest::newRow("update, Later") << "update" << 1002 << g << d << QString();
        QTest::newRow("up to date, download page") << "latest" << 1000 << g << d << dpu;
        QTest::newRow("up to date, Close") << "latest" << 1001 << g << d << QString();
        QTest::newRow("failure, OK") << "failure" << 1000 << g << d << QString();
        // Plain http is opened just like https. In the rows below the value is missing, has
        // another scheme, holds a space or is not a string, and the button then opens nothing.
        QTest::newRow("plain http")
            << "update" << 1000 << QVariant(QStringLiteral("http://mirror.example/l.zip")) << d
            << QStringLiteral("http://mirror.example/l.zip");
        QTest::newRow("GFU missing") << "update" << 1000 << QVariant() << d << QString();
        QTest::newRow("DPU missing") << "latest" << 1000 << g << QVariant() << QString();
        QTest::newRow("GFU a local file")
            << "update" << 1000 << QVariant(QStringLiteral("file:///etc/passwd")) << d << QString();
        QTest::newRow("GFU javascript")
            << "update" << 1000 << QVariant(QStringLiteral("javascript:alert(1)")) << d
            << QString();
        QTest::newRow("DPU a share")
            << "update" << 1001 << g << QVariant(QStringLiteral("smb://host/share")) << QString();
        QTest::newRow("GFU not an address")
            << "update" << 1000 << QVariant(QStringLiteral("https://www.mavrel.example/a b")) << d
            << QString();
        QTest::newRow("GFU a number")
            << "update" << 1000 << QVariant(qlonglong(5)) << d << QString();
    }
    void alertButtons() {
        QFETCH(QString, alert);
        QFETCH(int, response);
        QFETCH(QVariant, gfuValue);
        QFETCH(QVariant, dpuValue);
        QFETCH(QString, opens);
        QVariantMap info{{QStringLiteral("LRA"), QVariant(qlonglong(10300))}};
        if (gfuValue.isValid()) {
            info.insert(QStringLiteral("GFU"), gfuValue);
        }
        if (dpuValue.isValid()) {
            info.insert(QStringLiteral("DPU"), dpuValue);
        }
        home->SetValueAppRelease(10201, QStringLiteral("Lumenswap"), {}, {}, {}, {});
        // Raised by hand, as a running check would have done, so that the test can see the alert
        // method lower it.
        home->setIsChekingUpdateSystem(true);
        AlertRecorder alerts(response);
        OpenedUrls opened;
        if (alert == QStringLiteral("update")) {
            home->notifyAboutUpdateAvailable(info);
        } else if (alert == QStringLiteral("latest")) {
            home->notifyAboutYourAppIsLastAvailable(info);
        } else {
            home->notifyAboutFailedChechForUpdate({});
        }
        QCOMPARE(alerts.shown.size(), 1);
        QVERIFY(!home->isChekingUpdateSystem());
        // An address that is not opened changes nothing else: the alert is still shown once and
        // the flag still drops.
        QCOMPARE(opened.urls, opens.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opens)});
    }

    void upToDateAlertText() {
        home->SetValueAppRelease(10201, QStringLiteral("Lumenswap"), {}, {}, {}, {});
        AlertRecorder alerts(Alert::SecondButton);
        home->notifyAboutYourAppIsLastAvailable({});
        QCOMPARE(alerts.shown.first().message, upToDateMessage);
        QCOMPARE(
            alerts.shown.first().buttons,
            (QStringList{QStringLiteral("Go to Mavrel Download Page"), QStringLiteral("Close")}));
        QCOMPARE(alerts.shown.first().informative,
                 QStringLiteral(
                     "You are using the latest available release.\nIf you like, you can go to the "
                     "Mavrel download page to manually check it.\n\nVisit us and see all the macOS "
                     "software we have available.\nWe are one of the developers in the world with "
                     "more macOS apps!\n"));
    }

    // A hostile list's address is not opened even when it comes through a real check.
    void hostileDownloadAddressFromAMirror() {
        QVariantMap list{{QStringLiteral("LRA"), QVariant(qlonglong(10300))},
                         {QStringLiteral("GFU"), QStringLiteral("file:///etc/passwd")}};
        server.setReply("/evil", LoopbackServer::serve(PropertyList::writeXml(list)));
        useMirrors("/evil");
        // 10300 is above 10201, so the update alert does appear, and the first button asks for the
        // download. The file address has to be turned down at that point.
        AlertRecorder alerts(Alert::FirstButton);
        OpenedUrls opened;
        home->checkForLastReleaseAvailableWithNotify(nullptr);
        QVERIFY(finish());
        QCOMPARE(alerts.shown.size(), 1);
        QVERIFY(opened.urls.isEmpty());
    }
};

LUMENSWAP_TEST_MAIN(TestPhoneHome)
#include "tst_phonehome.moc"
