#include "app/AppearanceService.h"

#include "commandline/AppearanceSwitch.h"
#include "platform/instance/InstanceForwarding.h"

#include <QDBusMessage>

AppearanceService::AppearanceService(QObject* parent) : QObject(parent) {}

bool AppearanceService::registerOn(QDBusConnection bus, const QString& applicationIdentifier) {
    m_bus = bus;
    m_service = InstanceForwarding::serviceName(applicationIdentifier);
    m_path = InstanceForwarding::objectPath(applicationIdentifier);
    if (!m_bus.isConnected() ||
        !m_bus.registerObject(
            m_path, m_service, this,
            QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableProperties)) {
        return false;
    }
    if (!m_bus.registerService(m_service)) {
        m_bus.unregisterObject(m_path);
        return false;
    }
    // What every application is told of the appearance: a change made elsewhere shows here.
    m_bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"),
                  QStringLiteral("/org/freedesktop/portal/desktop"),
                  QStringLiteral("org.freedesktop.portal.Settings"),
                  QStringLiteral("SettingChanged"), this,
                  SLOT(portalSettingChanged(QString, QString)));
    m_dark = AppearanceSwitch::read().dark;
    return true;
}

void AppearanceService::Toggle() {
    const AppearanceSwitch::Outcome outcome =
        AppearanceSwitch::run(AppearanceSwitch::Request::Toggle);
    if (!outcome.ok) {
        AppearanceSwitch::reportFailure(outcome);
    }
    answerSwitch(outcome.ok, outcome.reason);
}

void AppearanceService::SetDark(bool dark) {
    const AppearanceSwitch::Outcome outcome = AppearanceSwitch::run(
        dark ? AppearanceSwitch::Request::Dark : AppearanceSwitch::Request::Light);
    if (!outcome.ok) {
        AppearanceSwitch::reportFailure(outcome);
    }
    answerSwitch(outcome.ok, outcome.reason);
}

void AppearanceService::Activate() {
    Q_EMIT activationRequested();
}

void AppearanceService::answerSwitch(bool ok, const QString& reason) {
    refresh();
    if (!ok && calledFromDBus()) {
        sendErrorReply(QDBusError::Failed, reason);
    }
}

void AppearanceService::portalSettingChanged(const QString& group, const QString& key) {
    if (group == QLatin1String("org.freedesktop.appearance") &&
        key == QLatin1String("color-scheme")) {
        refresh();
    }
}

void AppearanceService::refresh() {
    const AppearanceSwitch::Outcome now = AppearanceSwitch::read();
    if (!now.dark || now.dark == m_dark) {
        return;
    }
    m_dark = now.dark;
    Q_EMIT darkChanged();
    if (m_bus.isConnected() && !m_path.isEmpty()) {
        QDBusMessage changed =
            QDBusMessage::createSignal(m_path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("PropertiesChanged"));
        changed << m_service << QVariantMap{{QStringLiteral("Dark"), *m_dark}} << QStringList();
        m_bus.send(changed);
    }
}
