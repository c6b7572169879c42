#include "platform/ui/TrayAvailability.h"

#include "platform/ui/DisplayProbe.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <utility>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int kBusTimeoutMs = 2000;
// The start has found the display answering by now; the login helper and a diagnosis have not.
constexpr std::chrono::milliseconds kDisplayTimeout{3000};

bool hostRegistered(QDBusConnection& bus) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, kBusTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

// Asked of the bus with the same bound as the watcher (the interface's own question waits
// the library's 25 s on a bus that does not answer).
bool watcherRegistered(QDBusConnection& bus) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << kWatcherService;
    const QDBusMessage reply = bus.call(ask, QDBus::Block, kBusTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

void readWatcher(TrayAvailability::State& state) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    state.watcher = bus.isConnected() && watcherRegistered(bus);
    state.hostRegistered = state.watcher && hostRegistered(bus);
}

}  // namespace

// Our own X connection, so the tray is watched the same way whatever Qt's platform is.
struct TrayAvailability::X11Watch {
    xcb_connection_t* connection = nullptr;
    xcb_atom_t selection = XCB_ATOM_NONE;
    xcb_atom_t colours = XCB_ATOM_NONE;
    int screenNumber = 0;
    xcb_window_t root = XCB_WINDOW_NONE;
    uint8_t xfixesEvent = 0;
    std::unique_ptr<QSocketNotifier> notifier;

    bool open() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            return false;
        }
        const DisplayProbe::X11Connection made = DisplayProbe::connectX11({}, kDisplayTimeout);
        if (!made.connection) {
            return false;
        }
        connection = made.connection;
        screenNumber = made.screen;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i) {
            xcb_screen_next(&screens);
        }
        if (!screens.rem) {
            return false;
        }
        root = screens.data->root;
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber);
        static constexpr char kColours[] = "_NET_SYSTEM_TRAY_COLORS";
        const xcb_intern_atom_cookie_t selectionCookie =
            xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData());
        const xcb_intern_atom_cookie_t coloursCookie =
            xcb_intern_atom(connection, 0, uint16_t(sizeof kColours - 1), kColours);
        for (auto [cookie, atom] :
             {std::pair{selectionCookie, &selection}, std::pair{coloursCookie, &colours}}) {
            if (xcb_intern_atom_reply_t* reply =
                    xcb_intern_atom_reply(connection, cookie, nullptr)) {
                *atom = reply->atom;
                std::free(reply);
            }
        }
        return selection != XCB_ATOM_NONE;
    }

    // Twelve cardinals: red, green and blue of the normal, error, warning and success colours,
    // 16 bits each. Only the normal colour is read.
    std::optional<QColor> foreground(quint32 owner) const {
        if (!owner || colours == XCB_ATOM_NONE) {
            return std::nullopt;
        }
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, owner, colours, XCB_ATOM_CARDINAL, 0, 12),
            nullptr);
        std::optional<QColor> colour;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 12) {
            const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            colour = QColor::fromRgba64(quint16(value[0]), quint16(value[1]), quint16(value[2]));
        }
        std::free(reply);
        return colour;
    }

    // The tray may change its colours with the theme: it says so on its owner window.
    void watchOwner(quint32 owner) {
        if (owner) {
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, owner, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(connection);
        }
    }

    quint32 owner() const {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        const quint32 window = reply ? reply->owner : 0;
        std::free(reply);
        return window;
    }

    // Selection-owner changes arrive as XFixes events on our connection.
    bool watch() {
        const xcb_query_extension_reply_t* extension =
            xcb_get_extension_data(connection, &xcb_xfixes_id);
        if (!extension || !extension->present) {
            return false;
        }
        std::free(xcb_xfixes_query_version_reply(
            connection, xcb_xfixes_query_version(connection, 1, 0), nullptr));
        xfixesEvent = extension->first_event + XCB_XFIXES_SELECTION_NOTIFY;
        xcb_xfixes_select_selection_input(
            connection, root, selection,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(connection);
        return true;
    }

    ~X11Watch() {
        notifier.reset();
        if (connection) {
            xcb_disconnect(connection);
        }
    }
};

TrayAvailability::Tray TrayAvailability::trayFor(const State& state, const QString& platformName) {
    if (state.watcher && state.hostRegistered) {
        return Tray::StatusNotifier;
    }
    if (platformName == QLatin1String("xcb") && state.x11TrayOwner != 0) {
        return Tray::XEmbed;
    }
    return Tray::None;
}

