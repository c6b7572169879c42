lumenswap_add_test(tst_base64 SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_base64.cpp)
