#include "platform/appearance/XfconfWatch.h"

#include <QDBusConnection>

#include <utility>

namespace {

const QString kService = QStringLiteral("org.xfce.Xfconf");
const QString kPath = QStringLiteral("/org/xfce/Xfconf");
const QString kInterface = QStringLiteral("org.xfce.Xfconf");

}  // namespace

XfconfWatch::XfconfWatch(QString channel, QString property, std::function<void()> changed)
    : m_channel(std::move(channel)),
      m_property(std::move(property)),
      m_changed(std::move(changed)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kService, kPath, kInterface, QStringLiteral("PropertyChanged"), this,
                SLOT(propertyChanged(QString, QString, QDBusVariant)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("PropertyRemoved"), this,
                SLOT(propertyRemoved(QString, QString)));
}

XfconfWatch::~XfconfWatch() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.disconnect(kService, kPath, kInterface, QStringLiteral("PropertyChanged"), this,
                   SLOT(propertyChanged(QString, QString, QDBusVariant)));
    bus.disconnect(kService, kPath, kInterface, QStringLiteral("PropertyRemoved"), this,
                   SLOT(propertyRemoved(QString, QString)));
}

void XfconfWatch::propertyChanged(const QString& channel, const QString& property,
                                  const QDBusVariant&) {
    propertyRemoved(channel, property);
}

void XfconfWatch::propertyRemoved(const QString& channel, const QString& property) {
    if (channel == m_channel && property == m_property) {
        m_changed();
    }
}
