lumenswap_add_test(tst_loginitems SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loginitems.cpp)
