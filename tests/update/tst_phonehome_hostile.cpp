/*
 * Feeds MVPhoneHome mirrors that stall, break off, loop or send malformed lists, and expects one
 * failure alert and no opened address from each. The helpers put binary property lists together
 * byte by byte, because a normal writer would not produce the broken ones. hostileMirror() serves
 * one reply per data row and counts timer ticks during the fetch to see that the main thread is
 * not blocked. A separate test covers a TLS server with a self-signed certificate.
 */
#include <QApplication>
#include <QtTest>

#include "LoopbackServer.h"
#include "UpdateTestSupport.h"
#include "platform/plist/PropertyList.h"
#include "support/TestEnvironment.h"
#include "update/MVPhoneHome.h"

namespace {
// Fills from the last byte backwards, taking the low eight bits each time: 0x1234 in four bytes
// gives 00 00 12 34. Bits that do not fit the size are dropped.
QByteArray bigEndian(quint64 value, int size) {
    QByteArray out(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8) {
        out[i] = char(value & 0xff);
    }
    return out;
}

// A binary list from its objects (one-byte references), the last object the root.
QByteArray binaryList(const QList<QByteArray>& objects) {
    QByteArray out = "bplist00";
    QList<quint64> offsets;
    for (const QByteArray& object : objects) {
        offsets.append(quint64(out.size()));
        out += object;
    }
    // The offset table starts where the objects end. Its entries are positions from the start of
    // the data, so the first object, right after the eight-byte header, has offset 8.
    const quint64 table = quint64(out.size());
    for (quint64 offset : offsets) {
        out += bigEndian(offset, 4);
    }
    // The trailer is 32 bytes: six zero bytes, the offset size (4), the reference size (1), then
    // the object count, the root's index and the table's position in eight bytes each. A reader
    // finds everything else from here.
    out += QByteArray(6, '\0') + char(4) + char(1);
    out += bigEndian(quint64(objects.size()), 8) + bigEndian(quint64(objects.size() - 1), 8) +
           bigEndian(table, 8);
    return out;
}

// {"LRA": a} where each of 40 arrays holds the one below twice: 2^40 values in 300 bytes.
QByteArray exponentialList() {
    // Object 0 is the value true and array i refers twice to object i - 1, so array 1 stands for 2
    // values, array 2 for 4 and array 40 for 2^40. The key becomes object 41 and the root
    // dictionary object 42. A reader that copies shared objects out would not finish in reasonable
    // time or memory.
    QList<QByteArray> objects{"\x09"};
    for (int i = 1; i <= 40; ++i) {
        objects.append(QByteArray("\xa2") + char(i - 1) + char(i - 1));
    }
    objects.append("\x53LRA");
    objects.append(QByteArray("\xd1") + char(41) + char(40));
    return binaryList(objects);
}

QByteArray deeplyNested() {
    // The tags are balanced, so depth is the one difficulty: a parser that calls itself for each
    // array can run out of stack.
    QByteArray xml = "<plist version=\"1.0\"><dict><key>LRA</key>";
    for (int i = 0; i < 20000; ++i) {
        xml += "<array>";
    }
    for (int i = 0; i < 20000; ++i) {
        xml += "</array>";
    }
    return xml + "</dict></plist>";
}
}  // namespace

// Every hostile mirror ends in the failure outcome within the fetch's deadline, while the
// main thread goes on handling events.
class TestPhoneHomeHostile : public QObject {
    Q_OBJECT
    LoopbackServer server;

private Q_SLOTS:
    // The broken lists below are broken only where they mean to be.
    void wellFormedCounterparts() {
        // The marker 0x11 announces a two-byte integer, and 0x283c is 40 * 256 + 60 = 10300. The
        // dictionary bytes need an explicit length, as the zero reference would otherwise end the
        // literal after one byte.
        QCOMPARE(PropertyList::read(
                     binaryList({"\x53LRA", "\x11\x28\x3c", QByteArray("\xd1\x00\x01", 3)}))
                     .toMap()
                     .value(QStringLiteral("LRA")),
                 QVariant(qlonglong(10300)));
        // The literal is split because a, b and c are hex digits and would be read as part of the
        // \x53 escape.
        QVERIFY(PropertyList::read(binaryList({"\x53GFU",
                                               "\x53"
                                               "abc",
                                               QByteArray("\xd1\x00\x01", 3)}))
                    .isValid());
    }