bool TrayAvailability::hasTray(const State& state) {
    return (state.watcher && state.hostRegistered) || state.x11TrayOwner != 0;
}

TrayAvailability::State TrayAvailability::probe() {
    State state;
    X11Watch x11;
    if (x11.open()) {
        state.x11Display = true;
        state.x11TrayOwner = x11.owner();
        state.x11TrayForeground = x11.foreground(state.x11TrayOwner);
    }
    readWatcher(state);
    return state;
}

TrayAvailability::TrayAvailability(SessionBus bus) {
    watchX11();
    if (bus == SessionBus::Ask) {
        watchSessionBus();
    }
}

void TrayAvailability::watchX11() {
    m_x11 = std::make_unique<X11Watch>();
    if (!m_x11->open() || !m_x11->watch()) {
        m_state.x11Display = m_x11->connection != nullptr;
        m_x11.reset();
        return;
    }
    m_state.x11Display = true;
    m_x11->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_x11->connection),
                                                        QSocketNotifier::Read);
    connect(m_x11->notifier.get(), &QSocketNotifier::activated, this,
            &TrayAvailability::refreshX11);
    m_state.x11TrayOwner = m_x11->owner();
    m_state.x11TrayForeground = m_x11->foreground(m_state.x11TrayOwner);
    m_x11->watchOwner(m_state.x11TrayOwner);
}

// The watcher coming and going, and its hosts registering and leaving.
void TrayAvailability::watchSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_watchesBus = bus.isConnected();
    if (m_watchesBus) {
        auto* watcher = new QDBusServiceWatcher(kWatcherService, bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                &TrayAvailability::refreshWatcher);
        for (const char* signal :
             {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
            bus.connect(kWatcherService, kWatcherPath, kWatcherService, QLatin1String(signal), this,
                        SLOT(refreshWatcher()));
        }
    }
    readWatcher(m_state);
}

TrayAvailability::~TrayAvailability() = default;

TrayAvailability::Tray TrayAvailability::tray() const {
    return trayFor(m_state, QGuiApplication::platformName());
}

bool TrayAvailability::waitForTray(QDeadlineTimer deadline) {
    if (hasTray(m_state) || (!m_x11 && !m_watchesBus)) {
        return hasTray(m_state);
    }
    QEventLoop loop;
    QTimer expiry;
    expiry.setSingleShot(true);
    connect(&expiry, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &TrayAvailability::changed, &loop, [this, &loop] {
        if (hasTray(m_state)) {
            loop.quit();
        }
    });
    if (!deadline.isForever()) {
        expiry.start(int(qMax<qint64>(deadline.remainingTime(), 0)));
    }
    loop.exec();
    return hasTray(m_state);
}

QString TrayAvailability::x11SelectionName() const {
    return m_state.x11Display
               ? QStringLiteral("_NET_SYSTEM_TRAY_S%1").arg(m_x11 ? m_x11->screenNumber : 0)
               : QString();
}

void TrayAvailability::refreshWatcher() {
    State next = m_state;
    readWatcher(next);
    update(next);
}

void TrayAvailability::refreshX11() {
    bool ownerChanged = false;
    bool coloursChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_x11->connection)) {
        const uint8_t type = event->response_type & 0x7f;
        ownerChanged = ownerChanged || type == m_x11->xfixesEvent;
        coloursChanged =
            coloursChanged ||
            (type == XCB_PROPERTY_NOTIFY &&
             reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == m_x11->colours);
        std::free(event);
    }
    if (xcb_connection_has_error(m_x11->connection)) {
        m_x11->notifier->setEnabled(false);
        State next = m_state;
        next.x11TrayOwner = 0;
        next.x11TrayForeground.reset();
        update(next);
        return;
    }
    if (ownerChanged || coloursChanged) {
        State next = m_state;
        next.x11TrayOwner = m_x11->owner();
        next.x11TrayForeground = m_x11->foreground(next.x11TrayOwner);
        if (next.x11TrayOwner != m_state.x11TrayOwner) {
            m_x11->watchOwner(next.x11TrayOwner);
        }
        update(next);
    }
}

void TrayAvailability::update(const State& state) {
    const bool differs = state.x11TrayOwner != m_state.x11TrayOwner ||
                         state.x11TrayForeground != m_state.x11TrayForeground ||
                         state.watcher != m_state.watcher ||
                         state.hostRegistered != m_state.hostRegistered;
    m_state = state;
    if (differs) {
        Q_EMIT changed();
    }
}
