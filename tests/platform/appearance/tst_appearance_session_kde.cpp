#include "switch/AppearanceSwitch.h"
#include "platform/script/AppleScript.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/KdeGlobals.h"
#include "platform/appearance/PortalAppearance.h"
#include "support/DesktopSession.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

const QString kTool = QStringLiteral("plasma-apply-colorscheme");

QString globalsPath() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kdeglobals");
}

// The scheme kdeglobals names ([General] ColorScheme), empty when none.
QString appliedScheme() {
    QFile file(globalsPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    bool inGeneral = false;
    for (const QByteArray& rawLine : file.readAll().split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inGeneral = line == "[General]";
        } else if (inGeneral && line.startsWith("ColorScheme=")) {
            return QString::fromUtf8(line.mid(12));
        }
    }
    return {};
}

// What kdeglobals names after applying a Breeze scheme: Plasma leaves out its default,
// BreezeLight.
QString namedScheme(bool dark) {
    return dark ? QStringLiteral("BreezeDark") : QString();
}

int portalValue(bool dark) {
    return dark ? PortalAppearance::PreferDark : PortalAppearance::PreferLight;
}

// One switch as the program's script makes it.
QVariant toggle(QVariantMap* errorInfo) {
    return AppleScript(AppearanceSwitch::scriptFor(AppearanceSwitch::Request::Toggle))
        .executeAndReturnError(errorInfo);
}

}  // namespace

// KDE Plasma on its real parts: Plasma's own plasma-apply-colorscheme (offscreen, as there is no
// display) writing kdeglobals, and the portal with KDE's back end reading it back, on a private
// bus.
class TestAppearanceSessionKde : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DesktopSession> m_session;
    PortalListener m_listener;
    const PortalSwitch m_switch{m_listener, toggle, PortalAppearance::colorScheme};

    void apply(const QString& scheme, bool dark) {
        QProcess tool;
        tool.start(kTool, {scheme});
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(appliedScheme(), namedScheme(dark));
    }

    // kdeglobals and KDE's reading of it after a switch to `dark`, which the script answers.
    static PortalSwitch::Check settings(bool dark) {
        return [dark](const QVariant& result) {
            QCOMPARE(result, QVariant(dark));
            QCOMPARE(appliedScheme(), namedScheme(dark));
            QCOMPARE(KdeGlobals::isDark(), std::optional<bool>(dark));
        };
    }

private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(kTool).isEmpty()) {
            QSKIP("plasma-apply-colorscheme is not installed (scripts/bootstrap.sh)");
        }
        m_session = std::make_unique<DesktopSession>("KDE", DesktopSession::Portal::Kde);
        if (m_session->notInstalled()) {
            QSKIP(qPrintable(m_session->missing()));
        }
        QVERIFY2(m_session->missing().isEmpty(), qPrintable(m_session->missing()));
        QVERIFY(PortalAppearance::colorScheme().has_value());
        QVERIFY(m_listener.listen());
    }
    void cleanupTestCase() { m_session.reset(); }

    // First, in the fresh HOME: no kdeglobals yet, which is Plasma's light default.
    void fromNoSettings() {
        QVERIFY(!QFile::exists(globalsPath()));
        QCOMPARE(PortalAppearance::colorScheme(), std::optional<int>(portalValue(false)));
        m_switch.twice(portalValue(false), portalValue(true), settings(true), settings(false));
        qInfo("KDE | no kdeglobals -> BreezeDark -> BreezeLight | portal 2 -> 1 -> 2");
    }

    // The tool answers that the scheme is already set, with exit 0: that counts.
    void alreadyAppliedSchemeCounts() {
        apply(QStringLiteral("BreezeDark"), true);
        const std::unique_ptr<Appearance> backend = Appearance::current();
        QVERIFY2(backend->setDark(true), qPrintable(backend->failureReason()));
        QCOMPARE(backend->isDark(), std::optional<bool>(true));
    }

    void twoTogglesRestoreTheStart_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << "BreezeLight" << false;
        QTest::newRow("dark") << "BreezeDark" << true;
    }
    void twoTogglesRestoreTheStart() {
        QFETCH(QString, scheme);
        QFETCH(bool, dark);
        apply(scheme, dark);
        if (QTest::currentTestFailed()) {
            return;
        }
        m_switch.twice(portalValue(dark), portalValue(!dark), settings(!dark), settings(dark));
        qInfo("KDE | %s -> %s -> %s | portal %d -> %d -> %d", qPrintable(scheme),
              dark ? "BreezeLight" : "BreezeDark", qPrintable(scheme), portalValue(dark),
              portalValue(!dark), portalValue(dark));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceSessionKde)
#include "tst_appearance_session_kde.moc"
