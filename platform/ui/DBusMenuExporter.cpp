#include "platform/ui/DBusMenuExporter.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

// The interface's own structures, marshalled as com.canonical.dbusmenu writes them.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};
struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
struct DBusMenuItemKeys {
    int id = 0;
    QStringList keys;
};
Q_DECLARE_METATYPE(DBusMenuLayoutItem)
Q_DECLARE_METATYPE(DBusMenuItemProperties)
Q_DECLARE_METATYPE(DBusMenuItemKeys)

// (ia{sv}av): an item, its properties, and its children each in a variant.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children) {
        argument << QDBusVariant(QVariant::fromValue(child));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        item.children << qdbus_cast<DBusMenuLayoutItem>(child.variant());
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& item) {
    argument.beginStructure();
    argument << item.id << item.keys;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& item) {
    argument.beginStructure();
    argument >> item.id >> item.keys;
    argument.endStructure();
    return argument;
}

namespace {

const QString kInterface = QStringLiteral("com.canonical.dbusmenu");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<QList<DBusMenuItemKeys>>();
        return true;
    }();
    Q_UNUSED(registered);
}

// Arrays of numbers arrive as an argument still to be read; anything plain as itself.
template <typename T>
T read(const QVariant& value) {
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        return qdbus_cast<T>(value);
    }
    return value.value<T>();
}

QVariantMap only(const QVariantMap& properties, const QStringList& names) {
    if (names.isEmpty()) {
        return properties;
    }
    QVariantMap kept;
    for (const QString& name : names) {
        if (const auto found = properties.constFind(name); found != properties.constEnd()) {
            kept.insert(name, *found);
        }
    }
    return kept;
}

QVariantMap dbusProperties() {
    return {
        {QStringLiteral("Version"), QVariant::fromValue(3u)},
        {QStringLiteral("TextDirection"),
         QGuiApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr")},
        {QStringLiteral("Status"), QStringLiteral("normal")},
        {QStringLiteral("IconThemePath"), QStringList()},
    };
}

}  // namespace

struct DBusMenuExporter::Layout : DBusMenuLayoutItem {};

DBusMenuExporter::DBusMenuExporter(QObject* parent) : QDBusVirtualObject(parent) {
    registerTypes();
    m_changes.setSingleShot(true);
    m_changes.setInterval(0);
    connect(&m_changes, &QTimer::timeout, this, &DBusMenuExporter::announceChanges);
}

DBusMenuExporter::~DBusMenuExporter() {
    if (!m_path.isEmpty()) {
        m_bus.unregisterObject(m_path);
    }
}

bool DBusMenuExporter::exportOn(QDBusConnection bus, const QString& path) {
    if (!bus.isConnected() || !bus.registerVirtualObject(path, this)) {
        return false;
    }
    m_bus = bus;
    m_path = path;
    return true;
}

void DBusMenuExporter::setMenu(QMenu* menu) {
    if (m_menu == menu) {
        return;
    }
    if (m_menu) {
        m_menu->removeEventFilter(this);
    }
    m_menu = menu;
    if (menu) {
        watch(menu);
    }
    if (m_read) {
        m_changes.start();
    }
}

void DBusMenuExporter::watch(QMenu* menu) {
    menu->installEventFilter(this);
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu()) {
            watch(submenu);
        }
    }
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ActionAdded:
            if (QMenu* submenu = static_cast<QActionEvent*>(event)->action()->menu()) {
                watch(submenu);
            }
            [[fallthrough]];
        case QEvent::ActionRemoved:
        case QEvent::ActionChanged:
            if (m_read) {
                m_changes.start();
            }
            break;
        default:
            break;
    }
    return QDBusVirtualObject::eventFilter(watched, event);
}

QString DBusMenuExporter::label(const QString& text) {
    const QString shown = text.section(u'\t', 0, 0);
    QString out;
    out.reserve(shown.size() + 2);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c == u'&') {
            if (i + 1 < shown.size() && shown.at(i + 1) == u'&') {
                out += u'&';
                ++i;
            } else if (i + 1 < shown.size()) {
                out += u'_';
            }
        } else if (c == u'_') {
            out += QStringLiteral("__");
        } else {
            out += c;
        }
    }
    return out;
}

