# The Cinnamon and MATE backends on cut-down copies of their desktops' schemas, which Debian's
# minimal system does not install.
find_program(GLIB_COMPILE_SCHEMAS glib-compile-schemas REQUIRED)
set(desktops_dir ${CMAKE_CURRENT_LIST_DIR})
set(desktop_schemas ${CMAKE_CURRENT_BINARY_DIR}/desktop-schemas)
set(desktop_no_schemas ${CMAKE_CURRENT_BINARY_DIR}/desktop-no-schemas)
file(MAKE_DIRECTORY ${desktop_no_schemas})
file(GLOB desktop_schema_xml CONFIGURE_DEPENDS ${desktops_dir}/fixtures-schemas/*.gschema.xml)
add_custom_command(OUTPUT ${desktop_schemas}/gschemas.compiled
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_schemas}
    COMMAND ${GLIB_COMPILE_SCHEMAS} --strict --targetdir=${desktop_schemas}
            ${desktops_dir}/fixtures-schemas
    DEPENDS ${desktop_schema_xml}
    VERBATIM)
add_custom_target(tst_appearance_desktop_schemas DEPENDS ${desktop_schemas}/gschemas.compiled)

# One program per desktop: GLib caches its schema source per process.
# name, XDG_CURRENT_DESKTOP, schema id, keyfile group, what the toggle makes of the schema's
# default ("" when the default theme is not one the backend can pair).
function(lumenswap_add_desktop_appearance_test name desktop schema group default_toggled)
    lumenswap_add_test(${name}
        SOURCES ${desktops_dir}/tst_appearance_desktops.cpp
                ${desktops_dir}/tst_appearance_keyfile.h
        ENVIRONMENT XDG_CURRENT_DESKTOP=${desktop} GSETTINGS_SCHEMA_DIR=${desktop_schemas}
                    XDG_DATA_DIRS=${desktop_no_schemas})
    target_compile_definitions(${name} PRIVATE
        LUMENSWAP_SCHEMA_ID="${schema}" LUMENSWAP_KEYFILE_GROUP="${group}"
        LUMENSWAP_DEFAULT_TOGGLED="${default_toggled}")
    add_dependencies(${name} tst_appearance_desktop_schemas)
endfunction()
lumenswap_add_desktop_appearance_test(tst_appearance_cinnamon X-Cinnamon
    org.cinnamon.desktop.interface     "[org/cinnamon/desktop/interface]" "Adwaita-dark")
lumenswap_add_desktop_appearance_test(tst_appearance_mate MATE
    org.mate.interface "[org/mate/desktop/interface]" "")

# Neither desktop's schema installed: the toggle is an error and writes nothing.
foreach(desktop IN ITEMS X-Cinnamon MATE)
    string(TOLOWER ${desktop} suffix)
    string(REPLACE "x-" "" suffix ${suffix})
    lumenswap_add_test(tst_appearance_no_schema_${suffix}
        SOURCES ${desktops_dir}/tst_appearance_no_schema.cpp
        ENVIRONMENT XDG_CURRENT_DESKTOP=${desktop} GSETTINGS_SCHEMA_DIR=${desktop_no_schemas}
                    XDG_DATA_DIRS=${desktop_no_schemas})
endforeach()
