# Values fixed when the program is built. Packagers set real ones with -D.
set(LUMENSWAP_BUNDLE_ID "com.mavrel.example.macos.lumenswap.1" CACHE STRING "Application identifier")
set(LUMENSWAP_HELPER_ID "com.mavrel.example.macos.lumenswaphelper.1" CACHE STRING "Login helper identifier")
set(LUMENSWAP_MIRROR_1 "https://www.mavrel.example/mac/lumenswap.plist" CACHE STRING "First mirror of the release list")
set(LUMENSWAP_MIRROR_2 "https://mirror1.mavrel.example/mac/lumenswap.plist" CACHE STRING "Second mirror of the release list")
set(LUMENSWAP_MIRROR_3 "https://mirror2.mavrel.example/mac/lumenswap.plist" CACHE STRING "Third mirror of the release list")
set(LUMENSWAP_SUPPORT_MAIL "support@mavrel.example" CACHE STRING "Support mail address")
set(LUMENSWAP_HOME_URL "https://www.mavrel.example/" CACHE STRING "Maker's home page")
set(LUMENSWAP_PRODUCT_URL "https://www.mavrel.example/osx/lumenswap" CACHE STRING "Product page")
set(LUMENSWAP_SUPPORT_URL "https://www.mavrel.example/support/" CACHE STRING "Support page")
set(LUMENSWAP_TWITTER_URL "https://social.mavrel.example/@mavrel" CACHE STRING "Social page")
set(LUMENSWAP_APPSTORE_URL "https://store.mavrel.example/lumenswap" CACHE STRING "Store page")
set(LUMENSWAP_COPYRIGHT "Copyright © 2026 Mavrel.\\nAll rights reserved." CACHE STRING "Copyright notice; \\n separates its two lines")
set(LUMENSWAP_BUILD_NUMBER "1" CACHE STRING "Build number (CFBundleVersion)")
set(LUMENSWAP_DEVELOPER_NAME "Mavrel" CACHE STRING "Maker's name, as software centres and the package show it")
set(LUMENSWAP_DEVELOPER_ID "example.mavrel" CACHE STRING "Maker's reverse-DNS identifier in the AppStream metainfo")
set(LUMENSWAP_SCREENSHOT_BASE_URL "https://www.mavrel.example/lumenswap/screenshots" CACHE STRING "Where the screenshots of docs/screenshots are published")

# The identifier as a D-Bus name for the application's interface: characters outside
# [A-Za-z0-9_.] become '_', and an element that starts with a digit gets a leading '_'.
string(REGEX REPLACE "[^A-Za-z0-9_.]" "_" LUMENSWAP_DBUS_NAME "${LUMENSWAP_BUNDLE_ID}")
string(REGEX REPLACE "(^|\\.)([0-9])" "\\1_\\2" LUMENSWAP_DBUS_NAME "${LUMENSWAP_DBUS_NAME}")

# BuildSettings.h, generated once: the identifiers, the D-Bus name and the addresses every
# program shares, for the targets that link lumenswap_build_settings. The mirrors are left to
# each program (cmake/Program.cmake).
string(REPLACE "\"" "\\\"" LUMENSWAP_COPYRIGHT_C "${LUMENSWAP_COPYRIGHT}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(lumenswap_build_settings INTERFACE)
target_include_directories(lumenswap_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
