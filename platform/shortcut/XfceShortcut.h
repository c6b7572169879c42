#pragma once

#include "platform/shortcut/GlobalShortcut.h"

#include <QVariantMap>

#include <optional>

// Xfce's keyboard shortcuts, the xfconf channel xfce4-keyboard-shortcuts, through xfconfd's
// D-Bus interface: a command is the property /commands/custom/<accelerator>, whose value is
// what it runs. The custom set is in use only once it is marked "override"; until then
// Xfce's own defaults are, and they are copied into it first, as Xfce's settings do.
class XfceShortcut final : public GlobalShortcut {
public:
    QString mechanism() const override;
    State read() override;
    Result set(const Accelerator& keys) override;
    Result remove() override;

private:
    // The properties under `base` ("/commands/custom"), nullopt with `error` when xfconfd
    // cannot be asked.
    std::optional<QVariantMap> properties(const QString& base, QString* error) const;
    bool setProperty(const QString& property, const QVariant& value, QString* error) const;
    bool resetProperty(const QString& property, QString* error) const;
    // The bindings in use under `section` ("commands", "xfwm4"): the custom set once marked,
    // else the defaults.
    std::optional<QVariantMap> inUse(const QString& section, QString* error) const;
};
