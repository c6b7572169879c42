# The installed tree by GNUInstallDirs and the freedesktop conventions (folders in
# cmake/InstallLayout.cmake): desktop entry, metainfo and icons named by the application's
# identifier, a manual page for the command line.
install(TARGETS lumenswap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The windows and the tray, opened by the program for a start (cmake/Layers.cmake).
install(TARGETS lumenswap_module LIBRARY DESTINATION ${LUMENSWAP_MODULE_INSTALL_DIR})
# Nobody starts the helper by hand, so it stays off the user's PATH.
install(TARGETS lumenswaphelper RUNTIME DESTINATION ${LUMENSWAP_HELPER_INSTALL_DIR})
install(DIRECTORY ${LUMENSWAP_BUNDLE_DIR}/ DESTINATION ${LUMENSWAP_DATA_INSTALL_DIR})

# The entry's icon is named by the identifier the build is given, as the icons are.
# Both are configured in English, then given the shipped languages (cmake/Translations.cmake).
set(LUMENSWAP_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/${LUMENSWAP_BUNDLE_ID}.desktop)
set(english ${CMAKE_BINARY_DIR}/packaging/english/${LUMENSWAP_BUNDLE_ID}.desktop)
configure_file(${CMAKE_SOURCE_DIR}/packaging/lumenswap.desktop.in ${english} @ONLY)
lumenswap_translated_file(${english} ${LUMENSWAP_DESKTOP_FILE} desktop)
install(FILES ${LUMENSWAP_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(LUMENSWAP_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${LUMENSWAP_BUNDLE_ID}.metainfo.xml)
set(english ${CMAKE_BINARY_DIR}/packaging/english/${LUMENSWAP_BUNDLE_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/lumenswap.metainfo.xml.in ${english} @ONLY)
lumenswap_translated_file(${english} ${LUMENSWAP_METAINFO_FILE} xml)
install(FILES ${LUMENSWAP_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
add_custom_target(lumenswap_packaging_texts ALL
    DEPENDS ${LUMENSWAP_DESKTOP_FILE} ${LUMENSWAP_METAINFO_FILE})

# Icons: the scalable one, the fixed sizes rendered from it at build time, and the
# monochrome tray icon that desktops recolour to suit the panel.
set(LUMENSWAP_ICON_SOURCE ${CMAKE_SOURCE_DIR}/app/images/AppIcon.svg)
set(LUMENSWAP_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(rendered_icons)
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/${LUMENSWAP_BUNDLE_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --format=png
                --output=${png} ${LUMENSWAP_ICON_SOURCE}
        DEPENDS ${LUMENSWAP_ICON_SOURCE} VERBATIM)
    list(APPEND rendered_icons ${png})
    install(FILES ${png} DESTINATION ${LUMENSWAP_ICON_DIR}/${size}x${size}/apps)
endforeach()
install(FILES ${LUMENSWAP_ICON_SOURCE} DESTINATION ${LUMENSWAP_ICON_DIR}/scalable/apps
        RENAME ${LUMENSWAP_BUNDLE_ID}.svg)
# The tray's own glyph, drawn in the text colour of the colour scheme, is the symbolic icon.
install(FILES ${CMAKE_SOURCE_DIR}/app/images/menu-icon.svg
        DESTINATION ${LUMENSWAP_ICON_DIR}/symbolic/apps RENAME ${LUMENSWAP_BUNDLE_ID}-symbolic.svg)

# The manual page, compressed as Debian ships them (no name or time stamp in the gzip
# header, so the package builds the same every time).
set(LUMENSWAP_HELPER_PROGRAM ${CMAKE_INSTALL_FULL_LIBEXECDIR}/lumenswap/lumenswaphelper)
configure_file(${CMAKE_SOURCE_DIR}/packaging/lumenswap.1.in ${CMAKE_BINARY_DIR}/packaging/lumenswap.1 @ONLY)
find_program(GZIP gzip REQUIRED)
set(manpage ${CMAKE_BINARY_DIR}/packaging/lumenswap.1.gz)
add_custom_command(OUTPUT ${manpage}
    COMMAND ${GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/packaging/lumenswap.1 > ${manpage}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/lumenswap.1)
install(FILES ${manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(lumenswap_install_files ALL DEPENDS ${rendered_icons} ${manpage})
include(cmake/Package.cmake)
