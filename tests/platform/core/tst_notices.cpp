#include "platform/core/Notices.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

// Notices are cut to a sentence: a tool's message or a value from the desktop inside one can be
// of any length, and a notification, an alert or a line of standard error must not be.
class TestNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void briefCutsAtAWordEnd_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("brief");
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("short: as it is") << "one two"
                                         << "one two";
        QTest::newRow("exactly the length: as it is") << "one two three"
                                                      << "one two three";
        QTest::newRow("at the last word end that fits")
            << "one two thr four" << QString(QStringLiteral("one two thr") + ellipsis);
        QTest::newRow("a long word: cut where it is")
            << "one abcdefghijklmnopqrstuvwxyz"
            << QString(QStringLiteral("one abcdefgh") + ellipsis);
        // Cut after 12 characters, which would split the pair of the emoji at 11 and 12.
        QTest::newRow("never half a character")
            << QString(QStringLiteral("one abcdefg") + QString::fromUtf8("\xF0\x9F\x98\x80") +
                       QStringLiteral("xyz"))
            << QString(QStringLiteral("one abcdefg") + ellipsis);
    }
    void briefCutsAtAWordEnd() {
        QFETCH(QString, text);
        QFETCH(QString, brief);
        QCOMPARE(Notices::brief(text, 13), brief);
        QVERIFY(Notices::brief(text, 13).size() <= 13);
    }

    void reportedNoticesAreBrief() {
        QList<Notices::Notice> told;
        Notices::setTestPresenter([&told](const Notices::Notice& notice) { told << notice; });
        QVERIFY(Notices::report(QStringLiteral("test:long"), QString(1000, u't'),
                                QStringLiteral("word ").repeated(1000)));
        QVERIFY(!Notices::report(QStringLiteral("test:long"), QStringLiteral("again"), {}));
        Notices::setTestPresenter({});
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().title.size(), Notices::kBriefTitle);
        QVERIFY(told.first().text.size() <= Notices::kBriefText);
        QVERIFY(told.first().text.endsWith(QStringLiteral("word") + QChar(0x2026)));
    }

    // What goes wrong before the application installs its presenter (a damaged settings file
    // read at start) reaches the user through it once it is there, once.
    void noticesBeforeThePresenterAreShownByIt() {
        Notices::keepUntilPresented();
        QVERIFY(Notices::report(QStringLiteral("test:early"), QStringLiteral("Early"),
                                QStringLiteral("before the presenter")));
        QStringList shown;
        Notices::setPresenter([&shown](const Notices::Notice& notice) { shown << notice.title; });
        QTRY_COMPARE(shown, QStringList{QStringLiteral("Early")});
        QVERIFY(Notices::report(QStringLiteral("test:later"), QStringLiteral("Later"), {}));
        QTRY_COMPARE(shown, (QStringList{QStringLiteral("Early"), QStringLiteral("Later")}));
        Notices::setPresenter({});
        QVERIFY(Notices::report(QStringLiteral("test:after"), QStringLiteral("After"), {}));
        Notices::setPresenter([&shown](const Notices::Notice& notice) { shown << notice.title; });
        QCoreApplication::processEvents();
        // Nothing is kept once the first presenter took over.
        QCOMPARE(shown.size(), 2);
        Notices::setPresenter({});
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestNotices)
#include "tst_notices.moc"
