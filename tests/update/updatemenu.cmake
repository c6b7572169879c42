lumenswap_add_test(tst_updatemenu SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_updatemenu.cpp
    LIBRARIES lumenswap_loopback_server)
