# The system's code as layers, lowest first. Each layer is one static library of the sources
# of its folders, built once, that links only the layers it uses (and, through them, theirs);
# scripts/check-layers reads the same declarations, fails on any #include outside this graph,
# and checks the libraries' symbols against it.
#
# lumenswap_layer(<name> [FOLDERS <folder>...] [USES <layer>...] [LIBRARIES <targets>...]
#                 [QT <modules>...])
#
# FOLDERS: the folders the library is built from (default: the folder <name>). Of a layer of
# several folders the first is the base the others stand on; they never include each other.
# LIBRARIES: what the layer's own code links; lumenswap_build_settings for the application's
# build settings (BuildSettings.h), which only the layers naming it may read.
# QT: the Qt modules the layer's own code uses (default: Core Gui Widgets DBus). The layers
# under the command line name Core and DBus only, so the command line never maps the
# toolkit's windowing half.
function(lumenswap_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LIBRARIES;QT" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS ${name})
    endif()
    if(NOT ARG_QT)
        set(ARG_QT Core Gui Widgets DBus)
    endif()
    list(TRANSFORM ARG_QT PREPEND Qt6::)
    string(REPLACE "/" "_" target lumenswap_${name})

    set(sources)
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB found CONFIGURE_DEPENDS
            ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
        list(APPEND sources ${found})
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/install-layout)
    target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
    target_link_libraries(${target} PUBLIC ${ARG_QT} PRIVATE ${ARG_LIBRARIES})

    # Layers take each other whole: classes created by name register themselves from their
    # own translation unit, which nothing else refers to.
    set(used_targets)
    foreach(used IN LISTS ARG_USES)
        string(REPLACE "/" "_" used_target lumenswap_${used})
        get_property(known GLOBAL PROPERTY LUMENSWAP_LAYER_TARGETS)
        if(NOT used_target IN_LIST known)
            message(FATAL_ERROR "layer ${name} uses ${used}, which is not declared below it")
        endif()
        list(APPEND used_targets ${used_target})
    endforeach()
    if(used_targets)
        target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${used_targets}>")
    endif()

    set_property(GLOBAL APPEND PROPERTY LUMENSWAP_LAYER_TARGETS ${target})
    # What a program's module links besides the layers themselves (cmake/Program.cmake).
    set_property(GLOBAL PROPERTY LUMENSWAP_LAYER_${target}_LINKS ${ARG_QT} ${ARG_LIBRARIES})
    set_property(GLOBAL PROPERTY LUMENSWAP_LAYER_${target}_USES ${used_targets})
endfunction()

# platform/: our substitute for the desktop framework, knowing nothing of the system above.
lumenswap_layer(platform/plist QT Core)
lumenswap_layer(platform/core USES platform/plist LIBRARIES ${CMAKE_DL_LIBS} QT Core)
lumenswap_layer(platform/clock USES platform/core QT Core DBus)
lumenswap_layer(platform/appearance USES platform/core LIBRARIES lumenswap_on_demand_libraries
                QT Core DBus)
lumenswap_layer(platform/script USES platform/appearance QT Core)
# The global shortcut for the toggle, through each desktop's own mechanism.
lumenswap_layer(platform/shortcut USES platform/appearance LIBRARIES lumenswap_on_demand_libraries
                QT Core DBus)
lumenswap_layer(platform/instance USES platform/core QT Core DBus)
lumenswap_layer(platform/storage USES platform/core)
lumenswap_layer(platform/desktop USES platform/core LIBRARIES lumenswap_on_demand_libraries)
lumenswap_layer(platform/ui USES platform/storage LIBRARIES PkgConfig::XCB)
lumenswap_layer(platform/documents USES platform/ui)
lumenswap_layer(platform/launch USES platform/ui platform/desktop platform/instance)
# The system's location service, asked only when the user has turned it on.
lumenswap_layer(platform/location USES platform/core QT Core DBus Positioning)

# The one appearance switch, on the script interpreter: the menu, D-Bus and the command line
# run it.
lumenswap_layer(switch USES platform/script QT Core)

# The user's own scripts run after a switch that changed the appearance, whoever asked for it:
# the command line and the application call it.
lumenswap_layer(hooks USES platform/core QT Core)

# The appearance schedule: its pure core (sun times, the zone table, the settings and the
# plan) and the schedule that follows it on the wall clock.
lumenswap_layer(schedule USES platform/clock QT Core DBus)

# The command line: switches and reports through the switch (a switch by hand is held against
# the schedule) and hands a start to the application module (cmake/Program.cmake).
lumenswap_layer(commandline USES switch hooks platform/instance schedule platform/shortcut QT Core)

# The framework, on bindings: one library, as MVAppDelegateBase is one class. shell holds the
# base; its update, preferences and startup members are defined in those folders, beside the
# subsystems they call, which include shell and never each other.
lumenswap_layer(bindings USES platform/storage)
lumenswap_layer(framework FOLDERS shell update prefs startup
                USES bindings platform/launch platform/desktop platform/documents
                LIBRARIES lumenswap_build_settings)

# The application, on the framework, the switch, the schedule and the location service.
lumenswap_layer(app USES framework switch hooks schedule platform/location platform/shortcut
                LIBRARIES lumenswap_build_settings)

# The whole system for the tests, benchmarks and fuzzers: every layer whole, with the build
# settings. A program's mirrors come with the program (lumenswap_add_program).
get_property(layer_targets GLOBAL PROPERTY LUMENSWAP_LAYER_TARGETS)
add_library(lumenswap_core INTERFACE)
target_link_libraries(lumenswap_core INTERFACE lumenswap_build_settings
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer_targets}>")
