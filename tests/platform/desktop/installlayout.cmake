lumenswap_add_test(tst_installlayout SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_installlayout.cpp)
