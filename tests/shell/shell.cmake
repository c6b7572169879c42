lumenswap_add_test(tst_releasestring SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_releasestring.cpp)
lumenswap_add_test(tst_appdelegatebase SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_appdelegatebase.cpp)
