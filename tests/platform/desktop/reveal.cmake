lumenswap_add_test(tst_reveal SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reveal.cpp)
