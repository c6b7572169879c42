lumenswap_add_test(tst_interfacefile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_interfacefile.cpp)
