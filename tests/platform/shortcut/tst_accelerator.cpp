#include "platform/shortcut/Accelerator.h"

#include <QtTest>

// The keys the user gives, read strictly, and the desktops' own spellings, read to compare.
class TestAccelerator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gtk");    // empty: refused
        QTest::addColumn<QString>("error");  // part of the reason
        QTest::newRow("super letter") << "<Super>d"
                                      << "<Super>d"
                                      << "";
        QTest::newRow("capital letter, modifier case") << "<super>D"
                                                       << "<Super>d"
                                                       << "";
        QTest::newRow("modifiers in canonical order") << "<Super><Alt><Shift><Ctrl>F5"
                                                      << "<Shift><Control><Alt><Super>F5"
                                                      << "";
        QTest::newRow("primary is control") << "<Primary>Page_Up"
                                            << "<Control>Page_Up"
                                            << "";
        QTest::newRow("named key, any case") << "<Alt>RETURN"
                                             << "<Alt>Return"
                                             << "";
        QTest::newRow("function key alone") << "F12"
                                            << "F12"
                                            << "";
        QTest::newRow("F24 is the last") << "<Super>F25"
                                         << ""
                                         << "unknown key";
        QTest::newRow("letter alone") << "d"
                                      << ""
                                      << "needs <Super>";
        QTest::newRow("shift is not enough") << "<Shift>d"
                                             << ""
                                             << "needs <Super>";
        QTest::newRow("unknown modifier") << "<Hyper>d"
                                          << ""
                                          << "unknown modifier <Hyper>";
        QTest::newRow("modifier twice") << "<Super><super>d"
                                        << ""
                                        << "given twice";
        QTest::newRow("unclosed") << "<Superd"
                                  << ""
                                  << "not closed";
        QTest::newRow("modifier after key") << "d<Super>"
                                            << ""
                                            << "go before the key";
        QTest::newRow("modifiers only") << "<Super>"
                                        << ""
                                        << "without a key";
        QTest::newRow("empty") << ""
                               << ""
                               << "no keys";
        QTest::newRow("space inside") << "<Super> d"
                                      << ""
                                      << "spaces";
        QTest::newRow("quote for a settings value") << "<Super>d'"
                                                    << ""
                                                    << "unknown key";
        QTest::newRow("newline") << "<Super>d\n<Super>e"
                                 << ""
                                 << "not a plain";
        QTest::newRow("two keys") << "<Super>de"
                                  << ""
                                  << "unknown key";
        QTest::newRow("too long") << QString(QStringLiteral("<Super>")).repeated(10) + "d"
                                  << ""
                                  << "longer than";
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(QString, gtk);
        QFETCH(QString, error);
        QString reason;
        const std::optional<Accelerator> keys = Accelerator::parse(text, &reason);
        if (gtk.isEmpty()) {
            QVERIFY2(!keys, qPrintable(keys ? keys->gtk() : QString()));
            QVERIFY2(reason.contains(error), qPrintable(reason));
        } else {
            QVERIFY2(keys, qPrintable(reason));
            QCOMPARE(keys->gtk(), gtk);
            // What is written reads back as itself.
            QCOMPARE(Accelerator::parseExisting(keys->gtk()), keys);
        }
    }

    void existingSpellingsCompareEqual_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("same");
        QTest::newRow("Mod4 is Super") << "<Mod4>q"
                                       << "<Super>q" << true;
        QTest::newRow("Primary, Mod1") << "<Primary><Mod1>t"
                                       << "<Control><Alt>t" << true;
        QTest::newRow("order and case") << "<Alt><CONTROL>Delete"
                                        << "<Control><Alt>delete" << true;
        QTest::newRow("Qt's spelling") << "Meta+Shift+D"
                                       << "<Super><Shift>d" << true;
        QTest::newRow("more modifiers") << "<Super><Shift>d"
                                        << "<Super>d" << false;
        QTest::newRow("other key") << "<Super>e"
                                   << "<Super>d" << false;
        QTest::newRow("disabled") << "disabled"
                                  << "<Super>d" << false;
        QTest::newRow("hyper never matches") << "<Hyper>d"
                                             << "<Super>d" << false;
    }
    void existingSpellingsCompareEqual() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, same);
        QString error;
        const std::optional<Accelerator> keys = Accelerator::parse(typed, &error);
        QVERIFY2(keys, qPrintable(error));
        QCOMPARE(Accelerator::parseExisting(stored) == keys, same);
    }

    void eachMechanismsNotation() {
        QString error;
        const std::optional<Accelerator> keys = Accelerator::parse("<Super><Shift>d", &error);
        QVERIFY2(keys, qPrintable(error));
        const QString command = QStringLiteral("lumenswap --toggle");
        QCOMPARE(keys->swayLine(command), "bindsym Mod4+Shift+d exec lumenswap --toggle");
        QCOMPARE(keys->hyprlandLine(command), "bind = SUPER SHIFT, D, exec, lumenswap --toggle");
        QCOMPARE(keys->riverLine(command),
                 "riverctl map normal Super+Shift D spawn 'lumenswap --toggle'");
        QCOMPARE(keys->qtKey(), (Qt::MetaModifier | Qt::ShiftModifier | Qt::Key_D).toCombined());
        QCOMPARE(Accelerator::fromQtKey(keys->qtKey()), keys);
        const std::optional<Accelerator> named = Accelerator::parse("<Control>Page_Down", &error);
        QVERIFY2(named, qPrintable(error));
        QCOMPARE(named->sway(), "Control+Page_Down");
        QCOMPARE(Accelerator::fromQtKey(named->qtKey()), named);
        QCOMPARE(Accelerator::fromQtKey((Qt::MetaModifier | Qt::Key_VolumeUp).toCombined()),
                 std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestAccelerator)
#include "tst_accelerator.moc"
