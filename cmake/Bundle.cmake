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
