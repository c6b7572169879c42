lumenswap_add_test(tst_phonehome SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_phonehome.cpp
    LIBRARIES lumenswap_loopback_server PkgConfig::PLIST)
