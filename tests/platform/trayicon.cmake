lumenswap_add_test(tst_trayicon SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_trayicon.cpp)
