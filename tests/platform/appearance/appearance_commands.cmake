# The desktops driven through their own command-line tools, against stand-in scripts.
set(commands_dir ${CMAKE_CURRENT_LIST_DIR})
lumenswap_add_test(tst_appearance_xfce
    SOURCES ${commands_dir}/tst_appearance_xfce.cpp ${commands_dir}/tst_appearance_keyfile.h
            ${commands_dir}/tst_appearance_stand_in.h
    ENVIRONMENT XDG_CURRENT_DESKTOP=XFCE)
lumenswap_add_test(tst_appearance_kde
    SOURCES ${commands_dir}/tst_appearance_kde.cpp ${commands_dir}/tst_appearance_stand_in.h
    ENVIRONMENT XDG_CURRENT_DESKTOP=KDE)
