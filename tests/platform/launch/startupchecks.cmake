# What is checked before the application object exists, and the session bus probe.
lumenswap_add_test(tst_startupchecks SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startupchecks.cpp)
lumenswap_add_test(tst_sessionbusprobe SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sessionbusprobe.cpp)
