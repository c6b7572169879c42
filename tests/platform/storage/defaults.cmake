lumenswap_add_test(tst_userdefaults SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userdefaults.cpp)
