#include "platform/appearance/AppearanceMemory.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(AppearanceMemory::Settings)
Q_DECLARE_METATYPE(std::optional<AppearanceMemory::Switch>)

namespace {

const QString kScheme = QStringLiteral("color-scheme");
const QString kTheme = QStringLiteral("gtk-theme");

AppearanceMemory::Settings settings(const QString& scheme, const QString& theme) {
    return {{kScheme, scheme}, {kTheme, theme}};
}

}  // namespace

// The switch's memory: when switching back restores what the user had, and the record that
// carries it from one run to the next.
class TestAppearanceMemory : public QObject {
    Q_OBJECT

private:
    static QString file() {
        return qEnvironmentVariable("XDG_STATE_HOME") +
               QStringLiteral("/lumenswap/appearance-switch.json");
    }
    static void writeFile(const QByteArray& text) {
        QDir().mkpath(QFileInfo(file()).path());
        QFile out(file());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

private Q_SLOTS:
    void plansSwitch_data() {
        QTest::addColumn<std::optional<AppearanceMemory::Switch>>("last");
        QTest::addColumn<AppearanceMemory::Settings>("current");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<AppearanceMemory::Settings>("expected");
        const AppearanceMemory::Settings mixed = settings("default", "Adwaita-dark");
        const AppearanceMemory::Settings wrote = settings("prefer-dark", "Adwaita-dark");
        const AppearanceMemory::Settings planned = settings("default", "Adwaita");
        const AppearanceMemory::Switch fromMixed{mixed, false, wrote};
        QTest::newRow("nothing recorded: the plan")
            << std::optional<AppearanceMemory::Switch>() << wrote << false << planned;
        QTest::newRow("settings as written: what was found")
            << std::optional(fromMixed) << wrote << false << mixed;
        QTest::newRow("changed since: the plan")
            << std::optional(fromMixed) << settings("prefer-dark", "Yaru-dark") << false << planned;
        QTest::newRow("same darkness asked again: the plan")
            << std::optional(fromMixed) << wrote << true << planned;
        QTest::newRow("another set of settings: the plan")
            << std::optional(fromMixed) << AppearanceMemory::Settings{{kScheme, "prefer-dark"}}
            << false << planned;
    }
    void plansSwitch() {
        QFETCH(std::optional<AppearanceMemory::Switch>, last);
        QFETCH(AppearanceMemory::Settings, current);
        QFETCH(bool, dark);
        QFETCH(AppearanceMemory::Settings, expected);
        const AppearanceMemory::Settings planned = settings("default", "Adwaita");
        QCOMPARE(AppearanceMemory::plan(last, current, dark, planned), expected);
    }

    void recordSurvivesAndForgets() {
        const AppearanceMemory::Switch done{settings("prefer-light", "Arc \"x\"\n"), false,
                                            settings("prefer-dark", "Arc \"x\"\n")};
        AppearanceMemory::save(done);
        const std::optional<AppearanceMemory::Switch> loaded = AppearanceMemory::load();
        QVERIFY(loaded);
        QCOMPARE(loaded->before, done.before);
        QCOMPARE(loaded->beforeDark, false);
        QCOMPARE(loaded->after, done.after);
        AppearanceMemory::forget();
        QVERIFY(!AppearanceMemory::load());
    }

    void damagedRecordIsNone_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{before");
        QTest::newRow("value not a string")
            << QByteArray(R"({"before":{"k":1},"beforeDark":false,"after":{"k":"v"}})");
        QTest::newRow("darkness missing")
            << QByteArray(R"({"before":{"k":"v"},"after":{"k":"v"}})");
        QTest::newRow("too large") << QByteArray(70 * 1024, ' ');
    }
    void damagedRecordIsNone() {
        QFETCH(QByteArray, text);
        writeFile(text);
        QVERIFY(!AppearanceMemory::load());
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceMemory)
#include "tst_appearance_memory.moc"
