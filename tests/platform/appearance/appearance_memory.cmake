# What a switch found and wrote, so that switching back restores it.
lumenswap_add_test(tst_appearance_memory
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_appearance_memory.cpp)
