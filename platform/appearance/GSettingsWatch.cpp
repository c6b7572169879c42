#include "platform/appearance/GSettingsWatch.h"

#include <utility>

GSettingsWatch::GSettingsWatch(const std::vector<Key>& keys, std::function<void()> changed)
    : m_changed(std::move(changed)) {
    m_keys.reserve(keys.size());
    for (const Key& key : keys) {
        if (std::optional<GSettingsKey> opened = GSettingsKey::open(key.schemaId, key.key)) {
            m_keys.push_back(std::move(*opened));
            m_keys.back().onChanged(&GSettingsWatch::notify, this);
        }
    }
}

void GSettingsWatch::notify(void* watch) {
    static_cast<GSettingsWatch*>(watch)->m_changed();
}
