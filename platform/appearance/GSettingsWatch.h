#pragma once

#include "platform/appearance/Appearance.h"
#include "platform/appearance/GSettingsKey.h"

#include <functional>
#include <vector>

// A watch on GSettings keys: GSettings tells of a change, made by this process or any other, on
// the main context of the thread that made the watch.
class GSettingsWatch final : public Appearance::Watch {
public:
    struct Key {
        const char* schemaId;
        const char* key;
    };
    // Keys that are not installed are left out.
    GSettingsWatch(const std::vector<Key>& keys, std::function<void()> changed);

private:
    static void notify(void* watch);

    std::function<void()> m_changed;
    std::vector<GSettingsKey> m_keys;
};
