#include <QApplication>
#include <QtTest>

#include <QSysInfo>
#include <QUrlQuery>

#include "platform/desktop/Workspace.h"
#include "shell/MVAppDelegateBase.h"
#include "shell/MVAppSupportUtility.h"
#include "support/TestEnvironment.h"
#include "update/UpdateTestSupport.h"

#include "BuildSettings.h"

namespace {
QString setting(const char* value) {
    return QString::fromUtf8(value);
}
}  // namespace

class TestSupportUtility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void queryEncoding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        const QString allowed = QStringLiteral(
            "!$&'()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~");
        QTest::newRow("the allowed set stays") << allowed << allowed;
        QTest::newRow("space") << QStringLiteral("a b") << QStringLiteral("a%20b");
        QTest::newRow("the rest of ASCII")
            << QStringLiteral("\"#%<>[\\]^`{|}")
            << QStringLiteral("%22%23%25%3C%3E%5B%5C%5D%5E%60%7B%7C%7D");
        QTest::newRow("controls") << QStringLiteral("\t\n\x7f") << QStringLiteral("%09%0A%7F");
        QTest::newRow("non-ASCII as UTF-8")
            << QStringLiteral("é€😀") << QStringLiteral("%C3%A9%E2%82%AC%F0%9F%98%80");
    }
    void queryEncoding() {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(MVAppSupportUtility::percentEncodedForUrlQuery(text), encoded);
    }

    void supportMail() {
        const QString system = QSysInfo::prettyProductName();
        QCOMPARE(MVAppSupportUtility::supportMailSubject(),
                 QStringLiteral("Support Request for Lumenswap rel. 1.2.1 - ") + system);
        const QString expected = QStringLiteral("mailto:") + setting(BuildSettings::supportMail) +
                                 QStringLiteral(
                                     "?subject=Support%20Request%20for%20Lumenswap%20"
                                     "rel.%201.2.1%20-%20") +
                                 MVAppSupportUtility::percentEncodedForUrlQuery(system);
        QCOMPARE(MVAppSupportUtility::supportMailUrlText(), expected);

        OpenedUrls opened;
        MVAppSupportUtility::emailUs(nullptr);
        MVAppSupportUtility::emailBrellin(nullptr);
        QCOMPARE(opened.urls.size(), 2);
        QCOMPARE(opened.urls.at(0), opened.urls.at(1));
        QCOMPARE(QString::fromLatin1(opened.urls.at(0).toEncoded()), expected);
        QCOMPARE(QUrlQuery(opened.urls.at(0))
                     .queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 MVAppSupportUtility::supportMailSubject());
    }

    void links_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("opens");  // empty: nothing
        const QString mail = MVAppSupportUtility::supportMailUrlText();
        // The base's forwarding actions.
        QTest::newRow("visitUs:") << "visitUs" << setting(BuildSettings::homeUrl);
        QTest::newRow("webSite:") << "webSite" << setting(BuildSettings::homeUrl);
        QTest::newRow("visitAppUrl:") << "visitAppUrl" << setting(BuildSettings::productUrl);
        QTest::newRow("twitter:") << "twitter" << setting(BuildSettings::twitterUrl);
        QTest::newRow("visitTwitter:") << "visitTwitter" << setting(BuildSettings::twitterUrl);
        QTest::newRow("emailUs:") << "emailUs" << mail;
        QTest::newRow("emailSupport:") << "emailSupport" << mail;
        QTest::newRow("openAppStorePage:") << "openAppStorePage" << QString();
        QTest::newRow("openAppStoreList:") << "openAppStoreList" << QString();
        QTest::newRow("appendMasHelp:") << "appendMasHelp" << QString();
    }
    void links() {
        QFETCH(QString, action);
        QFETCH(QString, opens);
        MVAppDelegateBase base;
        OpenedUrls opened;
        QVERIFY(QMetaObject::invokeMethod(&base, action.toLatin1().constData(),
                                          Q_ARG(QObject*, &base)));
        QCOMPARE(opened.urls.size(), opens.isEmpty() ? 0 : 1);
        if (!opens.isEmpty()) {
            QCOMPARE(QString::fromLatin1(opened.urls.first().toEncoded()), opens);
        }
    }

    void utilityLinks() {
        OpenedUrls opened;
        MVAppSupportUtility::visitBrellin(nullptr);
        MVAppSupportUtility::visitBrellinMajorUpgrade(nullptr);
        MVAppSupportUtility::openAppStoreList(nullptr);
        MVAppSupportUtility::openAppStorePage(nullptr);
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl(setting(BuildSettings::homeUrl)),
                                           QUrl(setting(BuildSettings::supportUrl)),
                                           QUrl(setting(BuildSettings::appStoreUrl))}));
        QVERIFY(QUrl(setting(BuildSettings::productUrl)).path() ==
                QStringLiteral("/osx/lumenswap"));
        QVERIFY(QUrl(setting(BuildSettings::supportUrl)).path() == QStringLiteral("/support/"));
    }

    void newerVersionAlerts_data() {
        QTest::addColumn<bool>("document");
        QTest::addColumn<int>("response");
        QTest::newRow("document, go to download") << true << 1000;
        QTest::newRow("document, Cancel") << true << 1001;
        QTest::newRow("data file, go to download") << false << 1000;
        QTest::newRow("data file, Cancel") << false << 1001;
    }
    void newerVersionAlerts() {
        QFETCH(bool, document);
        QFETCH(int, response);
        AlertRecorder alerts(response);
        OpenedUrls opened;
        const bool result =
            document
                ? MVAppSupportUtility::sayFilecreatedWithANewerVersion(nullptr)
                : MVAppSupportUtility::dataIn_ApplicationSupportFolder_CreatedWithANewerVersion(
                      nullptr);
        QCOMPARE(result, response == 1000);
        QCOMPARE(opened.urls, response == 1000 ? QList<QUrl>{QUrl(setting(BuildSettings::homeUrl))}
                                               : QList<QUrl>());
        QCOMPARE(alerts.shown.size(), 1);
        const ShownAlert& alert = alerts.shown.first();
        QCOMPARE(alert.style, int(Alert::Warning));
        QCOMPARE(alert.buttons, (QStringList{QStringLiteral("Go to Download Last Version"),
                                             QStringLiteral("Cancel")}));
        if (document) {
            QCOMPARE(alert.message,
                     QStringLiteral("The document you requested to open was created "
                                    "with a more recent version of this application"));
            QCOMPARE(
                alert.informative,
                QStringLiteral("To open this file you need a release of this application equal "
                               "or successive to the one used to create this file.\n\nProbably "
                               "you are using an outdated release.\nYou can download for free "
                               "the last version of this application from our site"));
        } else {
            QCOMPARE(alert.message,
                     QStringLiteral("Data file the software tryed to open from the Application "
                                    "Support folder was created with a more recent version of this "
                                    "application"));
            QCOMPARE(alert.informative,
                     QStringLiteral("You need a release of this application equal or successive to "
                                    "the one used to create this data file.\n\nPlease use a more "
                                    "recent version of this application"));
        }
    }

    void urlsFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << QStringLiteral("https://www.mavrel.example/a?b=c") << true
                               << true;
        QTest::newRow("http") << QStringLiteral("http://www.mavrel.example/") << true << true;
        QTest::newRow("mailto") << QStringLiteral("mailto:a@b.example?subject=x%20y") << true
                                << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << true << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << true << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("space") << QStringLiteral("https://a.example/a b") << false << false;
        QTest::newRow("non-ASCII") << QStringLiteral("https://a.example/é") << false << false;
        QTest::newRow("stray percent") << QStringLiteral("https://a.example/%zz") << false << false;
        QTest::newRow("brace") << QStringLiteral("https://a.example/{x}") << false << false;
        QTest::newRow("no scheme, relative")
            << QStringLiteral("www.mavrel.example") << true << false;
    }
    void urlsFromText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, web);
        QCOMPARE(Workspace::URLWithString(text).isValid(), valid);
        OpenedUrls opened;
        Workspace::openWebAddress(text);
        QCOMPARE(opened.urls.size(), web ? 1 : 0);
    }

    // Without a file manager on the bus, revealing opens the folder.
    void selectFileFallsBackToTheFolder() {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("doc.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        OpenedUrls opened;
        QVERIFY(Workspace::selectFile(file.fileName()));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(folder.path())});
        QVERIFY(!Workspace::selectFile(folder.filePath(QStringLiteral("missing"))));
    }
};

LUMENSWAP_TEST_MAIN(TestSupportUtility)
#include "tst_supportutility.moc"
