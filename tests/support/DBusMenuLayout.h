#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <QVariantMap>

// One entry of a com.canonical.dbusmenu layout (GetLayout's (ia{sv}av)), as a host reads it.
struct DBusMenuEntry {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuEntry> children;
    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
};

inline DBusMenuEntry readDBusMenuEntry(const QDBusArgument& argument) {
    DBusMenuEntry entry;
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        entry.children << readDBusMenuEntry(qvariant_cast<QDBusArgument>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return entry;
}
