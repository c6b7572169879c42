lumenswap_add_test(tst_loginitems SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_loginitems.cpp)
