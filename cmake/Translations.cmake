# The shipped languages. The application's texts: translations/lumenswap_<language>.ts, made
# into catalogues in the bundle (share/lumenswap/translations) that the program loads for the
# session's language only. The desktop entry's and the metainfo's texts: packaging/po, merged
# into both files at build time. scripts/translations checks that both sets are complete and
# up to date, and updates them (translations/README.md).
set(LUMENSWAP_LANGUAGES de fr es it pt_BR pl ja zh_CN)

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(LUMENSWAP_TS_FILES)
foreach(language IN LISTS LUMENSWAP_LANGUAGES)
    list(APPEND LUMENSWAP_TS_FILES ${CMAKE_SOURCE_DIR}/translations/lumenswap_${language}.ts)
endforeach()
set_source_files_properties(${LUMENSWAP_TS_FILES} PROPERTIES
    OUTPUT_LOCATION ${LUMENSWAP_BUNDLE_DIR}/translations)
add_custom_target(lumenswap_translations)
qt_add_lrelease(lumenswap_translations TS_FILES ${LUMENSWAP_TS_FILES}
    QM_FILES_OUTPUT_VARIABLE LUMENSWAP_QM_FILES)
# Every program and test reads the bundle; the catalogues belong to it as the images do.
add_dependencies(lumenswap_platform_core lumenswap_translations)

# The desktop entry and the metainfo: the configured English file is the template, the .po
# files of packaging/po (listed in its LINGUAS) add each language's Name[de]= or xml:lang.
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB LUMENSWAP_PACKAGING_PO CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/po/*.po)
function(lumenswap_translated_file template output kind)
    add_custom_command(OUTPUT ${output}
        COMMAND ${MSGFMT} --${kind} --template=${template} -d ${CMAKE_SOURCE_DIR}/packaging/po
                -o ${output}
        DEPENDS ${template} ${LUMENSWAP_PACKAGING_PO} ${CMAKE_SOURCE_DIR}/packaging/po/LINGUAS
        VERBATIM)
endfunction()
