#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The whole desktop's light/dark setting, one backend per desktop family. A backend
// registers itself from its own .cpp with an Appearance::Registrar naming the
// XDG_CURRENT_DESKTOP entries it drives, so adding a desktop is adding a file.
class Appearance {
public:
    virtual ~Appearance() = default;

    virtual QString name() const = 0;
    // nullopt when the setting cannot be read on this system.
    virtual std::optional<bool> isDark() = 0;
    // True only when the new value was written and reads back as written.
    virtual bool setDark(bool dark) = 0;
    // One setting the backend reads or writes and what it holds now, in the desktop's own
    // notation ("'prefer-dark'"), or why it cannot be read: what --diagnose shows.
    struct Reading {
        QString setting;  // "org.gnome.desktop.interface color-scheme"
        QString value;
    };
    virtual std::vector<Reading> readings() = 0;

    // Follows the desktop's own notification of a change to what isDark() reads (a GSettings
    // key, a file, a D-Bus signal): `changed` runs on the calling thread, from its event loop,
    // until the returned object is destroyed (on that thread too).
    class Watch {
    public:
        virtual ~Watch() = default;
    };
    virtual std::unique_ptr<Watch> watch(std::function<void()> changed) = 0;

    // Why the last isDark() or setDark() failed, in words a person understands ("the
    // desktop's tool is not installed"); empty when it gave no reason.
    QString failureReason() const { return m_failureReason; }

    using Factory = std::function<std::unique_ptr<Appearance>()>;
    struct Registrar {
        Registrar(const QStringList& desktopNames, Factory factory);
    };

    // A fresh backend for a colon-separated XDG_CURRENT_DESKTOP value: the first entry that
    // a backend claims wins (entries compare case-insensitively). nullptr when none does.
    static std::unique_ptr<Appearance> backendForDesktop(const QString& xdgCurrentDesktop);
    // The backend for this session's XDG_CURRENT_DESKTOP, read at every call. A desktop that
    // no backend claims (Sway, i3, LXQt, none named) gets GNOME's color-scheme key alone, the
    // setting the GTK portal serves to applications. Never nullptr.
    static std::unique_ptr<Appearance> current();

protected:
    // Records why the operation failed; returns false so a backend can `return fail(...)`.
    bool fail(const QString& reason) {
        m_failureReason = reason;
        return false;
    }

private:
    QString m_failureReason;
};