QVariantMap DBusMenuExporter::itemProperties(const QAction* action) {
    QVariantMap properties;
    if (!action->isVisible()) {
        properties.insert(QStringLiteral("visible"), false);
    }
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        return properties;
    }
    properties.insert(QStringLiteral("label"), label(action->text()));
    properties.insert(QStringLiteral("enabled"), action->isEnabled());
    if (action->isCheckable()) {
        const bool radio = action->actionGroup() && action->actionGroup()->exclusionPolicy() !=
                                                        QActionGroup::ExclusionPolicy::None;
        properties.insert(QStringLiteral("toggle-type"),
                          radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
        properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
    }
    if (action->menu()) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    if (const QString icon = action->icon().name(); !icon.isEmpty()) {
        properties.insert(QStringLiteral("icon-name"), icon);
    }
    return properties;
}

int DBusMenuExporter::idOf(QAction* action) {
    if (const auto found = m_ids.constFind(action); found != m_ids.constEnd()) {
        if (m_actions.value(*found) == action) {
            return *found;
        }
    }
    // An action made where a deleted one was gets an id of its own.
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    return id;
}

QAction* DBusMenuExporter::actionOf(int id) const {
    return m_actions.value(id);
}

QList<QAction*> DBusMenuExporter::childrenOf(int id) const {
    if (id == 0) {
        return m_menu ? m_menu->actions() : QList<QAction*>();
    }
    QAction* action = actionOf(id);
    return action && action->menu() ? action->menu()->actions() : QList<QAction*>();
}

bool DBusMenuExporter::exists(int id) const {
    return id == 0 || actionOf(id) != nullptr;
}

QVariantMap DBusMenuExporter::propertiesOf(int id) const {
    if (id == 0) {
        return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
    }
    QAction* action = actionOf(id);
    return action ? itemProperties(action) : QVariantMap();
}

DBusMenuExporter::Layout DBusMenuExporter::layoutOf(int id, int depth, const QStringList& names) {
    Layout layout;
    layout.id = id;
    layout.properties = only(propertiesOf(id), names);
    if (depth != 0) {
        for (QAction* child : childrenOf(id)) {
            layout.children << layoutOf(idOf(child), depth < 0 ? -1 : depth - 1, names);
        }
    }
    return layout;
}

// The whole menu as the hosts now know it; later changes are told against this.
void DBusMenuExporter::remember() {
    m_toldProperties.clear();
    m_toldChildren.clear();
    QList<int> parents{0};
    while (!parents.isEmpty()) {
        const int parent = parents.takeFirst();
        m_toldProperties.insert(parent, propertiesOf(parent));
        QList<int> children;
        for (QAction* child : childrenOf(parent)) {
            const int id = idOf(child);
            children << id;
            parents << id;
        }
        m_toldChildren.insert(parent, children);
    }
    m_read = true;
}

void DBusMenuExporter::announceChanges() {
    if (m_path.isEmpty()) {
        return;
    }
    const QHash<int, QVariantMap> before = m_toldProperties;
    const QHash<int, QList<int>> childrenBefore = m_toldChildren;
    remember();
    if (m_toldChildren != childrenBefore) {
        ++m_revision;
        QDBusMessage signal =
            QDBusMessage::createSignal(m_path, kInterface, QStringLiteral("LayoutUpdated"));
        signal << m_revision << 0;
        m_bus.send(signal);
        return;
    }
    QList<DBusMenuItemProperties> updated;
    QList<DBusMenuItemKeys> removed;
    for (auto item = m_toldProperties.constBegin(); item != m_toldProperties.constEnd(); ++item) {
        const QVariantMap old = before.value(item.key());
        QVariantMap changed;
        for (auto property = item->constBegin(); property != item->constEnd(); ++property) {
            if (old.value(property.key()) != property.value()) {
                changed.insert(property.key(), property.value());
            }
        }
        QStringList gone;
        for (auto property = old.constBegin(); property != old.constEnd(); ++property) {
            if (!item->contains(property.key())) {
                gone << property.key();
            }
        }
        if (!changed.isEmpty()) {
            updated << DBusMenuItemProperties{item.key(), changed};
        }
        if (!gone.isEmpty()) {
            removed << DBusMenuItemKeys{item.key(), gone};
        }
    }
    if (updated.isEmpty() && removed.isEmpty()) {
        return;
    }
    QDBusMessage signal =
        QDBusMessage::createSignal(m_path, kInterface, QStringLiteral("ItemsPropertiesUpdated"));
    signal << QVariant::fromValue(updated) << QVariant::fromValue(removed);
    m_bus.send(signal);
}

