#include "platform/appearance/GioLibrary.h"

#include "platform/appearance/GSettingsKey.h"

#include <QDebug>

#include <cstring>
#include <mutex>

namespace {

// Only reached once open() has found the library: every key holds a GSettings from it.
const GioLibrary& gio() {
    return *GioLibrary::get();
}

}  // namespace

void GSettingsKey::Unref::operator()(GSettings* settings) const {
    gio().g_object_unref(settings);
}

GSettingsKey::GSettingsKey(const char* schemaId, const char* key, GSettings* settings)
    : m_schemaId(schemaId), m_key(key), m_settings(settings) {}

std::optional<GSettingsKey> GSettingsKey::open(const char* schemaId, const char* key) {
    if (!GioLibrary::get()) {
        static std::once_flag once;
        std::call_once(once, [] { qWarning("%s", qPrintable(GioLibrary::errorString())); });
        return std::nullopt;
    }
    const GSettingsSchemaRef schema = lookupInstalledSchema(schemaId);
    if (!schema || !gio().g_settings_schema_has_key(schema.get(), key)) {
        return std::nullopt;
    }
    const std::unique_ptr<GSettingsSchemaKey, decltype(gio().g_settings_schema_key_unref)>
        schemaKey(gio().g_settings_schema_get_key(schema.get(), key),
                  gio().g_settings_schema_key_unref);
    if (!gio().g_variant_type_equal(gio().g_settings_schema_key_get_value_type(schemaKey.get()),
                                    G_VARIANT_TYPE_STRING)) {
        return std::nullopt;
    }
    return GSettingsKey(schemaId, key, gio().g_settings_new_full(schema.get(), nullptr, nullptr));
}

QString GSettingsKey::value() const {
    gchar* value = gio().g_settings_get_string(m_settings.get(), m_key);
    const QString result = QString::fromUtf8(value);
    gio().g_free(value);
    return result;
}

namespace {

struct ChangeHandler {
    void (*changed)(void*);
    void* data;
};

void changedTrampoline(GSettings*, gchar*, gpointer handler) {
    const auto* call = static_cast<const ChangeHandler*>(handler);
    call->changed(call->data);
}

void freeHandler(gpointer handler, GClosure*) {
    delete static_cast<ChangeHandler*>(handler);
}

}  // namespace

void GSettingsKey::onChanged(void (*changed)(void* data), void* data) {
    const QByteArray signal = QByteArray("changed::") + m_key;
    gio().g_signal_connect_data(m_settings.get(), signal.constData(), G_CALLBACK(changedTrampoline),
                                new ChangeHandler{changed, data}, freeHandler, GConnectFlags(0));
    value();
}

bool GSettingsKey::set(const QString& value) {
    return gio().g_settings_set_string(m_settings.get(), m_key, value.toUtf8().constData());
}

void GSettingsKey::sync() {
    if (GioLibrary::get()) {
        gio().g_settings_sync();
    }
}

QString GSettingsKey::writeTogether(const Writes& writes) {
    std::vector<std::pair<GSettingsKey*, QString>> keys;
    for (const auto& [setting, value] : writes) {
        keys.emplace_back(static_cast<GSettingsKey*>(setting), value);
    }
    QString failed;
    return writeAll(keys, &failed) ? QString() : notKept(failed);
}

QString GSettingsKey::notKept(const QString& settingName) {
    QByteArray store;
    if (GioLibrary::get()) {
        if (GSettingsBackend* backend = gio().g_settings_backend_get_default()) {
            store = gio().g_type_name_from_instance(reinterpret_cast<GTypeInstance*>(backend));
            gio().g_object_unref(backend);
        }
    }
    const QString prefix =
        QStringLiteral("The desktop did not keep the new %1 setting ").arg(settingName);
    if (store.startsWith("DConf")) {
        // dconf without a session bus accepts a write and loses it.
        return prefix + QStringLiteral("(is the session's settings service, dconf, running?).");
    }
    if (store.contains("Keyfile")) {
        return prefix + QStringLiteral(
                            "(GSettings keeps it in a file here, %1/glib-2.0/settings/keyfile, "
                            "which could not be written).")
                            .arg(qEnvironmentVariable("XDG_CONFIG_HOME"));
    }
    if (store.contains("Memory")) {
        return prefix + QStringLiteral("(GSettings keeps settings in memory only here).");
    }
    return prefix +
           QStringLiteral("(GSettings' store here, %1, refused it).")
               .arg(store.isEmpty() ? QStringLiteral("unknown") : QString::fromLatin1(store));
}

bool GSettingsKey::write(const QString& value) {
    QString failed;
    return writeAll({{this, value}}, &failed);
}

bool GSettingsKey::writeAll(const std::vector<std::pair<GSettingsKey*, QString>>& writes,
                            QString* failed) {
    // The keys of one schema change as one: the backend gets a single change set (one file
    // write, one dconf transaction), so nobody watching sees the theme without its scheme.
    // A fresh object holds the change set, since delay mode cannot be left again; one that
    // is dropped unapplied (a key refused) writes nothing at all.
    std::vector<std::unique_ptr<GSettings, Unref>> changeSets;
    GSettings* changeSet = nullptr;
    const char* changeSetSchema = nullptr;
    for (const auto& [key, value] : writes) {
        if (!changeSetSchema || std::strcmp(changeSetSchema, key->m_schemaId) != 0) {
            const GSettingsSchemaRef schema = lookupInstalledSchema(key->m_schemaId);
            if (!schema) {
                *failed = key->name();
                return false;
            }
            changeSets.emplace_back(gio().g_settings_new_full(schema.get(), nullptr, nullptr));
            changeSet = changeSets.back().get();
            changeSetSchema = key->m_schemaId;
            gio().g_settings_delay(changeSet);
        }
        if (!gio().g_settings_set_string(changeSet, key->m_key, value.toUtf8().constData())) {
            *failed = key->name();
            return false;
        }
    }
    for (const auto& settings : changeSets) {
        gio().g_settings_apply(settings.get());
    }
    sync();
    // Read back through the keys themselves, which are not in delay mode: once the change sets
    // are synced, they read what the backend really holds.
    for (const auto& [key, value] : writes) {
        if (key->value() != value) {
            *failed = key->name();
            return false;
        }
    }
    return true;
}
