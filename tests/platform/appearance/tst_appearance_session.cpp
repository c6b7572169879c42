#include "switch/AppearanceSwitch.h"
#include "platform/script/AppleScript.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GtkTheme.h"
#include "platform/core/Notices.h"
#include "platform/appearance/PortalAppearance.h"
#include "support/DesktopSession.h"
#include "support/GtkThemeFolders.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const char kGnome[] = "org.gnome.desktop.interface";
const QString kDesktop = QStringLiteral(LUMENSWAP_SESSION_DESKTOP);

// The schema whose gtk-theme this desktop switches: its own, or GNOME's for GNOME and for
// desktops without a backend (where it must stay untouched).
const char* themeSchema() {
    if (kDesktop == QLatin1String("X-Cinnamon")) {
        return "org.cinnamon.desktop.interface";
    }
    if (kDesktop == QLatin1String("MATE")) {
        return "org.mate.interface";
    }
    return kGnome;
}

QString read(const char* schema, const char* key) {
    const std::optional<GSettingsKey> opened = GSettingsKey::open(schema, key);
    return opened ? opened->value() : QStringLiteral("<no key>");
}

// The value the GTK portal serves for a color-scheme.
int portalValue(const QString& colorScheme) {
    if (colorScheme == QLatin1String("prefer-dark")) {
        return PortalAppearance::PreferDark;
    }
    return colorScheme == QLatin1String("prefer-light") ? PortalAppearance::PreferLight
                                                        : PortalAppearance::NoPreference;
}

// One switch as the program's script makes it.
QVariant toggle(QVariantMap* errorInfo) {
    return AppleScript(AppearanceSwitch::scriptFor(AppearanceSwitch::Request::Toggle))
        .executeAndReturnError(errorInfo);
}

}  // namespace

// A desktop whose appearance lives in GSettings (GNOME, Cinnamon, MATE, or one without a
// backend, chosen by the build), on the real parts: dconf-service, the installed schemas, and
// xdg-desktop-portal with its GTK back end, all on a private bus. The toggle script runs twice
// from each start; the settings, what the portal reads and what it announces are checked after
// each run.
class TestAppearanceSession : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DesktopSession> m_session;
    PortalListener m_listener;
    const PortalSwitch m_switch{m_listener, toggle, PortalAppearance::colorScheme};
    QList<Notices::Notice> m_told;

    void seed(const QString& colorScheme, const QString& theme) {
        std::optional<GSettingsKey> scheme = GSettingsKey::open(kGnome, "color-scheme");
        std::optional<GSettingsKey> gtkTheme = GSettingsKey::open(themeSchema(), "gtk-theme");
        QVERIFY(scheme && gtkTheme);
        QVERIFY(scheme->write(colorScheme));
        QVERIFY(gtkTheme->write(theme));
        AppearanceMemory::forget();
        QTRY_COMPARE(PortalAppearance::colorScheme(), std::optional<int>(portalValue(colorScheme)));
    }

    // Both keys as a switch should leave them.
    static PortalSwitch::Check settings(const QString& colorScheme, const QString& theme) {
        return [colorScheme, theme](const QVariant&) {
            QCOMPARE(read(kGnome, "color-scheme"), colorScheme);
            QCOMPARE(read(themeSchema(), "gtk-theme"), theme);
        };
    }

