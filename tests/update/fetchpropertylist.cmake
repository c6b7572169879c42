lumenswap_add_test(tst_fetchpropertylist SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_fetchpropertylist.cpp
    LIBRARIES lumenswap_loopback_server PkgConfig::PLIST)
