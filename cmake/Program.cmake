# lumenswap_add_program(<name> MIRRORS <first> <second> <third>): the program in two pieces,
# from its entry points in program/ and the layers, built once for every program. So that a
# switch from the command line maps only Qt Core and Qt DBus, the executable <name> holds the
# command line and the layers under it; the module <name>-app.so, beside it in the build tree
# and in lib/lumenswap/ when installed, holds every other layer (windows, tray, framework,
# application) and is opened for a start or a diagnosis. The module links the upper layers
# only: what it uses of the lower ones it takes from the executable, which exports its
# symbols, so no class or registry is in the process twice.
#
# The release list's mirrors are the one build setting that differs between programs: they
# are defined in a source generated for the program (<name>_mirrors, an object library the
# module links), which BuildSettings.h declares.
function(lumenswap_add_program name)
    cmake_parse_arguments(ARG "" "" "MIRRORS" ${ARGN})
    list(LENGTH ARG_MIRRORS mirror_count)
    if(NOT mirror_count EQUAL 3)
        message(FATAL_ERROR "program ${name} needs three MIRRORS, not ${mirror_count}")
    endif()
    list(GET ARG_MIRRORS 0 LUMENSWAP_PROGRAM_MIRROR_1)
    list(GET ARG_MIRRORS 1 LUMENSWAP_PROGRAM_MIRROR_2)
    list(GET ARG_MIRRORS 2 LUMENSWAP_PROGRAM_MIRROR_3)
    set(mirrors_source ${CMAKE_CURRENT_BINARY_DIR}/${name}-generated/ReleaseMirrors.cpp)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/ReleaseMirrors.cpp.in ${mirrors_source} @ONLY)
    add_library(${name}_mirrors OBJECT ${mirrors_source})
    target_link_libraries(${name}_mirrors PRIVATE lumenswap_build_settings)
    set_target_properties(${name}_mirrors PROPERTIES AUTOMOC OFF)

    # The command line's layer and the ones it stands on go into the executable, the rest
    # into the module.
    set(entry_layers lumenswap_commandline)
    set(pending lumenswap_commandline)
    while(pending)
        list(POP_FRONT pending current)
        get_property(uses GLOBAL PROPERTY LUMENSWAP_LAYER_${current}_USES)
        foreach(used IN LISTS uses)
            if(NOT used IN_LIST entry_layers)
                list(APPEND entry_layers ${used})
                list(APPEND pending ${used})
            endif()
        endforeach()
    endwhile()
    get_property(layers GLOBAL PROPERTY LUMENSWAP_LAYER_TARGETS)
    set(module_layers)
    set(module_archives)
    set(module_libraries)
    foreach(layer IN LISTS layers)
        if(NOT layer IN_LIST entry_layers)
            list(APPEND module_layers ${layer})
            list(APPEND module_archives $<TARGET_FILE:${layer}>)
            get_property(links GLOBAL PROPERTY LUMENSWAP_LAYER_${layer}_LINKS)
            list(APPEND module_libraries ${links})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES module_libraries)

    add_executable(${name} ${CMAKE_SOURCE_DIR}/program/main.cpp)
    # The command line's layer brings the ones under it whole.
    target_link_libraries(${name} PRIVATE lumenswap_build_settings
        "$<LINK_LIBRARY:WHOLE_ARCHIVE,lumenswap_commandline>")
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    target_compile_definitions(${name} PRIVATE LUMENSWAP_APPLICATION_MODULE="${name}-app.so")

    add_library(${name}_module MODULE ${CMAKE_SOURCE_DIR}/program/ModuleEntry.cpp)
    set_target_properties(${name}_module PROPERTIES PREFIX "" OUTPUT_NAME ${name}-app
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    target_include_directories(${name}_module PRIVATE ${CMAKE_SOURCE_DIR}
        ${CMAKE_BINARY_DIR}/install-layout)
    target_compile_definitions(${name}_module PRIVATE QT_NO_KEYWORDS)
    # Its calls to its own functions bind when it is built, not by a lookup through every
    # library of the process when it is opened. Data is left to the usual rules, so an
    # inline function's static shared with the program stays one object.
    target_link_options(${name}_module PRIVATE -Wl,-Bsymbolic-functions)
    add_dependencies(${name}_module ${module_layers})
    target_link_libraries(${name}_module PRIVATE lumenswap_build_settings ${name}_mirrors
        -Wl,--whole-archive ${module_archives} -Wl,--no-whole-archive ${module_libraries})
    add_dependencies(${name} ${name}_module)
endfunction()
