#include "platform/appearance/GioLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace {

struct Loaded {
    // Its own dependencies (GObject, GLib) answer the lookups too.
    SharedLibrary library{"libgio-2.0.so.0"};
    GioLibrary table;
    bool complete = false;

    Loaded() {
        GioLibrary& t = table;
        complete =
            library.resolve(t.g_settings_schema_source_get_default,
                            "g_settings_schema_source_get_default") &&
            library.resolve(t.g_settings_schema_source_lookup, "g_settings_schema_source_lookup") &&
            library.resolve(t.g_settings_schema_has_key, "g_settings_schema_has_key") &&
            library.resolve(t.g_settings_schema_get_key, "g_settings_schema_get_key") &&
            library.resolve(t.g_settings_schema_unref, "g_settings_schema_unref") &&
            library.resolve(t.g_settings_schema_key_get_value_type,
                            "g_settings_schema_key_get_value_type") &&
            library.resolve(t.g_settings_schema_key_unref, "g_settings_schema_key_unref") &&
            library.resolve(t.g_settings_new_full, "g_settings_new_full") &&
            library.resolve(t.g_settings_get_string, "g_settings_get_string") &&
            library.resolve(t.g_settings_set_string, "g_settings_set_string") &&
            library.resolve(t.g_settings_sync, "g_settings_sync") &&
            library.resolve(t.g_settings_delay, "g_settings_delay") &&
            library.resolve(t.g_settings_apply, "g_settings_apply") &&
            library.resolve(t.g_object_unref, "g_object_unref") &&
            library.resolve(t.g_variant_type_equal, "g_variant_type_equal") &&
            library.resolve(t.g_free, "g_free");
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
