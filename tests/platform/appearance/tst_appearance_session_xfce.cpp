#include "switch/AppearanceSwitch.h"
#include "platform/script/AppleScript.h"
#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GtkTheme.h"
#include "platform/core/Notices.h"
#include "platform/appearance/PortalAppearance.h"
#include "support/DesktopSession.h"
#include "support/GtkThemeFolders.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QStringList kTheme = {QStringLiteral("-c"), QStringLiteral("xsettings"), QStringLiteral("-p"),
                            QStringLiteral("/Net/ThemeName")};
const QString kMissing = QStringLiteral("<missing>");

// xfconf-query itself, talking to xfconfd on the test's bus.
QString xfconf(const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(QStringLiteral("xfconf-query"), kTheme + arguments);
    process.waitForFinished();
    if (exitCode) {
        *exitCode = process.exitCode();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString theme() {
    int exitCode = 0;
    const QString name = xfconf({}, &exitCode);
    return exitCode == 0 ? name : kMissing;
}

QString colorScheme() {
    const std::optional<GSettingsKey> key =
        GSettingsKey::open("org.gnome.desktop.interface", "color-scheme");
    return key ? key->value() : QString();
}

int portalValue(const QString& scheme) {
    return scheme == QLatin1String("prefer-dark") ? PortalAppearance::PreferDark
                                                  : PortalAppearance::NoPreference;
}

// One switch as the program's script makes it.
QVariant toggle(QVariantMap* errorInfo) {
    return AppleScript(AppearanceSwitch::scriptFor(AppearanceSwitch::Request::Toggle))
        .executeAndReturnError(errorInfo);
}

}  // namespace

// Xfce on its real parts: xfconfd and xfconf-query for the xsettings theme, dconf-service for
// GNOME's color-scheme, and the portal with its GTK back end reading it back, on a private bus.
class TestAppearanceSessionXfce : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DesktopSession> m_session;
    PortalListener m_listener;
    const PortalSwitch m_switch{m_listener, toggle, PortalAppearance::colorScheme};
    QList<Notices::Notice> m_told;

    void seed(const QString& name, const QString& scheme) {
        int exitCode = 0;
        if (name == kMissing) {
            xfconf({QStringLiteral("-r")}, &exitCode);
        } else {
            xfconf({QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("string"),
                    QStringLiteral("-s"), name},
                   &exitCode);
        }
        QCOMPARE(exitCode, 0);
        QCOMPARE(theme(), name);
        std::optional<GSettingsKey> key =
            GSettingsKey::open("org.gnome.desktop.interface", "color-scheme");
        QVERIFY(key && key->write(scheme));
        AppearanceMemory::forget();
        QTRY_COMPARE(PortalAppearance::colorScheme(), std::optional<int>(portalValue(scheme)));
    }

    // The xsettings theme and GNOME's color-scheme as a switch should leave them.
    static PortalSwitch::Check settings(const QString& name, const QString& scheme) {
        return [name, scheme](const QVariant&) {
            QCOMPARE(theme(), name);
            QCOMPARE(colorScheme(), scheme);
        };
    }

private Q_SLOTS:
    void initTestCase() {
        m_session = std::make_unique<DesktopSession>("XFCE", DesktopSession::Portal::Gtk);
        if (m_session->notInstalled()) {
            QSKIP(qPrintable(m_session->missing()));
        }
        QVERIFY2(m_session->missing().isEmpty(), qPrintable(m_session->missing()));
        QVERIFY(PortalAppearance::colorScheme().has_value());
        QVERIFY(m_listener.listen());
        Notices::setTestPresenter([this](const Notices::Notice& notice) { m_told << notice; });
        // The themes the rows name, installed for GTK 3 as their packages install them; Xfce's
        // own default name "Xfce" has no GTK 3 theme, so GTK draws Adwaita for it.
        QVERIFY(GtkThemeFolders::installAll(
            {QStringLiteral("Adwaita-dark"), QStringLiteral("Greybird"),
             QStringLiteral("Greybird-dark"), QStringLiteral("Numix")}));
        QVERIFY2(!GtkTheme::isAvailable(QStringLiteral("Xfce")),
                 "this system installs a GTK 3 theme named Xfce");
    }
    void cleanupTestCase() {
        Notices::setTestPresenter({});
        m_session.reset();
    }

    // First, in the fresh HOME: xsettings names no theme, which counts as the default one.
    void missingThemeIsCreated() {
        QCOMPARE(theme(), kMissing);
        m_switch.twice(portalValue(QStringLiteral("default")),
                       portalValue(QStringLiteral("prefer-dark")),
                       settings(QStringLiteral("Adwaita-dark"), QStringLiteral("prefer-dark")),
                       settings(QStringLiteral("Adwaita"), QStringLiteral("default")));
    }

    void twoTogglesRestoreTheStart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("toggledName");
        QTest::addColumn<QString>("toggledScheme");
        QTest::addColumn<bool>("noticed");
        QTest::newRow("light") << "Greybird"
                               << "default"
                               << "Greybird-dark"
                               << "prefer-dark" << false;
        QTest::newRow("dark") << "Greybird-dark"
                              << "prefer-dark"
                              << "Greybird"
                              << "default" << false;
        // What Xfce itself leaves: a dark theme, the GNOME key never written.
        QTest::newRow("mixed: dark theme, color-scheme default") << "Adwaita-dark"
                                                                 << "default"
                                                                 << "Adwaita"
                                                                 << "default" << false;
        QTest::newRow("missing again") << kMissing << "default"
                                       << "Adwaita-dark"
                                       << "prefer-dark" << false;
        // Debian 12's Xfce default: switched as the Adwaita that GTK draws for it, and back.
        QTest::newRow("theme GTK does not find") << "Xfce"
                                                 << "default"
                                                 << "Adwaita-dark"
                                                 << "prefer-dark" << false;
        QTest::newRow("theme without partner") << "Numix"
                                               << "default"
                                               << "Numix"
                                               << "prefer-dark" << true;
    }
    void twoTogglesRestoreTheStart() {
        QFETCH(QString, name);
        QFETCH(QString, scheme);
        QFETCH(QString, toggledName);
        QFETCH(QString, toggledScheme);
        QFETCH(bool, noticed);
        seed(name, scheme);
        if (QTest::currentTestFailed()) {
            return;
        }
        m_told.clear();
        // A theme that was missing comes back as the default one it stood for.
        const QString restored = name == kMissing ? QStringLiteral("Adwaita") : name;
        m_switch.twice(portalValue(scheme), portalValue(toggledScheme),
                       settings(toggledName, toggledScheme), settings(restored, scheme));
        QCoreApplication::processEvents();
        QCOMPARE(m_told.size(), noticed ? 1 : 0);
        qInfo("XFCE | %s + %s -> %s + %s -> %s + %s | portal %d -> %d -> %d", qPrintable(name),
              qPrintable(scheme), qPrintable(toggledName), qPrintable(toggledScheme),
              qPrintable(restored), qPrintable(scheme), portalValue(scheme),
              portalValue(toggledScheme), portalValue(scheme));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceSessionXfce)
#include "tst_appearance_session_xfce.moc"
