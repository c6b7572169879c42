// Before any Qt header: GDBus has members named "signals".
#include <gio/gio.h>

#include "support/DesktopSession.h"

#include <unistd.h>

#include <utility>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QString kDconf = QStringLiteral("/usr/libexec/dconf-service");
const QString kXfconfd = QStringLiteral("/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd");
const QString kPortal = QStringLiteral("/usr/libexec/xdg-desktop-portal");
const QString kGtkPortal = QStringLiteral("/usr/libexec/xdg-desktop-portal-gtk");
const QString kKdePortal =
    QStringLiteral("/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde");
const QString kPortalFiles = QStringLiteral("/usr/share/xdg-desktop-portal/portals/");

}  // namespace

DesktopSession::DesktopSession(const QByteArray& desktop, Portal portal) {
    const QString backEnd = portal == Portal::Gtk ? kGtkPortal : kKdePortal;
    const QString portalFile =
        kPortalFiles + (portal == Portal::Gtk ? QStringLiteral("gtk") : QStringLiteral("kde")) +
        QStringLiteral(".portal");
    for (const QString& program : {kDconf, kXfconfd, kPortal, backEnd, portalFile}) {
        if (!QFileInfo::exists(program)) {
            m_missing = program + QStringLiteral(" is not installed (scripts/bootstrap.sh)");
            m_notInstalled = true;
            return;
        }
    }
    // The portal loads its back ends from a folder of its own that holds only the chosen one.
    const QString portals = m_dir.path() + QStringLiteral("/portals");
    if (!m_dir.isValid() || !QDir().mkpath(portals) ||
        !QFile::copy(portalFile, portals + QLatin1Char('/') + QFileInfo(portalFile).fileName())) {
        m_missing = QStringLiteral("cannot prepare the portal folder");
        return;
    }

    // The environment is set before the bus starts: the services it activates inherit it.
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    qputenv("GSETTINGS_BACKEND", "dconf");
    qunsetenv("GSETTINGS_SCHEMA_DIR");
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    qputenv("XDG_DESKTOP_PORTAL_DIR", QFile::encodeName(portals));
    qputenv("NO_AT_BRIDGE", "1");
    qputenv("GTK_A11Y", "none");
    qputenv("GIO_USE_VFS", "local");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    if (portal == Portal::Kde) {
        // KDE's back end reads the colour scheme from its palette, which Plasma's platform
        // theme fills from kdeglobals.
        qputenv("QT_QPA_PLATFORMTHEME", "kde");
    } else if (!startXvfb()) {
        return;  // startXvfb() said why
    }
    m_bus = std::make_unique<PrivateSessionBus>(QProcessEnvironment::systemEnvironment());
    if (m_bus->address().isEmpty()) {
        m_missing = QStringLiteral("the private session bus did not start");
        return;
    }
    // GLib raises SIGTERM in a process whose session bus closes under it; GSettings on dconf
    // holds GLib's connection here, and the bus ends before the test does.
    m_glibBus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (m_glibBus) {
        g_dbus_connection_set_exit_on_close(m_glibBus, FALSE);
    }
    m_bus->addService(QStringLiteral("ca.desrt.dconf"), {kDconf});
    m_bus->addService(QStringLiteral("org.xfce.Xfconf"), {kXfconfd});
    m_bus->addService(QStringLiteral("org.freedesktop.portal.Desktop"), {kPortal});
    const QString backEndName = portal == Portal::Gtk
                                    ? QStringLiteral("org.freedesktop.impl.portal.desktop.gtk")
                                    : QStringLiteral("org.freedesktop.impl.portal.desktop.kde");
    m_bus->addService(backEndName, {backEnd});
    // Started now, with the bus's own activation timeout: left to the first read, their
    // start on a busy machine takes longer than a read of the program waits.
    for (const QString& name : {backEndName, QStringLiteral("org.freedesktop.portal.Desktop")}) {
        const QDBusReply<void> started =
            QDBusConnection::sessionBus().interface()->startService(name);
        if (!started.isValid()) {
            m_missing = name + QStringLiteral(" did not start: ") + started.error().message();
            return;
        }
    }
}

bool DesktopSession::startXvfb() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_missing = QStringLiteral("Xvfb is not installed (scripts/bootstrap.sh)");
        m_notInstalled = true;
        return false;
    }
    // -displayfd 1: the server picks a free display and prints its number when it is ready.
    m_xvfb.setChildProcessModifier([] { ::setsid(); });  // apart from the test's group
    m_xvfb.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset")});
    const QDeadlineTimer deadline(20000);
    while (m_xvfb.state() != QProcess::NotRunning && !m_xvfb.canReadLine() &&
           !deadline.hasExpired()) {
        m_xvfb.waitForReadyRead(int(deadline.remainingTime()));
    }
    const QByteArray display = m_xvfb.readLine().trimmed();
    if (display.isEmpty()) {
        m_missing = QStringLiteral("Xvfb did not start: ") +
                    QString::fromLocal8Bit(m_xvfb.readAllStandardError());
        return false;
    }
    qputenv("DISPLAY", ":" + display);
    return true;
}

DesktopSession::~DesktopSession() {
    m_bus.reset();
    g_clear_object(&m_glibBus);
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        m_xvfb.waitForFinished();
    }
}

bool PortalListener::listen() {
    return QDBusConnection::sessionBus().connect(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"), this,
        SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void PortalListener::settingChanged(const QString& nameSpace, const QString& key,
                                    const QDBusVariant& value) {
    if (nameSpace == QLatin1String("org.freedesktop.appearance") &&
        key == QLatin1String("color-scheme")) {
        announced << value.variant().toUInt();
    }
}

PortalSwitch::PortalSwitch(const PortalListener& listener, Toggle toggle, Served served)
    : m_listener(listener), m_toggle(std::move(toggle)), m_served(std::move(served)) {}

void PortalSwitch::twice(int start, int there, const Check& checkThere,
                         const Check& checkBack) const {
    // What the portal serves at the start decides whether the first switch must be announced.
    QTRY_COMPARE(m_served(), std::optional<int>(start));
    once(start, there, checkThere);
    if (QTest::currentTestFailed()) {
        return;
    }
    once(there, start, checkBack);
}

void PortalSwitch::once(int from, int to, const Check& check) const {
    const qsizetype announcedBefore = m_listener.announced.size();
    QVariantMap errorInfo;
    const QVariant result = m_toggle(&errorInfo);
    QVERIFY2(result.isValid(),
             qPrintable(errorInfo.value(QStringLiteral("errorBriefMessage")).toString()));
    check(result);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE(m_served(), std::optional<int>(to));
    if (to != from) {
        // What the start's own writes made the portal announce can still be on its way when
        // the switch begins, so an announcement of the old value may come first.
        QTRY_VERIFY(m_listener.announced.mid(announcedBefore).contains(uint(to)));
    }
}