private Q_SLOTS:
    void initTestCase() {
        m_session =
            std::make_unique<DesktopSession>(kDesktop.toUtf8(), DesktopSession::Portal::Gtk);
        if (m_session->notInstalled()) {
            QSKIP(qPrintable(m_session->missing()));
        }
        QVERIFY2(m_session->missing().isEmpty(), qPrintable(m_session->missing()));
        // The portal is activated by the first read; listen once it runs.
        QVERIFY(PortalAppearance::colorScheme().has_value());
        QVERIFY(m_listener.listen());
        Notices::setTestPresenter([this](const Notices::Notice& notice) { m_told << notice; });
        // The themes the rows name, installed for GTK 3 as their packages install them.
        QVERIFY(GtkThemeFolders::installAll(
            {QStringLiteral("Adwaita-dark"), QStringLiteral("Yaru"), QStringLiteral("Yaru-dark"),
             QStringLiteral("Yaru-blue"), QStringLiteral("Yaru-blue-dark"), QStringLiteral("Arc"),
             QStringLiteral("Mint-Y"), QStringLiteral("Mint-Y-Dark"), QStringLiteral("Mint-Y-Aqua"),
             QStringLiteral("Mint-Y-Dark-Aqua"), QStringLiteral("Menta")}));
        QVERIFY2(!GtkTheme::isAvailable(QStringLiteral("Xfce")),
                 "this system installs a GTK 3 theme named Xfce");
    }
    void cleanupTestCase() {
        Notices::setTestPresenter({});
        m_session.reset();
    }

    void twoTogglesRestoreTheStart_data() {
        QTest::addColumn<QString>("colorScheme");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("toggledColorScheme");
        QTest::addColumn<QString>("toggledTheme");
        QTest::addColumn<QString>("notice");  // cause of the notice the first toggle gives
        const QString none;
        if (kDesktop == QLatin1String("GNOME")) {
            QTest::newRow("light") << "default"
                                   << "Adwaita"
                                   << "prefer-dark"
                                   << "Adwaita-dark" << none;
            QTest::newRow("dark") << "prefer-dark"
                                  << "Yaru-blue-dark"
                                  << "default"
                                  << "Yaru-blue" << none;
            QTest::newRow("mixed: legacy theme dark") << "default"
                                                      << "Adwaita-dark"
                                                      << "prefer-dark"
                                                      << "Adwaita-dark" << none;
            QTest::newRow("mixed: legacy theme light") << "prefer-dark"
                                                       << "Adwaita"
                                                       << "default"
                                                       << "Adwaita" << none;
            QTest::newRow("prefer-light") << "prefer-light"
                                          << "Yaru"
                                          << "prefer-dark"
                                          << "Yaru-dark" << none;
            QTest::newRow("theme without partner") << "default"
                                                   << "Arc"
                                                   << "prefer-dark"
                                                   << "Arc" << none;
            // A name GTK does not find is drawn as Adwaita, and switched as Adwaita is.
            QTest::newRow("theme GTK does not find") << "default"
                                                     << "Xfce"
                                                     << "prefer-dark"
                                                     << "Adwaita-dark" << none;
        } else if (kDesktop == QLatin1String("X-Cinnamon")) {
            QTest::newRow("light") << "default"
                                   << "Mint-Y"
                                   << "prefer-dark"
                                   << "Mint-Y-Dark" << none;
            QTest::newRow("dark") << "prefer-dark"
                                  << "Mint-Y-Dark-Aqua"
                                  << "default"
                                  << "Mint-Y-Aqua" << none;
            // What Cinnamon itself leaves: a dark theme, the GNOME key never written.
            QTest::newRow("mixed: dark theme, color-scheme default") << "default"
                                                                     << "Mint-Y-Dark"
                                                                     << "default"
                                                                     << "Mint-Y" << none;
            QTest::newRow("schema default") << "default"
                                            << "Adwaita"
                                            << "prefer-dark"
                                            << "Adwaita-dark" << none;
            QTest::newRow("theme without partner") << "default"
                                                   << "Arc"
                                                   << "prefer-dark"
                                                   << "Arc"
                                                   << "appearance:no-partner:Arc";
            QTest::newRow("theme GTK does not find") << "default"
                                                     << "Xfce"
                                                     << "prefer-dark"
                                                     << "Adwaita-dark" << none;
        } else if (kDesktop == QLatin1String("MATE")) {
            QTest::newRow("light: MATE's default Menta") << "default"
                                                         << "Menta"
                                                         << "prefer-dark"
                                                         << "Menta"
                                                         << "appearance:no-partner:Menta";
            QTest::newRow("dark: Menta") << "prefer-dark"
                                         << "Menta"
                                         << "default"
                                         << "Menta" << none;  // told once per run already
            QTest::newRow("paired light") << "default"
                                          << "Adwaita"
                                          << "prefer-dark"
                                          << "Adwaita-dark" << none;
            QTest::newRow("mixed: dark theme, color-scheme default") << "default"
                                                                     << "Adwaita-dark"
                                                                     << "default"
                                                                     << "Adwaita" << none;
            QTest::newRow("theme GTK does not find") << "default"
                                                     << "Xfce"
                                                     << "prefer-dark"
                                                     << "Adwaita-dark" << none;
        } else {
            // No backend: the color-scheme key alone; GNOME's legacy theme stays.
            QTest::newRow("light") << "default"
                                   << "Adwaita"
                                   << "prefer-dark"
                                   << "Adwaita" << none;
            QTest::newRow("dark") << "prefer-dark"
                                  << "Adwaita-dark"
                                  << "default"
                                  << "Adwaita-dark" << none;
            QTest::newRow("prefer-light") << "prefer-light"
                                          << "Adwaita"
                                          << "prefer-dark"
                                          << "Adwaita" << none;
        }
    }
    void twoTogglesRestoreTheStart() {
        QFETCH(QString, colorScheme);
        QFETCH(QString, theme);
        QFETCH(QString, toggledColorScheme);
        QFETCH(QString, toggledTheme);
        QFETCH(QString, notice);
        seed(colorScheme, theme);
        if (QTest::currentTestFailed()) {
            return;
        }
        m_told.clear();
        m_switch.twice(portalValue(colorScheme), portalValue(toggledColorScheme),
                       settings(toggledColorScheme, toggledTheme), settings(colorScheme, theme));
        if (QTest::currentTestFailed()) {
            return;
        }
        QCoreApplication::processEvents();  // notices from the backend are posted
        QCOMPARE(m_told.size(), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty()) {
            QCOMPARE(m_told.first().cause, notice);
        }
        qInfo("%s | %s + %s -> %s + %s -> %s + %s | portal %d -> %d -> %d", qPrintable(kDesktop),
              qPrintable(colorScheme), qPrintable(theme), qPrintable(toggledColorScheme),
              qPrintable(toggledTheme), qPrintable(colorScheme), qPrintable(theme),
              portalValue(colorScheme), portalValue(toggledColorScheme), portalValue(colorScheme));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceSession)
#include "tst_appearance_session.moc"
