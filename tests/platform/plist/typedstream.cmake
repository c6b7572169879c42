lumenswap_add_test(tst_typedstream SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_typedstream.cpp)
