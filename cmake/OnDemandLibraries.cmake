# libcurl and GIO are opened on first use (platform/CurlLibrary, platform/GioLibrary), so
# the core takes only their headers, for types and constants, and links neither. GLib
# itself is linked: the toolkit maps it at every start anyway.
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
add_library(lumenswap_on_demand_libraries INTERFACE)
target_include_directories(lumenswap_on_demand_libraries INTERFACE
    $<TARGET_PROPERTY:PkgConfig::GIO,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(lumenswap_on_demand_libraries INTERFACE PkgConfig::GLIB ${CMAKE_DL_LIBS})
