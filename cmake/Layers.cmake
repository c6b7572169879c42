# The system's folders as layers, lowest first. Each folder is one static library that
# links only the layers it uses (and, through them, theirs); scripts/check-layers reads the
# same declarations and fails on any #include outside this graph.
#
# lumenswap_layer(<folder> [USES <folder>...] [LIBRARIES <targets>...] [QT <modules>...]
#                 [PER_CORE])
#
# QT: the Qt modules the folder's own code uses (default: Core Gui Widgets DBus).
# The layers under the command line name Core and DBus only, so the program's command line
# never maps the toolkit's windowing half.
# PER_CORE: the layer reads the generated BuildSettings.h, or stands on one that does, so
# each core (lumenswap_add_core) builds its own copy; the others are built once.

function(lumenswap_layer folder)
    cmake_parse_arguments(ARG "PER_CORE" "" "USES;LIBRARIES;QT" ${ARGN})
    if(NOT ARG_QT)
        set(ARG_QT Core Gui Widgets DBus)
    endif()
    string(REPLACE "/" "_" name ${folder})
    set(uses)
    foreach(used IN LISTS ARG_USES)
        string(REPLACE "/" "_" used ${used})
        get_property(known GLOBAL PROPERTY LUMENSWAP_LAYER_${used}_FOLDER SET)
        if(NOT known)
            message(FATAL_ERROR "layer ${folder} uses ${used}, which is not declared below it")
        endif()
        list(APPEND uses ${used})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY LUMENSWAP_LAYERS ${name})
    set_property(GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_FOLDER ${folder})
    set_property(GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_USES ${uses})
    set_property(GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_LIBRARIES ${ARG_LIBRARIES})
    list(TRANSFORM ARG_QT PREPEND Qt6::)
    set_property(GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_QT ${ARG_QT})
    set_property(GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_PER_CORE ${ARG_PER_CORE})
    if(NOT ARG_PER_CORE)
        _lumenswap_layer_target(lumenswap_${name} ${name} "")
    endif()
endfunction()

# The library target of a layer as a core sees it.
function(_lumenswap_layer_name out name core)
    get_property(per_core GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_PER_CORE)
    if(per_core)
        set(${out} ${core}_${name} PARENT_SCOPE)
    else()
        set(${out} lumenswap_${name} PARENT_SCOPE)
    endif()
endfunction()

function(_lumenswap_layer_target target name core)
    get_property(folder GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_FOLDER)
    get_property(uses GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_USES)
    get_property(libraries GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_LIBRARIES)
    get_property(qt GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_QT)
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/(commandline/main|app/ModuleEntry)\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/install-layout)
    target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
    target_link_libraries(${target} PUBLIC ${qt} PRIVATE ${libraries})
    # Layers take each other whole: classes created by name register themselves from
    # their own translation unit, which nothing else refers to.
    set(used_targets)
    foreach(used IN LISTS uses)
        _lumenswap_layer_name(used_target ${used} "${core}")
        list(APPEND used_targets ${used_target})
    endforeach()
    if(used_targets)
        target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${used_targets}>")
    endif()
    if(core)
        target_link_libraries(${target} PRIVATE ${core}_build_settings)
    endif()
    set_property(GLOBAL APPEND PROPERTY LUMENSWAP_LAYER_TARGETS ${target})
endfunction()

# lumenswap_add_core(<target> <folder>): the system's code as <target>, an interface
# library that takes every layer whole, with the build settings as they stand when called,
# generated into <folder>. The layers marked PER_CORE are built again for this core; the
# end-to-end tests make a second core with their own mirrors.
function(lumenswap_add_core target folder)
    string(REPLACE "\"" "\\\"" LUMENSWAP_COPYRIGHT_C "${LUMENSWAP_COPYRIGHT}")
    configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${folder}/BuildSettings.h @ONLY)
    add_library(${target}_build_settings INTERFACE)
    target_include_directories(${target}_build_settings INTERFACE ${folder})

    get_property(layers GLOBAL PROPERTY LUMENSWAP_LAYERS)
    set(layer_targets)
    foreach(name IN LISTS layers)
        _lumenswap_layer_name(layer_target ${name} ${target})
        get_property(per_core GLOBAL PROPERTY LUMENSWAP_LAYER_${name}_PER_CORE)
        if(per_core)
            _lumenswap_layer_target(${layer_target} ${name} ${target})
        endif()
        list(APPEND layer_targets ${layer_target})
    endforeach()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${target}_build_settings
        "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer_targets}>")
endfunction()

# The layers a layer stands on, itself included.
function(_lumenswap_layer_closure out name)
    set(closure ${name})
    set(pending ${name})
    while(pending)
        list(POP_FRONT pending current)
        get_property(uses GLOBAL PROPERTY LUMENSWAP_LAYER_${current}_USES)
        foreach(used IN LISTS uses)
            if(NOT used IN_LIST closure)
                list(APPEND closure ${used})
                list(APPEND pending ${used})
            endif()
        endforeach()
    endwhile()
    set(${out} ${closure} PARENT_SCOPE)
