#pragma once

// GIO's types and constants; its functions are reached through GioLibrary only. Included
// before any Qt header (GDBus has members named "signals").
#include <gio/gio.h>
// For g_settings_backend_get_default: which store GSettings uses, to name it in messages.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gsettingsbackend.h>

#include <QString>

#include <memory>

// The GIO and GObject functions the GSettings keys use, from libgio-2.0.so.0 opened on first
// use (with libgobject, libgmodule, libmount and the rest of its chain), so desktops that
// never read a GSettings key do not map them at start.
struct GioLibrary {
    decltype(&::g_settings_schema_source_get_default) g_settings_schema_source_get_default =
        nullptr;
    decltype(&::g_settings_schema_source_lookup) g_settings_schema_source_lookup = nullptr;
    decltype(&::g_settings_schema_has_key) g_settings_schema_has_key = nullptr;
    decltype(&::g_settings_schema_get_key) g_settings_schema_get_key = nullptr;
    decltype(&::g_settings_schema_unref) g_settings_schema_unref = nullptr;
    decltype(&::g_settings_schema_key_get_value_type) g_settings_schema_key_get_value_type =
        nullptr;
    decltype(&::g_settings_schema_key_unref) g_settings_schema_key_unref = nullptr;
    decltype(&::g_settings_new_full) g_settings_new_full = nullptr;
    decltype(&::g_settings_get_string) g_settings_get_string = nullptr;
    decltype(&::g_settings_set_string) g_settings_set_string = nullptr;
    decltype(&::g_settings_sync) g_settings_sync = nullptr;
    decltype(&::g_settings_delay) g_settings_delay = nullptr;
    decltype(&::g_settings_apply) g_settings_apply = nullptr;
    decltype(&::g_settings_backend_get_default) g_settings_backend_get_default = nullptr;
    decltype(&::g_type_name_from_instance) g_type_name_from_instance = nullptr;
    decltype(&::g_object_unref) g_object_unref = nullptr;
    decltype(&::g_signal_connect_data) g_signal_connect_data = nullptr;
    decltype(&::g_signal_handler_disconnect) g_signal_handler_disconnect = nullptr;
    decltype(&::g_variant_type_equal) g_variant_type_equal = nullptr;
    decltype(&::g_free) g_free = nullptr;
    // Lists and relocatable schemas, for the desktops' keyboard shortcuts.
    decltype(&::g_settings_schema_list_keys) g_settings_schema_list_keys = nullptr;
    decltype(&::g_settings_get_strv) g_settings_get_strv = nullptr;
    decltype(&::g_settings_set_strv) g_settings_set_strv = nullptr;
    decltype(&::g_settings_reset) g_settings_reset = nullptr;
    decltype(&::g_strfreev) g_strfreev = nullptr;
    decltype(&::g_settings_schema_get_path) g_settings_schema_get_path = nullptr;

    // Opens the library once per process, from any thread; nullptr when it cannot be had
    // (errorString() says why).
    static const GioLibrary* get();
    static QString errorString();
};

// An installed schema, released through the library.
struct GSettingsSchemaUnref {
    void operator()(GSettingsSchema* schema) const;
};
using GSettingsSchemaRef = std::unique_ptr<GSettingsSchema, GSettingsSchemaUnref>;
// The installed schema of that id, or null: also when the library cannot be had or no schema
// folder exists at all (the default source is then NULL).
GSettingsSchemaRef lookupInstalledSchema(const char* schemaId);
