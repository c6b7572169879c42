# The single-instance claim under lock faults.
lumenswap_add_test(tst_singleinstance SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_singleinstance.cpp)
# The session bus probe: a bus that never answers is found out before it is used.
lumenswap_add_test(tst_sessionbusprobe SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sessionbusprobe.cpp)
