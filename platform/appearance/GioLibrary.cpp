#include "platform/appearance/GioLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace {

struct Loaded {
    // Its own dependencies (GObject, GLib) answer the lookups too.
    SharedLibrary library{"libgio-2.0.so.0"};
    GioLibrary table;
    bool complete = false;

    Loaded() {
        complete = LUMENSWAP_RESOLVE(library, table, g_settings_schema_source_get_default) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_schema_source_lookup) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_schema_has_key) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_schema_get_key) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_schema_unref) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_schema_key_get_value_type) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_schema_key_unref) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_new_full) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_get_string) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_set_string) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_sync) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_delay) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_apply) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_backend_get_default) &&
                   LUMENSWAP_RESOLVE(library, table, g_type_name_from_instance) &&
                   LUMENSWAP_RESOLVE(library, table, g_object_unref) &&
                   LUMENSWAP_RESOLVE(library, table, g_signal_connect_data) &&
                   LUMENSWAP_RESOLVE(library, table, g_signal_handler_disconnect) &&
                   LUMENSWAP_RESOLVE(library, table, g_variant_type_equal) &&
                   LUMENSWAP_RESOLVE(library, table, g_free) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_schema_list_keys) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_get_strv) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_set_strv) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_reset) &&
                   LUMENSWAP_RESOLVE(library, table, g_strfreev) &&
                   LUMENSWAP_RESOLVE(library, table, g_settings_schema_get_path);
    }
};

Loaded& loaded() {
    static Loaded instance;
    return instance;
}

}  // namespace

const GioLibrary* GioLibrary::get() {
    return loaded().complete ? &loaded().table : nullptr;
}

QString GioLibrary::errorString() {
    return loaded().complete ? QString() : loaded().library.errorString();
}

void GSettingsSchemaUnref::operator()(GSettingsSchema* schema) const {
    GioLibrary::get()->g_settings_schema_unref(schema);
}

GSettingsSchemaRef lookupInstalledSchema(const char* schemaId) {
    const GioLibrary* gio = GioLibrary::get();
    if (!gio) {
        return nullptr;
    }
    GSettingsSchemaSource* source = gio->g_settings_schema_source_get_default();
    return GSettingsSchemaRef(source ? gio->g_settings_schema_source_lookup(source, schemaId, TRUE)
                                     : nullptr);
}
