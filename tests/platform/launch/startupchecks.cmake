# What is checked before the application object exists.
lumenswap_add_test(tst_startupchecks SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startupchecks.cpp)
