#pragma once

#include "platform/shortcut/GlobalShortcut.h"

// The window managers that read their keys from the user's own config file only (Sway, i3,
// Hyprland, river): this program writes none of it, and gives the exact line to add.
class ConfigLineShortcut final : public GlobalShortcut {
public:
    enum class Kind { Sway, I3, Hyprland, River };
    explicit ConfigLineShortcut(Kind kind) : m_kind(kind) {}

    QString mechanism() const override;
    State read() override;
    Result set(const Accelerator& keys) override;
    Result remove() override;
    QString configLine(const Accelerator& keys) const override;
    QString configFile() const override;

private:
    QString desktop() const;
    Kind m_kind;
};
