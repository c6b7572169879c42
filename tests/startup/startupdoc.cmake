lumenswap_add_test(tst_startupdoc SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_startupdoc.cpp)
