lumenswap_add_test(tst_updateschedule SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_updateschedule.cpp
    LIBRARIES lumenswap_loopback_server
    ENVIRONMENT TZ=XST-2)
