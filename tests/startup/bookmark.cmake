lumenswap_add_test(tst_bookmark SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_bookmark.cpp)
