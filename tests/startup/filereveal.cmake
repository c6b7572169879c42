lumenswap_add_test(tst_filereveal SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_filereveal.cpp)
