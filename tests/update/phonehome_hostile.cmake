lumenswap_add_test(tst_phonehome_hostile SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_phonehome_hostile.cpp
    LIBRARIES lumenswap_loopback_server)
