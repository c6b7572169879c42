lumenswap_add_test(tst_documentcontroller SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_documentcontroller.cpp)
lumenswap_add_test(tst_openpanel SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_openpanel.cpp)
