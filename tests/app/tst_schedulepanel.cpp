#include <QApplication>
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "AppTestSupport.h"
#include "platform/core/Clock.h"
#include "schedule/ScheduleSettings.h"
#include "support/TestEnvironment.h"

// The Schedule panel as the program builds it: the real interface file, the zone table of
// tests/fixtures/zoneinfo (TZDIR) and the time zone Europe/Berlin (TZ).
namespace {

QVariant stored(const QString& key) {
    return UserDefaults::standard().objectForKey(key);
}

// The settings file as a user might have typed it, before the program starts.
void writeSettingsFile(const QByteArray& entries) {
    const QString path = UserDefaults::standardFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" +
               entries + "</dict>\n</plist>\n");
}

struct Panel {
    Launch launch;
    QWidget* window = nullptr;

    Panel() {
        window = launch.delegate ? launch.delegate->prefWindow() : nullptr;
        if (window) {
            launch.delegate->openPreferencesAtTab(1);
        }
    }
    template <typename Control>
    Control* find(const char* name) const {
        return window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    }
    QComboBox* mode() const { return find<QComboBox>("modeComboBox"); }
    QComboBox* place() const { return find<QComboBox>("placeComboBox"); }
    QRadioButton* radio(const char* name) const { return find<QRadioButton>(name); }
    QString status() const { return find<QLabel>("scheduleStatusLabel")->text(); }
    QLabel* problem() const { return find<QLabel>("scheduleProblemLabel"); }
    // Chooses a mode as the keyboard does on the closed combo box.
    void chooseMode(int index) const {
        while (mode()->currentIndex() < index) {
            QTest::keyClick(mode(), Qt::Key_Down);
        }
        while (mode()->currentIndex() > index) {
            QTest::keyClick(mode(), Qt::Key_Up);
        }
    }
};

}  // namespace

class TestSchedulePanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(UserDefaults::standardFilePath()); }

    // Showing the settings writes nothing; choosing the mode and the times writes their keys,
    // and each mode enables only its own controls.
    void modeAndTimesWriteTheirKeys() {
        Panel p;
        QVERIFY2(p.launch.loaded, qPrintable(p.launch.file.errorString()));
        QVERIFY(p.mode());
        QCOMPARE(p.mode()->currentIndex(), 0);
        auto* dark = p.find<QTimeEdit>("darkTimeEdit");
        auto* light = p.find<QTimeEdit>("lightTimeEdit");
        auto* darkOffset = p.find<QSpinBox>("darkOffsetSpinBox");
        QVERIFY(dark && light && darkOffset);
        QCOMPARE(dark->time(), QTime(19, 0));
        QVERIFY(!dark->isEnabled() && !darkOffset->isEnabled());
        for (const QString& key : UserDefaults::standard().persistentDomain().keys()) {
            QVERIFY2(!key.startsWith(QLatin1String("Schedule")), qPrintable(key));
        }

        p.chooseMode(1);
        QCOMPARE(stored(ScheduleKeys::mode), QVariant(1));
        QVERIFY(dark->isEnabled() && light->isEnabled());
        QVERIFY(!darkOffset->isEnabled() && !p.radio("zoneRadioButton")->isEnabled());
        dark->setTime(QTime(20, 30));
        light->setTime(QTime(6, 5));
        QCOMPARE(stored(ScheduleKeys::darkTime), QVariant(QStringLiteral("20:30")));
        QCOMPARE(stored(ScheduleKeys::lightTime), QVariant(QStringLiteral("06:05")));

        p.chooseMode(2);
        QCOMPARE(stored(ScheduleKeys::mode), QVariant(2));
        QVERIFY(!dark->isEnabled() && darkOffset->isEnabled());
        darkOffset->setValue(-45);
        QCOMPARE(stored(ScheduleKeys::darkOffset), QVariant(-45));
        QCOMPARE(darkOffset->minimum(), -720);
        QCOMPARE(darkOffset->maximum(), 720);

        // What was written is what the next start shows.
        Panel again;
        QCOMPARE(again.mode()->currentIndex(), 2);
        QCOMPARE(again.find<QTimeEdit>("darkTimeEdit")->time(), QTime(20, 30));
        QCOMPARE(again.find<QSpinBox>("darkOffsetSpinBox")->value(), -45);
    }

    // A place picked from the zone table stores its coordinates rounded to two decimals and
    // its name; coordinates drop the name; the time zone drops all three.
    void locationChoicesWriteTheirKeys() {
        writeSettingsFile("<key>ScheduleMode</key><integer>2</integer>\n");
        Panel p;
        QVERIFY(p.place() && p.place()->lineEdit());
        QCOMPARE(p.radio("zoneRadioButton")->text(),
                 QStringLiteral("From the time &zone (Europe/Berlin: Berlin)"));
        QVERIFY(p.radio("zoneRadioButton")->isChecked());
        QVERIFY(!p.place()->isEnabled());
        QCOMPARE(p.place()->count(), 4);

        // The time zone's place is the one offered first.
        p.radio("placeRadioButton")->click();
        QCOMPARE(stored(ScheduleKeys::latitude), QVariant(52.5));
        QCOMPARE(stored(ScheduleKeys::longitude), QVariant(13.37));
        QCOMPARE(stored(ScheduleKeys::place), QVariant(QStringLiteral("Berlin")));
        QVERIFY(p.place()->isEnabled());

        // Typed in any letter case and confirmed.
        p.place()->lineEdit()->selectAll();
        QTest::keyClicks(p.place()->lineEdit(), QStringLiteral("new york"));
        QTest::keyClick(p.place()->lineEdit(), Qt::Key_Return);
        QCOMPARE(stored(ScheduleKeys::latitude), QVariant(40.71));
        QCOMPARE(stored(ScheduleKeys::longitude), QVariant(-74.01));
        QCOMPARE(stored(ScheduleKeys::place), QVariant(QStringLiteral("New York")));

        // Coordinates start from the place and are stored without its name.
        auto* latitude = p.find<QDoubleSpinBox>("latitudeSpinBox");
        QVERIFY(latitude);
        QTRY_COMPARE(latitude->value(), 40.71);
        QCOMPARE(latitude->decimals(), 2);
        p.radio("coordinatesRadioButton")->click();
        QVERIFY(!stored(ScheduleKeys::place).isValid());
        latitude->setValue(-33.9);
        QCOMPARE(stored(ScheduleKeys::latitude), QVariant(-33.9));
        QCOMPARE(stored(ScheduleKeys::longitude), QVariant(-74.01));

        // The location service is asked only once chosen; the coordinates stay until it answers.
        p.radio("automaticRadioButton")->click();
        QCOMPARE(stored(ScheduleKeys::automaticLocation), QVariant(true));
        QCOMPARE(stored(ScheduleKeys::latitude), QVariant(-33.9));
        QTRY_VERIFY(p.radio("automaticRadioButton")->isChecked());

        p.radio("zoneRadioButton")->click();
        for (const QString& key : {ScheduleKeys::latitude, ScheduleKeys::longitude,
                                   ScheduleKeys::place, ScheduleKeys::automaticLocation}) {
            QVERIFY2(!stored(key).isValid(), qPrintable(key));
        }
        QCOMPARE(stored(ScheduleKeys::mode), QVariant(2));
    }

    // An unusable value is told in words; the controls show the rest, and nothing is written
    // over it.
    void unusableSettingsShowTheProblem() {
        writeSettingsFile(
            "<key>ScheduleMode</key><integer>2</integer>\n"
            "<key>ScheduleDarkOffset</key><integer>30</integer>\n"
            "<key>ScheduleLatitude</key><real>123</real>\n"
            "<key>ScheduleLongitude</key><real>13.4</real>\n");
        Panel p;
        QVERIFY(p.problem());
        QVERIFY(p.problem()->isVisibleTo(p.window));
        QVERIFY2(p.problem()->text().contains(QStringLiteral("ScheduleLatitude is 123")),
                 qPrintable(p.problem()->text()));
        QCOMPARE(p.status(), QStringLiteral("The schedule cannot run."));
        QCOMPARE(p.mode()->currentIndex(), 2);
        QCOMPARE(p.find<QSpinBox>("darkOffsetSpinBox")->value(), 30);
        QVERIFY(p.radio("coordinatesRadioButton")->isChecked());
        QTest::qWait(0);
        QCOMPARE(stored(ScheduleKeys::latitude), QVariant(123.0));

        // Put right, the problem goes.
        p.find<QDoubleSpinBox>("latitudeSpinBox")->setValue(52.52);
        QTRY_VERIFY(!p.problem()->isVisibleTo(p.window));
        QCOMPARE(stored(ScheduleKeys::latitude), QVariant(52.52));
        QCOMPARE(stored(ScheduleKeys::longitude), QVariant(13.4));
    }

    // The line under the controls follows the mode, also when it changes elsewhere.
    void liveLineFollowsTheMode() {
        Clock::setTestNow(QDateTime(QDate(2026, 12, 19), QTime(12, 0), QTimeZone("Europe/Berlin")));
        Panel p;
        QCOMPARE(p.status(), QStringLiteral("The schedule is off."));
        QVERIFY(!p.problem()->isVisibleTo(p.window));

        p.chooseMode(1);
        QTRY_COMPARE(p.status(), QStringLiteral("Dark at 19:00 today, light at 07:00 tomorrow"));

        UserDefaults::standard().setInteger(0, ScheduleKeys::mode);
        QTRY_COMPARE(p.status(), QStringLiteral("The schedule is off."));
        QCOMPARE(p.mode()->currentIndex(), 0);
        Clock::setTestNow(QDateTime());
    }
};

LUMENSWAP_TEST_MAIN(TestSchedulePanel)
#include "tst_schedulepanel.moc"
