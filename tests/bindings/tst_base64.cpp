/*
 * Checks Base64 encoding and decoding in both directions: fixed vectors first, then random data of
 * growing length, then texts the decoder must tolerate or refuse, and last the helper that runs a
 * transform over data. A null result means failure while an empty one is a valid answer. Qt's
 * comparisons treat the two as equal, so the tests check isNull() separately.
 */
#include "bindings/Base64.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QtTest>

class TestBase64 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // RFC 4648's vectors, through every name of each direction.
    void vectors_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray("") << "";
        QTest::newRow("f") << QByteArray("f") << "Zg==";
        QTest::newRow("fo") << QByteArray("fo") << "Zm8=";
        QTest::newRow("foo") << QByteArray("foo") << "Zm9v";
        QTest::newRow("foob") << QByteArray("foob") << "Zm9vYg==";
        QTest::newRow("fooba") << QByteArray("fooba") << "Zm9vYmE=";
        QTest::newRow("foobar") << QByteArray("foobar") << "Zm9vYmFy";
        // The bits of fb ff bf split into the six-bit values 62, 63, 62, 63, so this row covers
        // the two alphabet characters that are not letters or digits.
        QTest::newRow("all bits") << QByteArray("\xfb\xff\xbf", 3) << "+/+/";
    }
    void vectors() {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QCOMPARE(Base64::base64enc(data), text);
        QVERIFY(!Base64::base64enc(data).isNull());
        QCOMPARE(Base64::base64EncodedString(data), text);
        for (const QByteArray& decoded :
             {Base64::base64dec(text), Base64::dataWithBase64EncodedString(text),
              Base64::dataBase64enc(text), Base64::dataFromBase64String(text)}) {
            QCOMPARE(decoded, data);
            QVERIFY(!decoded.isNull());
        }
    }

    void roundTripsOfRandomData() {
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator random(20240305);
        for (int size = 0; size < 300; ++size) {
            QByteArray data(size, '\0');
            for (char& byte : data) {
                byte = char(random.bounded(256));
            }
            const QString text = Base64::base64enc(data);
            // The integer division must come first: 4 bytes give (4 + 2) / 3 = 2 groups, so 8
            // characters with padding.
            QCOMPARE(text.size(), (size + 2) / 3 * 4);
            QVERIFY(!text.contains(u'\n'));
            QCOMPARE(Base64::base64dec(text), data);
        }
    }

    void decoding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");  // null: nil
        QTest::newRow("spaces and line breaks skipped") << " Zm9v\r\nYmFy \n"
                                                        << QByteArray("foobar");
        QTest::newRow("missing padding") << "Zm9vYg" << QByteArray("foob");
        QTest::newRow("stops at the first =") << "Zm8=Zm9v" << QByteArray("fo");
        QTest::newRow("anything after = ignored") << "Zg==!!" << QByteArray("f");
        // Nothing stands before the padding, yet the text is accepted: the result is empty, not
        // null.
        QTest::newRow("only padding") << "==" << QByteArray("");
        QTest::newRow("tab") << "Zm9v\tYmFy" << QByteArray();
        QTest::newRow("character outside the alphabet") << "Zm9v!" << QByteArray();
        QTest::newRow("URL-safe alphabet") << "-_-_" << QByteArray();
        // The explicit length of 4 keeps the units after the NUL, which would otherwise end the
        // string.
        QTest::newRow("NUL") << QString::fromUtf16(u"Zm\0v", 4) << QByteArray();
        QTest::newRow("non-ASCII") << "Zm9vé" << QByteArray();
        // Unlike the "!!" after padding above, a non-ASCII character refuses the text even where
        // decoding has already stopped.
        QTest::newRow("non-ASCII after =") << "Zg==é" << QByteArray();
        QTest::newRow("nil") << QString() << QByteArray();
    }
    void decoding() {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        const QByteArray decoded = Base64::base64dec(text);
        QCOMPARE(decoded.isNull(), expected.isNull());
        QCOMPARE(decoded, expected);
    }

    void transformExecuter() {
        const QByteArray data("abc");
        // Null comes back for a default-constructed Transform, for null data, and for a transform
        // that itself returns null.
        QVERIFY(Base64::transformExecuter(data, Base64::Transform()).isNull());
        QVERIFY(Base64::transformExecuter(QByteArray(), Base64::encodeTransform()).isNull());
        QVERIFY(Base64::transformExecuter(data, [](const QByteArray&) {
                    return QByteArray();
                }).isNull());
        QCOMPARE(Base64::transformExecuter(data, Base64::encodeTransform()), QByteArray("YWJj"));
        QCOMPARE(Base64::transformExecuter("YWJj", Base64::decodeTransform()), data);
        // Null data encodes to a null string, whereas the empty row in vectors() must give a
        // non-null one.
        QVERIFY(Base64::base64enc(QByteArray()).isNull());
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestBase64)
#include "tst_base64.moc"
