#pragma once

#include "platform/appearance/Setting.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// GIO's own declaration; its headers stay out of here because GDBus's "signals" member clashes
// with Qt's keyword.
typedef struct _GSettings GSettings;

// One string key of an installed GSettings schema, opened safely: a missing schema or key is
// nullopt rather than the abort that g_settings_new gives.
class GSettingsKey final : public Setting {
public:
    static std::optional<GSettingsKey> open(const char* schemaId, const char* key);

    QString value() const override;
    // Queues the write; sync() flushes it to the backend.
    bool set(const QString& value);
    static void sync();

    // "org.gnome.desktop.interface color-scheme", for messages.
    QString name() const override {
        return QLatin1String(m_schemaId) + QLatin1Char(' ') + QLatin1String(m_key);
    }
    // Calls `changed(data)` from the main context that was the thread's default when the key
    // was opened, whenever the key changes, for as long as this object lives. GSettings tells
    // only of keys read since the handler was connected, so the value is read once here.
    void onChanged(void (*changed)(void* data), void* data);

    // Writes this key alone, as writeAll does.
    bool write(const QString& value);
    // Writes several keys at once, syncs and reads them back (dconf without a session bus
    // accepts a write and loses it); on failure `failed` names the first key that did not take
    // its value.
    static bool writeAll(const std::vector<std::pair<GSettingsKey*, QString>>& writes,
                         QString* failed);

    const char* kind() const override { return "GSettings"; }
    // Through writeAll; a failure names the store GSettings really uses here.
    QString writeTogether(const Writes& writes) override;
    // Why a value did not stick, for the store this process's GSettings uses (dconf, its
    // keyfile, memory).
    static QString notKept(const QString& settingName);

private:
    struct Unref {
        void operator()(GSettings* settings) const;
    };

    GSettingsKey(const char* schemaId, const char* key, GSettings* settings);

    const char* m_schemaId;
    const char* m_key;
    std::unique_ptr<GSettings, Unref> m_settings;
};
