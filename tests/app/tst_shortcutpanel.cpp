#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AppTestSupport.h"
#include "app/ShortcutPanel.h"
#include "platform/shortcut/GlobalShortcut.h"
#include "support/TestEnvironment.h"

// The Shortcut panel as the program builds it, from the real interface file: on GNOME (the
// desktops' schemas, GSettings in the test's keyfile) the recorder sets, refuses and removes;
// on Sway it shows the line to add and copies it to the clipboard.
namespace {

const bool kSway = qgetenv("XDG_CURRENT_DESKTOP") == "sway";

struct Panel {
    Launch launch;
    QWidget* window = nullptr;

    Panel() {
        window = launch.delegate ? launch.delegate->prefWindow() : nullptr;
        if (window) {
            launch.delegate->openPreferencesAtTab(2);
        }
    }
    template <typename Control>
    Control* find(const char* name) const {
        return window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    }
    QPushButton* record() const { return find<QPushButton>("shortcutRecordButton"); }
    QPushButton* remove() const { return find<QPushButton>("shortcutRemoveButton"); }
    QString status() const { return find<QLabel>("shortcutStatusLabel")->text(); }
    ShortcutPanel* panel() const { return window->findChild<ShortcutPanel*>(); }
    // Records the keys as the user presses them; true once the panel has shown the outcome.
    bool press(Qt::Key key, Qt::KeyboardModifiers modifiers, bool waits = true) const {
        QSignalSpy finished(panel(), &ShortcutPanel::operationFinished);
        QTest::mouseClick(record(), Qt::LeftButton);
        if (!panel()->isRecording()) {
            return false;
        }
        QTest::keyClick(record(), key, modifiers);
        return !waits || finished.wait(10000);
    }
};

std::optional<Accelerator> setKeys() {
    return GlobalShortcut::current()->read().keys;
}

}  // namespace

class TestShortcutPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recorderSetsAndRemoves() {
        if (kSway) {
            QSKIP("a desktop with shortcut settings");
        }
        Panel p;
        QVERIFY2(p.launch.loaded, qPrintable(p.launch.file.errorString()));
        QVERIFY(p.record() && p.panel());
        QTRY_VERIFY(p.record()->isEnabled());
        QCOMPARE(p.record()->text(), QStringLiteral("Record Shortcut"));
        QVERIFY(!p.remove()->isEnabled());
        QVERIFY(p.find<QLineEdit>("shortcutLineEdit")->isHidden());

        QVERIFY(p.press(Qt::Key_F9, Qt::MetaModifier | Qt::AltModifier));
        QCOMPARE(p.record()->text(), QStringLiteral("Super+Alt+F9"));
        QVERIFY2(p.status().startsWith(QLatin1String("Super+Alt+F9 switches")),
                 qPrintable(p.status()));
        QVERIFY2(p.status().contains(QLatin1String("GNOME's custom shortcuts")),
                 qPrintable(p.status()));
        QCOMPARE(setKeys(), Accelerator::parseExisting(QStringLiteral("<Alt><Super>F9")));

        QSignalSpy finished(p.panel(), &ShortcutPanel::operationFinished);
        QVERIFY(p.remove()->isEnabled());
        QTest::mouseClick(p.remove(), Qt::LeftButton);
        QVERIFY(finished.wait(10000));
        QCOMPARE(setKeys(), std::nullopt);
        QVERIFY2(p.status().startsWith(QLatin1String("No shortcut is set")),
                 qPrintable(p.status()));
        QCOMPARE(p.record()->text(), QStringLiteral("Record Shortcut"));
    }

    void refusedKeysSetNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("waits");  // whether the desktop is asked at all
        QTest::addColumn<QString>("said");
        QTest::newRow("the window manager's") << int(Qt::Key_F4) << int(Qt::AltModifier) << true
                                              << "already taken by GNOME's window manager";
        QTest::newRow("a letter alone")
            << int(Qt::Key_D) << int(Qt::NoModifier) << false << "needs <Super>";
        QTest::newRow("a key with no name here") << int(Qt::Key_VolumeUp) << int(Qt::MetaModifier)
                                                 << false << "cannot be part of a shortcut";
    }
    void refusedKeysSetNothing() {
        if (kSway) {
            QSKIP("a desktop with shortcut settings");
        }
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, waits);
        QFETCH(QString, said);
        Panel p;
        QVERIFY(p.launch.loaded);
        QTRY_VERIFY(p.record()->isEnabled());
        QVERIFY(p.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers), waits));
        QVERIFY(!p.panel()->isRecording());
        QVERIFY2(p.status().contains(said), qPrintable(p.status()));
        QCOMPARE(setKeys(), std::nullopt);
    }

    void escapeCancels() {
        if (kSway) {
            QSKIP("a desktop with shortcut settings");
        }
        Panel p;
        QVERIFY(p.launch.loaded);
        QTRY_VERIFY(p.record()->isEnabled());
        // Modifiers alone wait for the key.
        QTest::mouseClick(p.record(), Qt::LeftButton);
        QTest::keyClick(p.record(), Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(p.panel()->isRecording());
        QTest::keyClick(p.record(), Qt::Key_Escape);
        QVERIFY(!p.panel()->isRecording());
        QCOMPARE(p.record()->text(), QStringLiteral("Record Shortcut"));
        QCOMPARE(setKeys(), std::nullopt);
    }

    void configLineAndCopy() {
        if (!kSway) {
            QSKIP("a desktop that reads its keys from the user's config");
        }
        Panel p;
        QVERIFY(p.launch.loaded);
        auto* line = p.find<QLineEdit>("shortcutLineEdit");
        auto* copy = p.find<QPushButton>("shortcutCopyButton");
        QVERIFY(line && copy);
        QVERIFY(!line->isHidden() && !copy->isHidden() && p.remove()->isHidden());
        QCOMPARE(line->text(), QStringLiteral("bindsym Mod4+Shift+d exec lumenswap --toggle"));
        QVERIFY2(p.status().contains(QLatin1String(".config/sway/config, then reload")),
                 qPrintable(p.status()));

        QVERIFY(p.press(Qt::Key_F5, Qt::MetaModifier | Qt::ControlModifier, false));
        QCOMPARE(line->text(), QStringLiteral("bindsym Mod4+Control+F5 exec lumenswap --toggle"));
        QCOMPARE(p.record()->text(), QStringLiteral("Super+Ctrl+F5"));
        QApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), line->text());
        QVERIFY2(p.status().startsWith(QLatin1String("The line is copied")),
                 qPrintable(p.status()));
    }
};

LUMENSWAP_TEST_MAIN(TestShortcutPanel)
#include "tst_shortcutpanel.moc"
