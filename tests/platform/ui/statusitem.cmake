# Alerts and the status item with its menu validation.
lumenswap_add_test(tst_alert SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_alert.cpp)
lumenswap_add_test(tst_statusitem SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_statusitem.cpp)
