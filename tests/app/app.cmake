lumenswap_add_test(tst_appdelegate SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_appdelegate.cpp
    ENVIRONMENT XDG_CURRENT_DESKTOP=GNOME)
# The desktop is read by each toggle; GSettings' schema source is fixed per process, so
# the cases without a drivable desktop run in processes of their own.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/no-schemas)
lumenswap_add_test(tst_switchmode_unknown_desktop
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_switchmode_undrivable.cpp
    ENVIRONMENT XDG_CURRENT_DESKTOP=Unknown
                GSETTINGS_SCHEMA_DIR=${CMAKE_CURRENT_BINARY_DIR}/no-schemas
                XDG_DATA_DIRS=${CMAKE_CURRENT_BINARY_DIR}/no-schemas)
lumenswap_add_test(tst_switchmode_no_schema
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_switchmode_undrivable.cpp
    ENVIRONMENT XDG_CURRENT_DESKTOP=GNOME
                GSETTINGS_SCHEMA_DIR=${CMAKE_CURRENT_BINARY_DIR}/no-schemas
                XDG_DATA_DIRS=${CMAKE_CURRENT_BINARY_DIR}/no-schemas)
lumenswap_add_test(tst_launch_process SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_launch_process.cpp
    ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap>)
lumenswap_add_test(tst_launchatlogin SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_launchatlogin.cpp)
lumenswap_add_test(tst_presentation SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_presentation.cpp)
lumenswap_add_test(tst_loginhelper SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_loginhelper.cpp
    ENVIRONMENT LUMENSWAP_HELPER=$<TARGET_FILE:lumenswaphelper>)
lumenswap_add_test(tst_switchmode_responsive
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_switchmode_responsive.cpp
    ENVIRONMENT XDG_CURRENT_DESKTOP=KDE)
lumenswap_add_test(tst_commandline SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_commandline.cpp
    ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap>)
# The program's StatusNotifierItem end to end: it starts Xvfb and a session bus of its own.
lumenswap_add_test(tst_statusnotifier SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_statusnotifier.cpp
    ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap> LABELS e2e)
lumenswap_add_test(tst_appearanceservice
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_appearanceservice.cpp)
