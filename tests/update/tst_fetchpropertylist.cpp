#include <QApplication>
#include <QtTest>

#include <plist/plist.h>

#include "LoopbackServer.h"
#include "platform/desktop/FetchPropertyList.h"
#include "platform/plist/PropertyList.h"
#include "support/TestEnvironment.h"

namespace {
const QByteArray smallList = PropertyList::writeXml(QVariantMap{
    {QStringLiteral("LRA"), QVariant(qlonglong(10300))},
    {QStringLiteral("GFU"), QStringLiteral("https://www.mavrel.example/dl/lumenswap.zip")}});

// An XML list of exactly the given size: a dictionary holding one padding string.
QByteArray listOfSize(qsizetype size) {
    const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>pad</key>"
        "<string>";
    const QByteArray tail = "</string></dict></plist>\n";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}
}  // namespace

class TestFetchPropertyList : public QObject {
    Q_OBJECT
    LoopbackServer server;

private Q_SLOTS:
    void readsXmlAndBinaryLists() {
        plist_t dict = plist_new_dict();
        plist_dict_set_item(dict, "LRA", plist_new_uint(10300));
        plist_dict_set_item(dict, "DPU", plist_new_string("https://www.mavrel.example/osx/"));
        char* bytes = nullptr;
        uint32_t length = 0;
        plist_to_bin(dict, &bytes, &length);
        const QByteArray binary(bytes, qsizetype(length));
        plist_to_bin_free(bytes);
        plist_free(dict);

        server.setReply("/xml", LoopbackServer::serve(smallList));
        server.setReply("/bin", LoopbackServer::serve(binary));
        const QVariantMap xml = fetchPropertyList(server.url("/xml")).toMap();
        QCOMPARE(xml.value(QStringLiteral("LRA")), QVariant(qlonglong(10300)));
        const QVariant bin = fetchPropertyList(server.url("/bin"));
        QCOMPARE(bin.metaType().id(), QMetaType::QVariantMap);
        QCOMPARE(bin.toMap().value(QStringLiteral("DPU")).toString(),
                 QStringLiteral("https://www.mavrel.example/osx/"));
    }

    void refusesWhatIsNotARootDictionary_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("array root")
            << PropertyList::writeXml(QVariantList{QVariant(qlonglong(1))}) << 200;
        QTest::newRow("string root") << PropertyList::writeXml(QStringLiteral("x")) << 200;
        QTest::newRow("empty body") << QByteArray() << 200;
        QTest::newRow("html") << QByteArray("<html><body>hello</body></html>") << 200;
        QTest::newRow("a list served with 404") << smallList << 404;
        QTest::newRow("a list served with 500") << smallList << 500;
    }
    void refusesWhatIsNotARootDictionary() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        server.setReply("/odd", LoopbackServer::serve(body, status));
        QVERIFY(!fetchPropertyList(server.url("/odd")).isValid());
    }

    void addresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("reads");
        const QString fixture =
            QUrl::fromLocalFile(QStringLiteral(LUMENSWAP_FIXTURES "/update/release.plist"))
                .toString();
        QTest::newRow("file") << fixture << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("not a URL") << QStringLiteral("release list") << false;
        QTest::newRow("space in the address")
            << QStringLiteral("http://127.0.0.1:1/a b.plist") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/lumenswap.plist") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("dict") << QStringLiteral("dict://127.0.0.1/") << false;
        QTest::newRow("refused port")
            << QStringLiteral("http://127.0.0.1:%1/x").arg(LoopbackServer::refusedPort()) << false;
    }
    void addresses() {
        QFETCH(QString, address);
        QFETCH(bool, reads);
        QCOMPARE(fetchPropertyList(address).isValid(), reads);
    }

    // The cap holds whether or not the server says how long the answer is.
    void responseCap() {
        const qsizetype cap = FetchLimits::MaxResponseBytes;
        server.setReply("/at-cap", LoopbackServer::serve(listOfSize(cap)));
        server.setReply("/over-cap", LoopbackServer::serve(listOfSize(cap + 1)));
        server.setReply("/endless", LoopbackServer::behaving(LoopbackServer::Behaviour::Endless));
        QVERIFY(fetchPropertyList(server.url("/at-cap")).isValid());
        QVERIFY(!fetchPropertyList(server.url("/over-cap")).isValid());
        QVERIFY(!fetchPropertyList(server.url("/endless")).isValid());
    }

    void redirects() {
        const QString fixture =
            QUrl::fromLocalFile(QStringLiteral(LUMENSWAP_FIXTURES "/update/release.plist"))
                .toString();
        server.setReply("/list", LoopbackServer::serve(smallList));
        server.setReply("/hop1", LoopbackServer::redirect("/list"));
        server.setReply("/hop2", LoopbackServer::redirect("/hop1"));
        server.setReply("/hop3", LoopbackServer::redirect("/hop2"));
        server.setReply("/hop4", LoopbackServer::redirect("/hop3"));
        server.setReply("/loop", LoopbackServer::redirect("/loop"));
        server.setReply("/to-file", LoopbackServer::redirect(fixture.toUtf8()));
        QVERIFY(fetchPropertyList(server.url("/hop3")).isValid());
        QVERIFY(!fetchPropertyList(server.url("/hop4")).isValid());
        QVERIFY(!fetchPropertyList(server.url("/loop")).isValid());
        QVERIFY(server.requestCount("/loop") <= FetchLimits::MaxRedirects + 1);
        // The same file reads directly, but a web server may not point there.
        QVERIFY(fetchPropertyList(fixture).isValid());
        QVERIFY(!fetchPropertyList(server.url("/to-file")).isValid());
    }

    void tls() {
        QTemporaryDir folder;
        QString authority;
        const QSslConfiguration tls = LoopbackServer::selfSignedTls(folder.path(), &authority);
        QVERIFY2(!tls.isNull(), "openssl could not make a certificate");
        LoopbackServer secure(tls);
        secure.setReply("/list", LoopbackServer::serve(smallList));
        secure.setReply("/to-https", LoopbackServer::redirect(secure.url("/list").toUtf8()));
        secure.setReply("/to-http", LoopbackServer::redirect(server.url("/list").toUtf8()));
        server.setReply("/list", LoopbackServer::serve(smallList));
        server.setReply("/up", LoopbackServer::redirect(secure.url("/list").toUtf8()));
        const FetchOptions trusting{authority};

        // A certificate nobody vouches for is refused.
        QVERIFY(!fetchPropertyList(secure.url("/list")).isValid());
        QCOMPARE(secure.requestCount("/list"), 0);
        // Trusted, it reads, through https redirects too, and from http up to https.
        QVERIFY(fetchPropertyList(secure.url("/list"), trusting).isValid());
        QVERIFY(fetchPropertyList(secure.url("/to-https"), trusting).isValid());
        QVERIFY(fetchPropertyList(server.url("/up"), trusting).isValid());
        // Never from https down to http.
        const int plainBefore = server.requestCount("/list");
        QVERIFY(!fetchPropertyList(secure.url("/to-http"), trusting).isValid());
        QCOMPARE(server.requestCount("/list"), plainBefore);
    }
};

LUMENSWAP_TEST_MAIN(TestFetchPropertyList)
#include "tst_fetchpropertylist.moc"
