# The resource folder: interface files, images, Info.plist, login items.
# Copied at configure time; CMake re-runs when any of them changes.
file(GLOB LUMENSWAP_BUNDLE_FILES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/app/*.ui
    ${CMAKE_SOURCE_DIR}/shell/*.ui
    ${CMAKE_SOURCE_DIR}/prefs/*.ui
    ${CMAKE_SOURCE_DIR}/app/images/*.svg
    ${CMAKE_SOURCE_DIR}/app/images/*.png)
foreach(resource IN LISTS LUMENSWAP_BUNDLE_FILES)
    get_filename_component(name ${resource} NAME)
    configure_file(${resource} ${LUMENSWAP_BUNDLE_DIR}/${name} COPYONLY)
endforeach()

# Info.plist carries the identity the program reads at start-up.
string(REPLACE "\\n" "&#10;" LUMENSWAP_COPYRIGHT_XML "${LUMENSWAP_COPYRIGHT}")
configure_file(${CMAKE_SOURCE_DIR}/app/Info.plist.in ${LUMENSWAP_BUNDLE_DIR}/Info.plist @ONLY)

# The login helper's entry, named by its identifier.
configure_file(${CMAKE_SOURCE_DIR}/app/helper/LoginItem.desktop.in
               ${LUMENSWAP_BUNDLE_DIR}/LoginItems/${LUMENSWAP_HELPER_ID}.desktop @ONLY)

# The tray glyph for StatusNotifierItem hosts, once for each kind of panel: the same icon with
# the stylesheet's text colour set for a light panel (dark) and for a dark one (light). Hosts
# that recolour icons paint either to suit; those that draw icons as they are (swaybar) draw
# the one named for their panel (platform/ui/TrayIcon.h).
file(READ ${CMAKE_SOURCE_DIR}/app/images/menu-icon.svg LUMENSWAP_TRAY_GLYPH)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/images/menu-icon.svg)
foreach(panel_text IN ITEMS "light;#232629" "dark;#eff0f1")
    list(GET panel_text 0 panel)
    list(GET panel_text 1 text)
    string(REPLACE "color:#232629;" "color:${text};" glyph "${LUMENSWAP_TRAY_GLYPH}")
    file(CONFIGURE OUTPUT ${LUMENSWAP_BUNDLE_DIR}/icons/${LUMENSWAP_BUNDLE_ID}-${panel}-panel-symbolic.svg
         CONTENT "${glyph}" @ONLY)
endforeach()