void DBusMenuExporter::reply(const QDBusMessage& call, const QVariantList& arguments) {
    if (!call.isReplyRequired()) {
        return;
    }
    QDBusMessage answer = call.createReply();
    answer.setArguments(arguments);
    m_bus.send(answer);
}

void DBusMenuExporter::replyError(const QDBusMessage& call, const QString& message) {
    m_bus.send(call.createErrorReply(QDBusError::InvalidArgs, message));
}

// After the answer: an action may open a window or run a while.
void DBusMenuExporter::triggerLater(int id) {
    QPointer<QAction> action = actionOf(id);
    QMetaObject::invokeMethod(
        this,
        [action] {
            if (action && action->isEnabled()) {
                action->trigger();
            }
        },
        Qt::QueuedConnection);
}

// The menu's items are validated before it shows (MenuItem::installValidation); a host about
// to show it asks the same.
void DBusMenuExporter::aboutToShow(int id) {
    QMenu* menu = id == 0 ? m_menu.data() : (actionOf(id) ? actionOf(id)->menu() : nullptr);
    if (menu) {
        Q_EMIT menu->aboutToShow();
    }
}

QString DBusMenuExporter::introspect(const QString&) const {
    return QStringLiteral(
        "  <interface name=\"com.canonical.dbusmenu\">\n"
        "    <property name=\"Version\" type=\"u\" access=\"read\"/>\n"
        "    <property name=\"TextDirection\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Status\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"IconThemePath\" type=\"as\" access=\"read\"/>\n"
        "    <method name=\"GetLayout\">\n"
        "      <arg type=\"i\" name=\"parentId\" direction=\"in\"/>\n"
        "      <arg type=\"i\" name=\"recursionDepth\" direction=\"in\"/>\n"
        "      <arg type=\"as\" name=\"propertyNames\" direction=\"in\"/>\n"
        "      <arg type=\"u\" name=\"revision\" direction=\"out\"/>\n"
        "      <arg type=\"(ia{sv}av)\" name=\"layout\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"GetGroupProperties\">\n"
        "      <arg type=\"ai\" name=\"ids\" direction=\"in\"/>\n"
        "      <arg type=\"as\" name=\"propertyNames\" direction=\"in\"/>\n"
        "      <arg type=\"a(ia{sv})\" name=\"properties\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"GetProperty\">\n"
        "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
        "      <arg type=\"s\" name=\"name\" direction=\"in\"/>\n"
        "      <arg type=\"v\" name=\"value\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"Event\">\n"
        "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
        "      <arg type=\"s\" name=\"eventId\" direction=\"in\"/>\n"
        "      <arg type=\"v\" name=\"data\" direction=\"in\"/>\n"
        "      <arg type=\"u\" name=\"timestamp\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <method name=\"EventGroup\">\n"
        "      <arg type=\"a(isvu)\" name=\"events\" direction=\"in\"/>\n"
        "      <arg type=\"ai\" name=\"idErrors\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"AboutToShow\">\n"
        "      <arg type=\"i\" name=\"id\" direction=\"in\"/>\n"
        "      <arg type=\"b\" name=\"needUpdate\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"AboutToShowGroup\">\n"
        "      <arg type=\"ai\" name=\"ids\" direction=\"in\"/>\n"
        "      <arg type=\"ai\" name=\"updatesNeeded\" direction=\"out\"/>\n"
        "      <arg type=\"ai\" name=\"idErrors\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <signal name=\"ItemsPropertiesUpdated\">\n"
        "      <arg type=\"a(ia{sv})\" name=\"updatedProps\" direction=\"out\"/>\n"
        "      <arg type=\"a(ias)\" name=\"removedProps\" direction=\"out\"/>\n"
        "    </signal>\n"
        "    <signal name=\"LayoutUpdated\">\n"
        "      <arg type=\"u\" name=\"revision\" direction=\"out\"/>\n"
        "      <arg type=\"i\" name=\"parent\" direction=\"out\"/>\n"
        "    </signal>\n"
        "    <signal name=\"ItemActivationRequested\">\n"
        "      <arg type=\"i\" name=\"id\" direction=\"out\"/>\n"
        "      <arg type=\"u\" name=\"timestamp\" direction=\"out\"/>\n"
        "    </signal>\n"
        "  </interface>\n");
}

