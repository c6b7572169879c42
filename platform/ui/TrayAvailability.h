#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// Whether the desktop has somewhere to show a tray item: an X11 system tray (an owner of the
// _NET_SYSTEM_TRAY_S<screen> selection) or a StatusNotifierWatcher with a host registered. A
// watching instance follows both and says when the answer changes. The one place that asks.
class TrayAvailability : public QObject {
    Q_OBJECT
public:
    struct State {
        bool x11Display = false;   // an X server could be reached
        quint32 x11TrayOwner = 0;  // the window owning the tray selection, 0 for none
        // The colour the X11 tray asks icons to be drawn in (_NET_SYSTEM_TRAY_COLORS on its
        // owner, which Xfce's, MATE's and GNOME Flashback's trays set), when it says.
        std::optional<QColor> x11TrayForeground;
        bool watcher = false;  // org.kde.StatusNotifierWatcher is on the session bus
        bool hostRegistered = false;
    };
    enum class Tray { None, StatusNotifier, XEmbed };

    // A StatusNotifierItem (the program's own, on any platform) when a host is registered,
    // else the toolkit's XEmbed icon, on X11 only.
    static Tray trayFor(const State& state, const QString& platformName);
    // Whether the desktop has a tray of either kind, whatever this process's platform.
    static bool hasTray(const State& state);

    // Looks once, without watching.
    static State probe();

    // A bus that did not answer a probe is not asked: each call would wait for it.
    enum class SessionBus { Ask, DoNotAsk };
    explicit TrayAvailability(SessionBus bus = SessionBus::Ask);
    ~TrayAvailability() override;

    // Follows the tray on a local event loop until the desktop has one (true) or the
    // deadline passes (false). False at once when neither the X11 tray nor the bus is
    // watched, since nothing could then tell of a tray.
    bool waitForTray(QDeadlineTimer deadline);

    State state() const { return m_state; }
    Tray tray() const;
    // The X11 selection the tray owner holds ("_NET_SYSTEM_TRAY_S0"), empty without X11.
    QString x11SelectionName() const;

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void refreshWatcher();

private:
    void watchX11();
    void watchSessionBus();
    void refreshX11();
    void update(const State& state);

    struct X11Watch;
    std::unique_ptr<X11Watch> m_x11;
    bool m_watchesBus = false;
    State m_state;
};
