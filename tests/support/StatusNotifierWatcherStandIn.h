#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <atomic>

// A panel's StatusNotifierWatcher for a test's private bus: it records the items that register
// (as "service" or "service/path"), says whether a host is there, and announces registrations
// as a real watcher does. Safe to ask from the test's thread while it lives in another, where
// it answers the bus (the code under test waits for its answers on the test's thread).
class StatusNotifierWatcherStandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    explicit StatusNotifierWatcherStandIn(bool host = true) : m_host(host) {}

    QStringList items() const {
        QMutexLocker lock(&m_mutex);
        return m_items;
    }
    void forget() {
        QMutexLocker lock(&m_mutex);
        m_items.clear();
    }
    // The bus name of the first item registered, or empty.
    QString itemService() const {
        const QStringList registered = items();
        return registered.isEmpty() ? QString() : registered.first().section(u'/', 0, 0);
    }
    bool hostRegistered() const { return m_host; }
    void setHostRegistered(bool host) { m_host = host; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service) {
        {
            QMutexLocker lock(&m_mutex);
            m_items << (service.startsWith(u'/') ? message().service() + service : service);
        }
        Q_EMIT StatusNotifierItemRegistered(service);
    }
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& service);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();

private:
    mutable QMutex m_mutex;
    QStringList m_items;
    std::atomic<bool> m_host;
};
