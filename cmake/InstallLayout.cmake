# Where the installed pieces go, by GNUInstallDirs: the program in bin/, the login helper in
# libexec/lumenswap/, the application module (windows and tray, opened by the program) in
# lib/lumenswap/, the resources in share/lumenswap/. The program and the helper find
# each other and the resources through these folders' relative paths, so a tree installed
# under any prefix works where it lands.
set(LUMENSWAP_HELPER_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lumenswap)
set(LUMENSWAP_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/lumenswap)
set(LUMENSWAP_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/lumenswap)

function(lumenswap_relative_dir out from to)
    foreach(dir from to)
        if(IS_ABSOLUTE "${${dir}}")
            set(${dir}_full "${${dir}}")
        else()
            set(${dir}_full "${CMAKE_INSTALL_PREFIX}/${${dir}}")
        endif()
    endforeach()
    file(RELATIVE_PATH relative "${from_full}" "${to_full}")
    if(relative STREQUAL "")
        set(relative ".")
    endif()
    set(${out} "${relative}" PARENT_SCOPE)
endfunction()

lumenswap_relative_dir(LUMENSWAP_HELPER_FROM_PROGRAM ${CMAKE_INSTALL_BINDIR} ${LUMENSWAP_HELPER_INSTALL_DIR})
lumenswap_relative_dir(LUMENSWAP_PROGRAM_FROM_HELPER ${LUMENSWAP_HELPER_INSTALL_DIR} ${CMAKE_INSTALL_BINDIR})
lumenswap_relative_dir(LUMENSWAP_DATA_FROM_PROGRAM ${CMAKE_INSTALL_BINDIR} ${LUMENSWAP_DATA_INSTALL_DIR})
lumenswap_relative_dir(LUMENSWAP_DATA_FROM_HELPER ${LUMENSWAP_HELPER_INSTALL_DIR} ${LUMENSWAP_DATA_INSTALL_DIR})
lumenswap_relative_dir(LUMENSWAP_MODULE_FROM_PROGRAM ${CMAKE_INSTALL_BINDIR} ${LUMENSWAP_MODULE_INSTALL_DIR})

# The platform layer reads these relative paths from a header of their own: the layout of
# the install, not one of the application's build settings.
configure_file(${CMAKE_SOURCE_DIR}/cmake/InstallDirs.h.in
               ${CMAKE_BINARY_DIR}/install-layout/InstallDirs.h @ONLY)
