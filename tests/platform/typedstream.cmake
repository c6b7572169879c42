lumenswap_add_test(tst_typedstream SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_typedstream.cpp)
