lumenswap_add_test(tst_timestrings SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_timestrings.cpp)
