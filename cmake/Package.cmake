# The Debian package, by CPack's DEB generator: `cpack` in a build tree configured with
# CMAKE_INSTALL_PREFIX=/usr (scripts/package does all of it). Named and versioned from the
# build settings; dpkg-shlibdeps finds the libraries the programs link, and the Qt plugins
# they load at run time are added by name.
set(LUMENSWAP_PACKAGE_VERSION ${PROJECT_VERSION}-${LUMENSWAP_BUILD_NUMBER})
set(LUMENSWAP_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lumenswap)

# Debian's copyright file and changelog. The notice's first line names the holder, the
# rest are the terms.
string(REPLACE "\\n" ";" copyright_lines "${LUMENSWAP_COPYRIGHT}")
list(POP_FRONT copyright_lines LUMENSWAP_COPYRIGHT_HOLDER)
string(REGEX REPLACE "^Copyright (©|\\(C\\)) *" "" LUMENSWAP_COPYRIGHT_HOLDER "${LUMENSWAP_COPYRIGHT_HOLDER}")
if(copyright_lines)
    list(JOIN copyright_lines "\n " LUMENSWAP_COPYRIGHT_TERMS)
else()
    set(LUMENSWAP_COPYRIGHT_TERMS "${LUMENSWAP_COPYRIGHT_HOLDER}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/copyright.in
               ${CMAKE_BINARY_DIR}/packaging/debian/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/debian/changelog @ONLY)
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/debian/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog_gz}
    COMMAND ${GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/packaging/debian/changelog > ${changelog_gz}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/debian/changelog)
add_custom_target(lumenswap_package_files ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_BINARY_DIR}/packaging/debian/copyright ${changelog_gz}
        DESTINATION ${LUMENSWAP_DOC_DIR})
# Two hooks to copy into the hooks folders (lumenswap(1), HOOKS), kept executable so a copy is.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/examples/hooks/10-kitty-colors
                 ${CMAKE_SOURCE_DIR}/packaging/examples/hooks/20-wallpaper
        DESTINATION ${LUMENSWAP_DOC_DIR}/examples/hooks)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenswap)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${LUMENSWAP_DEVELOPER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tray utility that switches the desktop between dark and light")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumenswap puts a small icon in the desktop's tray. Its menu switches the whole\n"
    "desktop between dark and light appearance in one click, and every application\n"
    "that follows the desktop's colour scheme changes with it. It drives GNOME and\n"
    "the desktops built on it, KDE Plasma, Xfce, Cinnamon and MATE, can start at\n"
    "login, and switches from the command line too.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LUMENSWAP_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMENSWAP_DEVELOPER_NAME} <${LUMENSWAP_SUPPORT_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LUMENSWAP_HOME_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the SVG icon engine and image
# plugin (the tray and window icons), the TIFF plugin (the image transformer writes TIFF),
# and the GNOME schemas the appearance backends read.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-image-formats-plugins, gsettings-desktop-schemas")
# What only some desktops need: the portal that serves the colour scheme to applications,
# GSettings' dconf store, and Qt's Wayland platform (X11's ships with Qt's GUI library).
# Qt Positioning's GeoClue plugin, loaded at run time, for the schedule's automatic location.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-desktop-portal, xdg-desktop-portal-gtk, dconf-service, qt6-wayland, libqt6positioning6-plugins")
# The tools of the KDE Plasma and Xfce backends come with those desktops; GeoClue, the
# location service, is asked only when the user turns the automatic location on (a system
# service and a location agent, so not pulled in by default).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "plasma-workspace, xfconf, geoclue-2.0")

include(CPack)
