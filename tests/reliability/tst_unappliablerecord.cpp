#include <QCoreApplication>
#include <QtTest>

#include "ProgramUnderLimits.h"
#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "support/GtkThemeFolders.h"
#include "support/TestEnvironment.h"

namespace {

const QString kScheme = QStringLiteral("org.gnome.desktop.interface color-scheme");
const QString kTheme = QStringLiteral("org.gnome.desktop.interface gtk-theme");

}  // namespace

// A switch record whose values the desktop refuses (a colour scheme that is not one of the
// key's choices): the real program's switch drops it, says so once, and switches with its own
// plan; every later switch works, and the new record restores exactly again.
class TestUnappliableRecord : public QObject {
    Q_OBJECT

    static QString keyfile() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile");
    }
    static QString value(const QString& key) { return InterfaceKeyfile::value(keyfile(), key); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QFileInfo(ProgramUnderLimits::program()).isExecutable());
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        // The legacy theme follows where GTK 3 finds Adwaita-dark, as GNOME installs it.
        QVERIFY(GtkThemeFolders::install(QStringLiteral("Adwaita-dark")));
    }

    void refusedRecordIsDropped() {
        // What a switch to light would have recorded, had the scheme before been refusable.
        AppearanceMemory::save(
            {{{kScheme, QStringLiteral("not-an-enum")}, {kTheme, QStringLiteral("Adwaita")}},
             true,
             {{kScheme, QStringLiteral("default")}, {kTheme, QStringLiteral("Adwaita")}}});
        QVERIFY(AppearanceMemory::load());

        const char* const requests[] = {"--dark", "--light", "--dark", "--light"};
        QStringList results;
        QString firstTold;
        int discardNotices = 0;
        for (const char* request : requests) {
            const ProgramUnderLimits::Finished run =
                ProgramUnderLimits::run({QString::fromLatin1(request)}, {});
            const QString error = QString::fromUtf8(run.standardError);
            discardNotices += int(error.count(QLatin1String("Your earlier appearance")));
            results << QStringLiteral("%1: %2, color-scheme %3, gtk-theme %4")
                           .arg(QLatin1String(request), ProgramUnderLimits::endOf(run),
                                value(QStringLiteral("color-scheme")),
                                value(QStringLiteral("gtk-theme")));
            for (const QString& line : error.split(u'\n')) {
                if (results.size() == 1 && line.startsWith(QLatin1String("lumenswap:"))) {
                    firstTold += line;
                }
            }
            QCOMPARE(run.exitStatus, QProcess::NormalExit);
            QVERIFY2(run.exitCode == 0, qPrintable(error));
        }
        qInfo("%s; told of the dropped record %d time(s): \"%s\"",
              qPrintable(results.join(QLatin1String("; "))), discardNotices, qPrintable(firstTold));
        QCOMPARE(discardNotices, 1);
        QCOMPARE(
            results.constFirst(),
            QStringLiteral("--dark: exit 0, color-scheme 'prefer-dark', gtk-theme 'Adwaita-dark'"));
        QCOMPARE(results.constLast(),
                 QStringLiteral("--light: exit 0, color-scheme 'default', gtk-theme 'Adwaita'"));
        const std::optional<AppearanceMemory::Switch> last = AppearanceMemory::load();
        QVERIFY(last);
        QCOMPARE(last->before.value(kScheme), QStringLiteral("prefer-dark"));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestUnappliableRecord)
#include "tst_unappliablerecord.moc"
