# The reliability suite: kills during writes, full disks, hostile stored files, lock faults
# and a mute session bus, each printing its figures. Every change runs it with small counts;
# the long trials set the counts, e.g.
#   LUMENSWAP_KILL_TRIALS=5000 ctest --preset debug -L reliability
add_executable(defaults_writer ${CMAKE_CURRENT_SOURCE_DIR}/defaults_writer.cpp)
target_link_libraries(defaults_writer PRIVATE ${LUMENSWAP_CORE_LINK})

function(lumenswap_add_reliability_test name)
    lumenswap_add_test(${name} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/ReliabilitySupport.h LABELS reliability ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 3600)
endfunction()

lumenswap_add_reliability_test(tst_killtrials
    ENVIRONMENT LUMENSWAP_DEFAULTS_WRITER=$<TARGET_FILE:defaults_writer>)
lumenswap_add_reliability_test(tst_fulldisk)
lumenswap_add_reliability_test(tst_program_faults
    ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap>)
lumenswap_add_reliability_test(tst_mutebus
    ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap> LUMENSWAP_HELPER=$<TARGET_FILE:lumenswaphelper>)
lumenswap_add_reliability_test(tst_megatool ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap>)
lumenswap_add_reliability_test(tst_filesizelimit ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap>)
lumenswap_add_reliability_test(tst_fewdescriptors ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap>)
lumenswap_add_reliability_test(tst_unappliablerecord ENVIRONMENT LUMENSWAP_PROGRAM=$<TARGET_FILE:lumenswap>)
