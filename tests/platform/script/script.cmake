# The script interpreter and System Events, on the GNOME backend.
lumenswap_add_test(tst_applescript
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_applescript.cpp
            ${CMAKE_CURRENT_LIST_DIR}/../appearance/tst_appearance_keyfile.h
    ENVIRONMENT XDG_CURRENT_DESKTOP=GNOME)
