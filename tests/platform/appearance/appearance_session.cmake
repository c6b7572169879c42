# The GSettings desktops on their real parts: dconf-service, the installed schemas (GNOME's,
# Cinnamon's and MATE's, from scripts/bootstrap.sh) and xdg-desktop-portal with its GTK back end,
# each program on a private bus of its own. "sway" stands for the desktops without a backend.
foreach(desktop IN ITEMS GNOME X-Cinnamon MATE sway)
    string(TOLOWER ${desktop} suffix)
    string(REPLACE "x-" "" suffix ${suffix})
    lumenswap_add_test(tst_appearance_session_${suffix}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_appearance_session.cpp)
    target_compile_definitions(tst_appearance_session_${suffix} PRIVATE
        LUMENSWAP_SESSION_DESKTOP="${desktop}")
endforeach()
# Xfce: xfconfd beside dconf-service and the GTK portal.
lumenswap_add_test(tst_appearance_session_xfce
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_appearance_session_xfce.cpp)
# KDE Plasma: Plasma's own tool and the portal's KDE back end, both offscreen.
lumenswap_add_test(tst_appearance_session_kde
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_appearance_session_kde.cpp ENVIRONMENT XDG_CURRENT_DESKTOP=KDE)