    void hostileMirror_data() {
        using B = LoopbackServer::Behaviour;
        QTest::addColumn<LoopbackServer::Reply>("reply");
        QTest::addColumn<QString>("address");  // empty: the server's
        const QByteArray good = PropertyList::writeXml(
            QVariantMap{{QStringLiteral("LRA"), QVariant(qlonglong(10300))}});
        QTest::newRow("never answers") << LoopbackServer::behaving(B::Silent) << QString();
        QTest::newRow("drips a byte a second") << LoopbackServer::behaving(B::Drip) << QString();
        QTest::newRow("64 MiB body") << LoopbackServer::behaving(B::Endless) << QString();
        QTest::newRow("closes at once") << LoopbackServer::behaving(B::Close) << QString();
        QTest::newRow("redirect loop") << LoopbackServer::redirect("/hostile") << QString();
        // This row has an address of its own, so the loopback server gets no request and the test
        // must not wait for one.
        QTest::newRow("refused port")
            << LoopbackServer::serve(good)
            << QStringLiteral("http://127.0.0.1:%1/x").arg(LoopbackServer::refusedPort());
        QTest::newRow("garbage") << LoopbackServer::serve(QByteArray("\x01\xff garbage <<", 13))
                                 << QString();
        // Cutting nine bytes removes the table position and the last byte of the root's index, so
        // the final 32 bytes no longer line up as a trailer.
        QTest::newRow("truncated binary list")
            << LoopbackServer::serve(
                   binaryList({"\x53LRA", "\x11\x28\x3c", QByteArray("\xd1\x00\x01", 3)})
                       .chopped(9))
            << QString();
        QTest::newRow("deeply nested list") << LoopbackServer::serve(deeplyNested()) << QString();
        QTest::newRow("exponential shared references")
            << LoopbackServer::serve(exponentialList()) << QString();
        // XML does not allow a reference to character 0. The LRA beside it is newer than 10201, so
        // a reader that let the string pass would bring up the update alert instead.
        QTest::newRow("string holding NUL")
            << LoopbackServer::serve(
                   "<plist version=\"1.0\"><dict><key>LRA</key><integer>10300"
                   "</integer><key>GFU</key><string>a&#0;b</string></dict>"
                   "</plist>")
            << QString();
        QTest::newRow("binary string holding NUL")
            << LoopbackServer::serve(binaryList({"\x53GFU",
                                                 QByteArray("\x53"
                                                            "a\0b",
                                                            4),
                                                 QByteArray("\xd1\x00\x01", 3)}))
            << QString();
    }
    void hostileMirror() {
        QFETCH(LoopbackServer::Reply, reply);
        QFETCH(QString, address);
        server.setReply("/hostile", reply);
        // The rows share one path and the server keeps counting, so a new request shows as a rise
        // over this value.
        const int before = server.requestCount("/hostile");
        MVPhoneHome home;
        home.SetValueAppRelease(10201, QStringLiteral("Lumenswap"),
                                address.isEmpty() ? server.url("/hostile") : address, {}, {}, {});
        AlertRecorder alerts;
        OpenedUrls opened;
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(10);
        home.checkForLastReleaseAvailableWithNotify(nullptr);
        if (address.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(server.requestCount("/hostile") > before, 30000);
        }
        // While the mirror holds the fetch (or as soon as it has given up), the main thread
        // keeps ticking.
        const int ticksAtRequest = ticks;
        // Three more ticks prove that the event loop is turning; a check that has already ended is
        // accepted too, since a quick failure may leave no time for them.
        QTRY_VERIFY_WITH_TIMEOUT(ticks > ticksAtRequest + 2 || !home.isChekingUpdateSystem(),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!home.isChekingUpdateSystem(), 60000);
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().message,
                 QStringLiteral("Lumenswap was not able to connect to the Mavrel server"));
        QVERIFY(opened.urls.isEmpty());
    }

    // A server whose certificate nobody vouches for is no mirror.
    void selfSignedCertificate() {
        QTemporaryDir folder;
        const QSslConfiguration tls = LoopbackServer::selfSignedTls(folder.path(), nullptr);
        QVERIFY2(!tls.isNull(), "openssl could not make a certificate");
        LoopbackServer secure(tls);
        // The list itself is good and announces a newer release, so the failure alert can come
        // only from the refused connection.
        secure.setReply("/list", LoopbackServer::serve(PropertyList::writeXml(
                                     QVariantMap{{QStringLiteral("LRA"), 10300}})));
        MVPhoneHome home;
        home.SetValueAppRelease(10201, QStringLiteral("Lumenswap"), secure.url("/list"), {}, {},
                                {});
        AlertRecorder alerts;
        home.checkForLastReleaseAvailableWithNotify(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!home.isChekingUpdateSystem(), 60000);
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().message,
                 QStringLiteral("Lumenswap was not able to connect to the Mavrel server"));
        // The connection has to end in the TLS handshake, before any HTTP request is sent.
        QCOMPARE(secure.requestCount("/list"), 0);
    }
};

LUMENSWAP_TEST_MAIN(TestPhoneHomeHostile)
#include "tst_phonehome_hostile.moc"
