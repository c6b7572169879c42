lumenswap_add_test(tst_installlayout SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_installlayout.cpp)
