lumenswap_add_test(tst_stringutils SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_stringutils.cpp)
