lumenswap_add_test(tst_windowframe SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_windowframe.cpp)
lumenswap_add_test(tst_prefwindow SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_prefwindow.cpp)
