# Stored files under hostile conditions: what stands at the path, full disks, leftovers.
lumenswap_add_test(tst_safefile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_safefile.cpp)