endfunction()

# lumenswap_add_program(<name> <core>): the program of <core> in two pieces, so that a
# switch from the command line maps only Qt Core and Qt DBus. The executable <name> holds
# the command line and the layers under it; the module <name>-app.so, beside it in the
# build tree and in lib/lumenswap/ when installed, holds every other layer (windows, tray,
# framework, application) and is opened for a start or a diagnosis. The module links the
# upper layers only: what it uses of the lower ones it takes from the executable, which
# exports its symbols, so no class or registry is in the process twice.
function(lumenswap_add_program name core)
    _lumenswap_layer_closure(entry_layers commandline)
    get_property(layers GLOBAL PROPERTY LUMENSWAP_LAYERS)
    set(module_archives)
    set(module_layers)
    set(module_libraries)
    foreach(layer IN LISTS layers)
        _lumenswap_layer_name(layer_target ${layer} ${core})
        if(NOT layer IN_LIST entry_layers)
            list(APPEND module_layers ${layer_target})
            list(APPEND module_archives $<TARGET_FILE:${layer_target}>)
            get_property(qt GLOBAL PROPERTY LUMENSWAP_LAYER_${layer}_QT)
            get_property(libraries GLOBAL PROPERTY LUMENSWAP_LAYER_${layer}_LIBRARIES)
            list(APPEND module_libraries ${qt} ${libraries})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES module_libraries)

    add_executable(${name} ${CMAKE_SOURCE_DIR}/commandline/main.cpp)
    # The command line's layer brings the ones under it whole.
    _lumenswap_layer_name(entry_target commandline ${core})
    target_link_libraries(${name} PRIVATE ${core}_build_settings
        "$<LINK_LIBRARY:WHOLE_ARCHIVE,${entry_target}>")
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    target_compile_definitions(${name} PRIVATE LUMENSWAP_APPLICATION_MODULE="${name}-app.so")

    add_library(${name}_app MODULE ${CMAKE_SOURCE_DIR}/app/ModuleEntry.cpp)
    set_target_properties(${name}_app PROPERTIES PREFIX "" OUTPUT_NAME ${name}-app
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    target_include_directories(${name}_app PRIVATE ${CMAKE_SOURCE_DIR}
        ${CMAKE_BINARY_DIR}/install-layout)
    target_compile_definitions(${name}_app PRIVATE QT_NO_KEYWORDS)
    # Its calls to its own functions bind when it is built, not by a lookup through every
    # library of the process when it is opened. Data is left to the usual rules, so an
    # inline function's static shared with the program stays one object.
    target_link_options(${name}_app PRIVATE -Wl,-Bsymbolic-functions)
    add_dependencies(${name}_app ${module_layers})
    target_link_libraries(${name}_app PRIVATE ${core}_build_settings
        -Wl,--whole-archive ${module_archives} -Wl,--no-whole-archive ${module_libraries})
    add_dependencies(${name} ${name}_app)
endfunction()

# platform/: our substitute for the desktop framework, knowing nothing of the system above.
lumenswap_layer(platform/plist QT Core)
lumenswap_layer(platform/core USES platform/plist LIBRARIES ${CMAKE_DL_LIBS} QT Core)
lumenswap_layer(platform/appearance USES platform/core LIBRARIES lumenswap_on_demand_libraries
                QT Core DBus)
lumenswap_layer(platform/script USES platform/appearance QT Core)
lumenswap_layer(platform/instance USES platform/core QT Core DBus)
lumenswap_layer(platform/storage USES platform/core)
lumenswap_layer(platform/desktop USES platform/core LIBRARIES lumenswap_on_demand_libraries)
lumenswap_layer(platform/ui USES platform/storage LIBRARIES PkgConfig::XCB)
lumenswap_layer(platform/documents USES platform/ui)
lumenswap_layer(platform/launch USES platform/ui platform/desktop platform/instance)

# The one appearance switch, on the script interpreter: the menu, D-Bus and the command line
# run it.
lumenswap_layer(switch USES platform/script QT Core)

# The command line: switches and reports through the switch and hands a start to the
# application module (lumenswap_add_program).
lumenswap_layer(commandline USES switch platform/instance QT Core)

# The framework: bindings at its foot, shell the base the three subsystems stand on; update,
# prefs and startup never use each other. MVAppDelegateBase's update, preferences and
# startup members are defined in those folders (its header stays in shell/), so shell's
# objects refer to them: programs take every layer whole and get the class complete.
lumenswap_layer(bindings USES platform/storage)
lumenswap_layer(shell USES bindings platform/launch platform/desktop PER_CORE)
lumenswap_layer(update USES shell PER_CORE)
lumenswap_layer(prefs USES shell PER_CORE)
lumenswap_layer(startup USES shell platform/documents PER_CORE)

# The application, on the whole framework and the switch.
lumenswap_layer(app USES update prefs startup switch commandline PER_CORE)
