#include "platform/ui/StatusNotifierItem.h"

#include "platform/ui/DBusMenuExporter.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QImage>
#include <QtEndian>

#include <atomic>

// One size of an icon: width, height, ARGB32 pixels in network byte order (iiay).
struct StatusNotifierPixmap {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
// (sa(iiay)ss): an icon name, its pixels, a title and a line of text.
struct StatusNotifierToolTip {
    QString iconName;
    QList<StatusNotifierPixmap> icon;
    QString title;
    QString text;
};
Q_DECLARE_METATYPE(StatusNotifierPixmap)
Q_DECLARE_METATYPE(StatusNotifierToolTip)

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& tip) {
    argument.beginStructure();
    argument << tip.iconName << tip.icon << tip.title << tip.text;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& tip) {
    argument.beginStructure();
    argument >> tip.iconName >> tip.icon >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<StatusNotifierPixmap>();
        qDBusRegisterMetaType<QList<StatusNotifierPixmap>>();
        qDBusRegisterMetaType<StatusNotifierToolTip>();
        return true;
    }();
    Q_UNUSED(registered);
}

QList<StatusNotifierPixmap> pixmapsOf(const QIcon& icon) {
    QList<StatusNotifierPixmap> pixmaps;
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        StatusNotifierPixmap pixmap{image.width(), image.height(), {}};
        pixmap.pixels.resize(qsizetype(image.width()) * image.height() * 4);
        auto* out = reinterpret_cast<quint32*>(pixmap.pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                *out++ = qToBigEndian(row[x]);
            }
        }
        pixmaps << pixmap;
    }
    return pixmaps;
}

}  // namespace

StatusNotifierItem::StatusNotifierItem(QObject* parent)
    : QDBusVirtualObject(parent), m_menu(std::make_unique<DBusMenuExporter>()) {
    registerTypes();
}

StatusNotifierItem::~StatusNotifierItem() {
    if (!m_service.isEmpty()) {
        m_bus.unregisterService(m_service);
        m_bus.unregisterObject(QLatin1String(itemPath));
    }
}

bool StatusNotifierItem::publish(QDBusConnection bus) {
    static std::atomic<int> instances{0};
    if (!bus.isConnected() || !bus.registerVirtualObject(QLatin1String(itemPath), this)) {
        return false;
    }
    m_menu->exportOn(bus, QLatin1String(menuPath));
    const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(++instances);
    if (!bus.registerService(service)) {
        bus.unregisterObject(QLatin1String(itemPath));
        return false;
    }
    m_bus = bus;
    m_service = service;
    // A panel that restarts brings a new watcher, which knows no items yet.
    auto* watcher = new QDBusServiceWatcher(kWatcherService, bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
            &StatusNotifierItem::registerWithWatcher);
    registerWithWatcher();
    return true;
}

// Asked without waiting: the start does not hold for the panel.
void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherService,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        if (!w->isError()) {
            Q_EMIT registeredWithWatcher();
        }
        w->deleteLater();
    });
}

void StatusNotifierItem::announce(const char* signal, const QVariantList& arguments) {
    if (m_service.isEmpty()) {
        return;
    }
    QDBusMessage message =
        QDBusMessage::createSignal(QLatin1String(itemPath), kItemInterface, QLatin1String(signal));
    message.setArguments(arguments);
    m_bus.send(message);
}

void StatusNotifierItem::setId(const QString& id) {
    m_id = id;
}

void StatusNotifierItem::setTitle(const QString& title) {
    if (title != m_title) {
        m_title = title;
        announce("NewTitle");
    }
}

void StatusNotifierItem::setToolTip(const QString& title, const QString& text) {
    if (title != m_toolTipTitle || text != m_toolTipText) {
        m_toolTipTitle = title;
        m_toolTipText = text;
        announce("NewToolTip");
    }
}

void StatusNotifierItem::setIcon(const Icon& icon) {
    const bool same = icon.name == m_icon.name && icon.themePath == m_icon.themePath &&
                      icon.pixels.cacheKey() == m_icon.pixels.cacheKey();
    m_icon = icon;
    if (!same) {
        announce("NewIcon");
    }
}

void StatusNotifierItem::setMenu(QMenu* menu) {
    m_menu->setMenu(menu);
}

QVariant StatusNotifierItem::property(const QString& name) const {
    if (name == QLatin1String("Category")) {
        return QStringLiteral("ApplicationStatus");
    }
    if (name == QLatin1String("Id")) {
        return m_id;
    }
    if (name == QLatin1String("Title")) {
        return m_title;
    }
    if (name == QLatin1String("Status")) {
        return QStringLiteral("Active");
    }
    if (name == QLatin1String("WindowId")) {
        return 0;
    }
    if (name == QLatin1String("IconName")) {
        return m_icon.name;
    }
    if (name == QLatin1String("IconThemePath")) {
        return m_icon.themePath;
    }
    if (name == QLatin1String("IconPixmap")) {
        return QVariant::fromValue(pixmapsOf(m_icon.pixels));
    }
    if (name == QLatin1String("OverlayIconName") || name == QLatin1String("AttentionIconName") ||
        name == QLatin1String("AttentionMovieName")) {
        return QString();
    }
    if (name == QLatin1String("OverlayIconPixmap") ||
        name == QLatin1String("AttentionIconPixmap")) {
        return QVariant::fromValue(QList<StatusNotifierPixmap>());
    }
    if (name == QLatin1String("ToolTip")) {
        return QVariant::fromValue(
            StatusNotifierToolTip{QString(), {}, m_toolTipTitle, m_toolTipText});
    }
    if (name == QLatin1String("ItemIsMenu")) {
        return true;
    }
    if (name == QLatin1String("Menu")) {
        return QVariant::fromValue(QDBusObjectPath(QLatin1String(menuPath)));
    }
    return {};
}

