#include "app/AppearanceService.h"

#include "app/AppearanceController.h"
#include "platform/instance/InstanceForwarding.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleReport.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QPointer>
#include <QVariantMap>

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kDark = QStringLiteral("Dark");
const QString kNextSwitch = QStringLiteral("NextSwitch");

}  // namespace

AppearanceService::AppearanceService(AppearanceController& appearance, QObject* parent)
    : QDBusVirtualObject(parent), m_appearance(appearance) {
    connect(&m_appearance, &AppearanceController::darkChanged, this, &AppearanceService::announce);
}

AppearanceService::~AppearanceService() {
    if (!m_path.isEmpty()) {
        m_bus.unregisterService(m_service);
        m_bus.unregisterObject(m_path);
    }
}

bool AppearanceService::registerOn(QDBusConnection bus, const QString& applicationIdentifier) {
    m_bus = bus;
    m_service = InstanceForwarding::serviceName(applicationIdentifier);
    const QString path = InstanceForwarding::objectPath(applicationIdentifier);
    if (!m_bus.isConnected() || !m_bus.registerVirtualObject(path, this)) {
        return false;
    }
    m_path = path;
    if (!m_bus.registerService(m_service)) {
        m_bus.unregisterObject(m_path);
        m_path.clear();
        return false;
    }
    // What every application is told of the appearance: a change made elsewhere shows here,
    // beside what the desktop's own settings tell the controller.
    m_bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"),
                  QStringLiteral("/org/freedesktop/portal/desktop"),
                  QStringLiteral("org.freedesktop.portal.Settings"),
                  QStringLiteral("SettingChanged"), this,
                  SLOT(portalSettingChanged(QString, QString)));
    return true;
}

QString AppearanceService::introspect(const QString&) const {
    return QStringLiteral(
               "  <interface name=\"%1\">\n"
               "    <property name=\"Dark\" type=\"b\" access=\"read\"/>\n"
               "    <property name=\"NextSwitch\" type=\"s\" access=\"read\"/>\n"
               "    <method name=\"Toggle\"/>\n"
               "    <method name=\"SetDark\">\n"
               "      <arg name=\"dark\" type=\"b\" direction=\"in\"/>\n"
               "    </method>\n"
               "    <method name=\"Activate\"/>\n"
               "  </interface>\n")
        .arg(m_service);
}

bool AppearanceService::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    if (message.type() != QDBusMessage::MethodCallMessage) {
        return false;
    }
    if (message.interface() == kProperties) {
        return handleProperties(message);
    }
    // A call without an interface names a method of ours too.
    if (!message.interface().isEmpty() && message.interface() != m_service) {
        return false;
    }
    const QString member = message.member();
    const QString signature = message.signature();
    std::optional<AppearanceController::Request> request;
    if (member == QLatin1String("Toggle") && signature.isEmpty()) {
        request = AppearanceController::Request::Toggle;
    } else if (member == QLatin1String("SetDark") && signature == QLatin1String("b")) {
        request = message.arguments().constFirst().toBool() ? AppearanceController::Request::Dark
                                                            : AppearanceController::Request::Light;
    } else if (member == QLatin1String("Activate") && signature.isEmpty()) {
        m_bus.send(message.createReply());
        Q_EMIT activationRequested();
        return true;
    } else {
        // Unknown methods and wrong signatures get the bus's own "unknown method" error.
        return false;
    }
    message.setDelayedReply(true);
    QPointer<AppearanceService> self(this);
    m_appearance.request(*request, [self, message](const AppearanceController::Outcome& outcome) {
        if (self) {
            self->m_bus.send(outcome.ok
                                 ? message.createReply()
                                 : message.createErrorReply(QDBusError::Failed, outcome.reason));
        }
    });
    return true;
}

bool AppearanceService::handleProperties(const QDBusMessage& message) {
    const QString member = message.member();
    const QString signature = message.signature();
    const QList<QVariant> arguments = message.arguments();
    const bool ours = !arguments.isEmpty() && (arguments.constFirst().toString() == m_service ||
                                               arguments.constFirst().toString().isEmpty());
    if (member == QLatin1String("Get") && signature == QLatin1String("ss")) {
        const QString property = arguments.at(1).toString();
        if (ours && property == kNextSwitch) {
            m_bus.send(message.createReply(QVariant::fromValue(QDBusVariant(m_nextSwitch))));
            return true;
        }
        if (!ours || property != kDark) {
            m_bus.send(message.createErrorReply(
                QDBusError::UnknownProperty,
                QStringLiteral("No property \u201c%1\u201d in interface \u201c%2\u201d")
                    .arg(arguments.at(1).toString(), arguments.at(0).toString())));
            return true;
        }
    } else if (member == QLatin1String("GetAll") && signature == QLatin1String("s")) {
        if (!ours) {
            m_bus.send(message.createReply(QVariant::fromValue(QVariantMap())));
            return true;
        }
    } else if (member == QLatin1String("Set") && signature == QLatin1String("ssv")) {
        const QString property = arguments.size() > 1 ? arguments.at(1).toString() : QString();
        m_bus.send(message.createErrorReply(
            QDBusError::PropertyReadOnly, QStringLiteral("The property %1 is read-only")
                                              .arg(property == kNextSwitch ? kNextSwitch : kDark)));
        return true;
    } else {
        return false;
    }
    // Answered from the known state, or once the first reading (off the event loop) is in.
    message.setDelayedReply(true);
    const bool all = member == QLatin1String("GetAll");
    QPointer<AppearanceService> self(this);
    m_appearance.whenKnown([self, message, all](std::optional<bool> dark) {
        if (!self) {
            return;
        }
        const bool value = dark.value_or(false);
        self->m_bus.send(all ? message.createReply(QVariant::fromValue(
                                   QVariantMap{{kDark, value}, {kNextSwitch, self->m_nextSwitch}}))
                             : message.createReply(QVariant::fromValue(QDBusVariant(value))));
    });
    return true;
}

void AppearanceService::portalSettingChanged(const QString& group, const QString& key) {
    if (group == QLatin1String("org.freedesktop.appearance") &&
        key == QLatin1String("color-scheme")) {
        m_appearance.refresh();
    }
}

void AppearanceService::setSchedule(Schedule* schedule) {
    m_schedule = schedule;
    connect(schedule, &Schedule::changed, this, &AppearanceService::announceNextSwitch);
    announceNextSwitch();
}

QString AppearanceService::nextSwitchText(const Schedule* schedule) {
    if (!schedule || !schedule->nextSwitch()) {
        return {};
    }
    return ScheduleReport::iso(schedule->nextSwitch()->at);
}

void AppearanceService::announceNextSwitch() {
    const QString next = nextSwitchText(m_schedule);
    if (next == m_nextSwitch) {
        return;
    }
    m_nextSwitch = next;
    send({{kNextSwitch, next}});
}

void AppearanceService::announce(bool dark) {
    send({{kDark, dark}});
}

void AppearanceService::send(const QVariantMap& properties) {
    if (m_path.isEmpty()) {
        return;
    }
    QDBusMessage changed =
        QDBusMessage::createSignal(m_path, kProperties, QStringLiteral("PropertiesChanged"));
    changed << m_service << properties << QStringList();
    m_bus.send(changed);
}
