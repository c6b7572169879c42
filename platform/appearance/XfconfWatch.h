#pragma once

#include "platform/appearance/Appearance.h"

#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <functional>

// A watch on one xfconf property: xfconfd announces every change and removal of a property on
// the session bus, whoever made it.
class XfconfWatch final : public QObject, public Appearance::Watch {
    Q_OBJECT
public:
    XfconfWatch(QString channel, QString property, std::function<void()> changed);
    ~XfconfWatch() override;

private Q_SLOTS:
    void propertyChanged(const QString& channel, const QString& property,
                         const QDBusVariant& value);
    void propertyRemoved(const QString& channel, const QString& property);

private:
    QString m_channel;
    QString m_property;
    std::function<void()> m_changed;
};
