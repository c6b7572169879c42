lumenswap_add_test(tst_openpanel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_openpanel.cpp)
