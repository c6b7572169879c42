#include "platform/plist/TypedStreamReader.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

// The fixtures are written byte by byte from the format by tests/fixtures/typedstream/
// make_fixtures.py.
class TestTypedStream : public QObject {
    Q_OBJECT

    static QByteArray fixture(const QString& name) {
        QFile file(QStringLiteral(LUMENSWAP_FIXTURES "/typedstream/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("missing fixture %s", qPrintable(name));
        }
        return file.readAll();
    }

private Q_SLOTS:
    void fixtures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");  // null: the reader must refuse it

        QTest::newRow("one run") << "short.bin" << QStringLiteral("Hello");
        QTest::newRow("runs, a reused dictionary, shared key, UTF-16 lengths")
            << "runs.bin" << QStringLiteral("Grüße, \U0001F600 world");
        QTest::newRow("empty string, no runs") << "empty.bin" << QStringLiteral("");
        QTest::newRow("mutable, big-endian, 16-bit run length")
            << "mutable.bin" << QStringLiteral("Mutable text ").repeated(25);
        QTest::newRow("arrays 20 deep") << "nested-20.bin" << QStringLiteral("Deep");
        QTest::newRow("a string is no attributed string") << "plain-string.bin" << QString();
        QTest::newRow("runs shorter than the text") << "runs-too-short.bin" << QString();
        QTest::newRow("reference past the table") << "bad-reference.bin" << QString();
        QTest::newRow("object names itself as its string") << "self-reference.bin" << QString();
        QTest::newRow("arrays 100 deep") << "nested-100.bin" << QString();
        QTest::newRow("array count beyond the data") << "huge-array-count.bin" << QString();
        QTest::newRow("byte string claiming 2 GiB") << "huge-length.bin" << QString();
    }
    void fixtures() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        const QString read = TypedStreamReader::attributedStringText(fixture(file));
        QCOMPARE(read.isNull(), text.isNull());
        QCOMPARE(read, text);
    }

    // Every proper prefix of a readable archive lacks at least the root's end.
    void everyTruncationIsRefused_data() {
        QTest::addColumn<QString>("file");
        for (const char* name : {"short.bin", "runs.bin", "empty.bin", "mutable.bin"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void everyTruncationIsRefused() {
        QFETCH(QString, file);
        const QByteArray whole = fixture(file);
        QVERIFY(!TypedStreamReader::attributedStringText(whole).isNull());
        for (qsizetype size = 0; size < whole.size(); ++size) {
            if (!TypedStreamReader::attributedStringText(whole.left(size)).isNull()) {
                QFAIL(qPrintable(QStringLiteral("read from the first %1 bytes").arg(size)));
            }
        }
    }

    void damagedHeadersAndText_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        const QByteArray hello("\x2b\x05Hello", 7);
        QTest::newRow("streamer version") << QByteArray("\x04\x0b", 2) << QByteArray("\x03\x0b", 2);
        QTest::newRow("signature") << QByteArray("streamtyped") << QByteArray("streamtypex");
        QTest::newRow("invalid UTF-8") << hello << QByteArray("\x2b\x05Hel\xc3\x28", 7);
        QTest::newRow("string of another class")
            << QByteArray("\x08NSString") << QByteArray("\x08NSStrinG");
        QTest::newRow("run of another type") << QByteArray("\x02iI") << QByteArray("\x02ii");
        QTest::newRow("unknown type code") << QByteArray(
                                                  "\x04"
                                                  "ffff")
                                           << QByteArray(
                                                  "\x04"
                                                  "fff?");
    }
    void damagedHeadersAndText() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QByteArray data = fixture(QStringLiteral("short.bin"));
        QVERIFY(data.contains(from));
        data.replace(data.indexOf(from), from.size(), to);
        QVERIFY(TypedStreamReader::attributedStringText(data).isNull());
    }

    void oversizedInputIsRefusedUnread() {
        QByteArray data = fixture(QStringLiteral("short.bin"));
        QVERIFY(!TypedStreamReader::attributedStringText(data).isNull());
        data.append(QByteArray(5 * 1024 * 1024, '\0'));
        QVERIFY(TypedStreamReader::attributedStringText(data).isNull());
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestTypedStream)
#include "tst_typedstream.moc"
