lumenswap_add_test(tst_datetag SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_datetag.cpp
    ENVIRONMENT TZ=Europe/Berlin)
