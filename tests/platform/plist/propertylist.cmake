lumenswap_add_test(tst_propertylist
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_propertylist.cpp
    LIBRARIES PkgConfig::PLIST)
