#include "app/AppearanceService.h"

#include "switch/AppearanceSwitch.h"
#include "platform/core/OperationQueue.h"
#include "platform/instance/InstanceForwarding.h"

#include <QDBusMessage>
#include <QPointer>

AppearanceService::AppearanceService(OperationQueue& switchQueue, QObject* parent)
    : QObject(parent), m_switchQueue(switchQueue) {}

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
    // Nothing is read at start: the first reading waits until someone asks or a switch is
    // made, so the start stays light.
    return true;
}

bool AppearanceService::dark() const {
    if (!m_dark) {
        m_dark = AppearanceSwitch::read().dark;
    }
    return m_dark.value_or(false);
}

void AppearanceService::Toggle() {
    runSwitch(AppearanceSwitch::Request::Toggle);
}

void AppearanceService::SetDark(bool dark) {
    runSwitch(dark ? AppearanceSwitch::Request::Dark : AppearanceSwitch::Request::Light);
}

void AppearanceService::runSwitch(AppearanceSwitch::Request request) {
    std::optional<QDBusMessage> call;
    if (calledFromDBus()) {
        setDelayedReply(true);
        call = message();
    }
    QPointer<AppearanceService> self(this);
    m_switchQueue.addOperationWithBlock([self, request, call] {
        const AppearanceSwitch::Outcome outcome = AppearanceSwitch::run(request);
        const std::optional<bool> dark = AppearanceSwitch::read().dark;
        OperationQueue::mainQueue().addOperationWithBlock([self, outcome, dark, call] {
            if (!outcome.ok) {
                AppearanceSwitch::reportFailure(outcome);
            }
            if (!self) {
                return;
            }
            self->update(dark);
            if (call) {
                self->m_bus.send(outcome.ok
                                     ? call->createReply()
                                     : call->createErrorReply(QDBusError::Failed, outcome.reason));
            }
        });
    });
}

void AppearanceService::Activate() {
    Q_EMIT activationRequested();
}

void AppearanceService::portalSettingChanged(const QString& group, const QString& key) {
    if (group == QLatin1String("org.freedesktop.appearance") &&
        key == QLatin1String("color-scheme")) {
        refresh();
    }
}

void AppearanceService::refresh() {
    QPointer<AppearanceService> self(this);
    m_switchQueue.addOperationWithBlock([self] {
        const std::optional<bool> dark = AppearanceSwitch::read().dark;
        OperationQueue::mainQueue().addOperationWithBlock([self, dark] {
            if (self) {
                self->update(dark);
            }
        });
    });
}

void AppearanceService::update(std::optional<bool> dark) {
    if (!dark || dark == m_dark) {
        return;
    }
    m_dark = dark;
    Q_EMIT darkChanged();
    if (m_bus.isConnected() && !m_path.isEmpty()) {
        QDBusMessage changed =
            QDBusMessage::createSignal(m_path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("PropertiesChanged"));
        changed << m_service << QVariantMap{{QStringLiteral("Dark"), *m_dark}} << QStringList();
        m_bus.send(changed);
    }
}
