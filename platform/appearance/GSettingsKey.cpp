#include <gio/gio.h>

#include "platform/appearance/GSettingsKey.h"

namespace {

struct SchemaUnref {
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};

}  // namespace

void GSettingsKey::Unref::operator()(GSettings* settings) const {
    g_object_unref(settings);
}

GSettingsKey::GSettingsKey(const char* schemaId, const char* key, GSettings* settings)
    : m_schemaId(schemaId), m_key(key), m_settings(settings) {}

std::optional<GSettingsKey> GSettingsKey::open(const char* schemaId, const char* key) {
    // NULL when no schema folder exists at all.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) {
        return std::nullopt;
    }
    const std::unique_ptr<GSettingsSchema, SchemaUnref> schema(
        g_settings_schema_source_lookup(source, schemaId, TRUE));
    if (!schema || !g_settings_schema_has_key(schema.get(), key)) {
        return std::nullopt;
    }
    const std::unique_ptr<GSettingsSchemaKey, decltype(&g_settings_schema_key_unref)> schemaKey(
        g_settings_schema_get_key(schema.get(), key), &g_settings_schema_key_unref);
    if (!g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey.get()),
                              G_VARIANT_TYPE_STRING)) {
        return std::nullopt;
    }
    return GSettingsKey(schemaId, key, g_settings_new_full(schema.get(), nullptr, nullptr));
}

QString GSettingsKey::value() const {
    gchar* value = g_settings_get_string(m_settings.get(), m_key);
    const QString result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

bool GSettingsKey::set(const QString& value) {
    return g_settings_set_string(m_settings.get(), m_key, value.toUtf8().constData());
}

void GSettingsKey::sync() {
    g_settings_sync();
}

bool GSettingsKey::write(const QString& value) {
    const bool accepted = set(value);
    sync();
    if (!accepted) {
        return false;
    }
    const std::optional<GSettingsKey> check = reopened();
    return check && check->value() == value;
}

bool GSettingsKey::writeAll(const std::vector<std::pair<GSettingsKey*, QString>>& writes,
                            QString* failed) {
    for (const auto& [key, value] : writes) {
        if (!key->set(value)) {
            sync();
            *failed = key->name();
            return false;
        }
    }
    sync();
    for (const auto& [key, value] : writes) {
        const std::optional<GSettingsKey> check = key->reopened();
        if (!check || check->value() != value) {
            *failed = key->name();
            return false;
        }
    }
    return true;
}