QVariantMap StatusNotifierItem::properties() const {
    QVariantMap all;
    for (const char* name :
         {"Category", "Id", "Title", "Status", "WindowId", "IconName", "IconThemePath",
          "IconPixmap", "OverlayIconName", "OverlayIconPixmap", "AttentionIconName",
          "AttentionIconPixmap", "AttentionMovieName", "ToolTip", "ItemIsMenu", "Menu"}) {
        all.insert(QLatin1String(name), property(QLatin1String(name)));
    }
    return all;
}

QString StatusNotifierItem::introspect(const QString&) const {
    return QStringLiteral(
        "  <interface name=\"org.kde.StatusNotifierItem\">\n"
        "    <property name=\"Category\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Id\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Title\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"Status\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"WindowId\" type=\"i\" access=\"read\"/>\n"
        "    <property name=\"IconName\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"IconThemePath\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"IconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
        "    <property name=\"OverlayIconName\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"OverlayIconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
        "    <property name=\"AttentionIconName\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"AttentionIconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
        "    <property name=\"AttentionMovieName\" type=\"s\" access=\"read\"/>\n"
        "    <property name=\"ToolTip\" type=\"(sa(iiay)ss)\" access=\"read\"/>\n"
        "    <property name=\"ItemIsMenu\" type=\"b\" access=\"read\"/>\n"
        "    <property name=\"Menu\" type=\"o\" access=\"read\"/>\n"
        "    <method name=\"ContextMenu\">\n"
        "      <arg name=\"x\" type=\"i\" direction=\"in\"/>\n"
        "      <arg name=\"y\" type=\"i\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <method name=\"Activate\">\n"
        "      <arg name=\"x\" type=\"i\" direction=\"in\"/>\n"
        "      <arg name=\"y\" type=\"i\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <method name=\"SecondaryActivate\">\n"
        "      <arg name=\"x\" type=\"i\" direction=\"in\"/>\n"
        "      <arg name=\"y\" type=\"i\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <method name=\"Scroll\">\n"
        "      <arg name=\"delta\" type=\"i\" direction=\"in\"/>\n"
        "      <arg name=\"orientation\" type=\"s\" direction=\"in\"/>\n"
        "    </method>\n"
        "    <signal name=\"NewTitle\"/>\n"
        "    <signal name=\"NewIcon\"/>\n"
        "    <signal name=\"NewAttentionIcon\"/>\n"
        "    <signal name=\"NewOverlayIcon\"/>\n"
        "    <signal name=\"NewToolTip\"/>\n"
        "    <signal name=\"NewStatus\">\n"
        "      <arg name=\"status\" type=\"s\"/>\n"
        "    </signal>\n"
        "  </interface>\n");
}

bool StatusNotifierItem::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    if (message.type() != QDBusMessage::MethodCallMessage) {
        return false;
    }
    const QString member = message.member();
    const QString signature = message.signature();
    const QVariantList arguments = message.arguments();
    auto reply = [&](const QVariantList& values) {
        if (message.isReplyRequired()) {
            QDBusMessage answer = message.createReply();
            answer.setArguments(values);
            m_bus.send(answer);
        }
    };
    if (message.interface() == kProperties) {
        if (member == QLatin1String("GetAll") && signature == QLatin1String("s")) {
            reply({arguments.at(0).toString() == kItemInterface ? properties() : QVariantMap()});
            return true;
        }
        if (member == QLatin1String("Get") && signature == QLatin1String("ss")) {
            const QVariant value = property(arguments.at(1).toString());
            if (arguments.at(0).toString() != kItemInterface || !value.isValid()) {
                m_bus.send(message.createErrorReply(
                    QDBusError::InvalidArgs,
                    QStringLiteral("No property %1").arg(arguments.at(1).toString())));
            } else {
                reply({QVariant::fromValue(QDBusVariant(value))});
            }
            return true;
        }
        return false;
    }
    if (!message.interface().isEmpty() && message.interface() != kItemInterface) {
        return false;
    }
    const bool point = signature == QLatin1String("ii");
    if ((member == QLatin1String("Activate") || member == QLatin1String("ContextMenu")) && point) {
        reply({});
        Q_EMIT menuRequested(QPoint(arguments.at(0).toInt(), arguments.at(1).toInt()));
        return true;
    }
    // A middle click and the wheel do nothing here.
    if ((member == QLatin1String("SecondaryActivate") && point) ||
        (member == QLatin1String("Scroll") && signature == QLatin1String("is")) ||
        (member == QLatin1String("ProvideXdgActivationToken") && signature == QLatin1String("s"))) {
        reply({});
        return true;
    }
    return false;
}
