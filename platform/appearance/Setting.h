#pragma once

#include <QString>

#include <utility>
#include <vector>

// One setting of the desktop that a switch reads and writes (a GSettings key, an xfconf
// property), so that one routine plans, writes, reads back and records every backend's switch
// (SettingsSwitch).
class Setting {
public:
    virtual ~Setting() = default;

    // "org.gnome.desktop.interface color-scheme": how the switch memory and messages name it.
    virtual QString name() const = 0;
    virtual QString value() const = 0;
    // Whether setting it to `value` writes anything; a setting that does not exist yet is
    // written even with the value it stands for.
    virtual bool differsFrom(const QString& value) const { return value != this->value(); }

    using Writes = std::vector<std::pair<Setting*, QString>>;
    // Settings that are written together: same kind, and the same writeTogether.
    virtual const char* kind() const = 0;
    // Writes settings of this kind (this one among them) as one change where the kind allows,
    // and reads them back. Empty when every value stuck, else why not, naming the setting.
    virtual QString writeTogether(const Writes& writes) = 0;
};
