lumenswap_add_test(tst_supportutility SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_supportutility.cpp
    LIBRARIES lumenswap_loopback_server)
