lumenswap_add_test(tst_trayicon SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_trayicon.cpp)
