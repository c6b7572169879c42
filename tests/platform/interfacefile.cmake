lumenswap_add_test(tst_interfacefile SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_interfacefile.cpp)
