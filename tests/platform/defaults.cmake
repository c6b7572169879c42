lumenswap_add_test(tst_userdefaults SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_userdefaults.cpp)