bool DBusMenuExporter::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    if (message.type() != QDBusMessage::MethodCallMessage) {
        return false;
    }
    const QString member = message.member();
    const QString signature = message.signature();
    const QVariantList arguments = message.arguments();
    if (message.interface() == kProperties) {
        const QVariantMap all = dbusProperties();
        if (member == QLatin1String("GetAll") && signature == QLatin1String("s")) {
            reply(message, {all});
            return true;
        }
        if (member == QLatin1String("Get") && signature == QLatin1String("ss")) {
            const QString name = arguments.at(1).toString();
            if (!all.contains(name)) {
                replyError(message, QStringLiteral("No property %1").arg(name));
            } else {
                reply(message, {QVariant::fromValue(QDBusVariant(all.value(name)))});
            }
            return true;
        }
        return false;
    }
    if (!message.interface().isEmpty() && message.interface() != kInterface) {
        return false;
    }
    if (member == QLatin1String("GetLayout") && signature == QLatin1String("iias")) {
        const int parent = arguments.at(0).toInt();
        if (!exists(parent)) {
            replyError(message, QStringLiteral("No item %1").arg(parent));
            return true;
        }
        // The first read is what later changes are told against.
        if (!m_read) {
            remember();
        }
        const DBusMenuLayoutItem layout =
            layoutOf(parent, arguments.at(1).toInt(), arguments.at(2).toStringList());
        reply(message, {QVariant::fromValue(m_revision), QVariant::fromValue(layout)});
        return true;
    }
    if (member == QLatin1String("GetGroupProperties") && signature == QLatin1String("aias")) {
        if (!m_read) {
            remember();
        }
        QList<int> ids = read<QList<int>>(arguments.at(0));
        if (ids.isEmpty()) {
            ids = m_toldProperties.keys();
            std::sort(ids.begin(), ids.end());
        }
        const QStringList names = arguments.at(1).toStringList();
        QList<DBusMenuItemProperties> items;
        for (int id : ids) {
            if (exists(id)) {
                items << DBusMenuItemProperties{id, only(propertiesOf(id), names)};
            }
        }
        reply(message, {QVariant::fromValue(items)});
        return true;
    }
    if (member == QLatin1String("GetProperty") && signature == QLatin1String("is")) {
        const QVariantMap properties = propertiesOf(arguments.at(0).toInt());
        const QString name = arguments.at(1).toString();
        if (!exists(arguments.at(0).toInt()) || !properties.contains(name)) {
            replyError(message, QStringLiteral("No property %1").arg(name));
        } else {
            reply(message, {QVariant::fromValue(QDBusVariant(properties.value(name)))});
        }
        return true;
    }
    if (member == QLatin1String("Event") && signature == QLatin1String("isvu")) {
        const int id = arguments.at(0).toInt();
        if (!exists(id)) {
            replyError(message, QStringLiteral("No item %1").arg(id));
            return true;
        }
        if (arguments.at(1).toString() == QLatin1String("clicked")) {
            triggerLater(id);
        }
        reply(message, {});
        return true;
    }
    if (member == QLatin1String("EventGroup") && signature == QLatin1String("a(isvu)")) {
        QList<int> unknown;
        const QDBusArgument events = arguments.at(0).value<QDBusArgument>();
        events.beginArray();
        while (!events.atEnd()) {
            int id = 0;
            QString type;
            QDBusVariant data;
            uint timestamp = 0;
            events.beginStructure();
            events >> id >> type >> data >> timestamp;
            events.endStructure();
            if (!exists(id)) {
                unknown << id;
            } else if (type == QLatin1String("clicked")) {
                triggerLater(id);
            }
        }
        events.endArray();
        reply(message, {QVariant::fromValue(unknown)});
        return true;
    }
    if (member == QLatin1String("AboutToShow") && signature == QLatin1String("i")) {
        const int id = arguments.at(0).toInt();
        if (!exists(id)) {
            replyError(message, QStringLiteral("No item %1").arg(id));
            return true;
        }
        aboutToShow(id);
        // What validation changed is announced by signal, like any other change.
        reply(message, {false});
        return true;
    }
    if (member == QLatin1String("AboutToShowGroup") && signature == QLatin1String("ai")) {
        QList<int> unknown;
        for (int id : read<QList<int>>(arguments.at(0))) {
            if (exists(id)) {
                aboutToShow(id);
            } else {
                unknown << id;
            }
        }
        reply(message, {QVariant::fromValue(QList<int>()), QVariant::fromValue(unknown)});
        return true;
    }
    return false;
}
