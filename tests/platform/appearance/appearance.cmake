# The appearance backends: GNOME on the real schema, and each schema situation.
set(appearance_dir ${CMAKE_CURRENT_LIST_DIR})
set(empty_schemas ${CMAKE_CURRENT_BINARY_DIR}/empty-schemas)
file(MAKE_DIRECTORY ${empty_schemas})

lumenswap_add_test(tst_appearance_gnome
    SOURCES ${appearance_dir}/tst_appearance_gnome.cpp ${appearance_dir}/tst_appearance_keyfile.h
    ENVIRONMENT XDG_CURRENT_DESKTOP=GNOME)

# GLib caches its schema sources per process, so each schema situation is its own program.
lumenswap_add_test(tst_appearance_no_schema
    SOURCES ${appearance_dir}/tst_appearance_no_schema.cpp
    ENVIRONMENT XDG_CURRENT_DESKTOP=GNOME GSETTINGS_SCHEMA_DIR=${empty_schemas}
                XDG_DATA_DIRS=${empty_schemas})

# A desktop without a backend falls back to GNOME's color-scheme key; here it is not installed.
lumenswap_add_test(tst_appearance_unknown_desktop
    SOURCES ${appearance_dir}/tst_appearance_unknown_desktop.cpp
    ENVIRONMENT XDG_CURRENT_DESKTOP=Unknown GSETTINGS_SCHEMA_DIR=${empty_schemas}
                XDG_DATA_DIRS=${empty_schemas})

find_program(GLIB_COMPILE_SCHEMAS glib-compile-schemas REQUIRED)
set(legacy_schemas ${CMAKE_CURRENT_BINARY_DIR}/legacy-schemas)
set(legacy_schema_xml
    ${appearance_dir}/tst_appearance_legacy_schema/org.gnome.desktop.interface.gschema.xml)
add_custom_command(OUTPUT ${legacy_schemas}/gschemas.compiled
    COMMAND ${CMAKE_COMMAND} -E make_directory ${legacy_schemas}
    COMMAND ${GLIB_COMPILE_SCHEMAS} --strict --targetdir=${legacy_schemas}
            ${appearance_dir}/tst_appearance_legacy_schema
    DEPENDS ${legacy_schema_xml}
    VERBATIM)
add_custom_target(tst_appearance_legacy_schemas DEPENDS ${legacy_schemas}/gschemas.compiled)
lumenswap_add_test(tst_appearance_legacy_schema
    SOURCES ${appearance_dir}/tst_appearance_legacy_schema.cpp
            ${appearance_dir}/tst_appearance_keyfile.h
    ENVIRONMENT XDG_CURRENT_DESKTOP=GNOME GSETTINGS_SCHEMA_DIR=${legacy_schemas}
                XDG_DATA_DIRS=${empty_schemas})
add_dependencies(tst_appearance_legacy_schema tst_appearance_legacy_schemas)

# Starts its own dbus-daemon with a portal Settings object on it.
lumenswap_add_test(tst_appearance_portal SOURCES ${appearance_dir}/tst_appearance_portal.cpp)

# Several keys of one schema written as one change.
lumenswap_add_test(tst_gsettingskey SOURCES ${appearance_dir}/tst_gsettingskey.cpp
    LIBRARIES PkgConfig::GIO)
