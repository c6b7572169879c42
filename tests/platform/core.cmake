# Value readings, operation queues, alerts and the status item with its menu validation.
lumenswap_add_test(tst_valuereading SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_valuereading.cpp)
lumenswap_add_test(tst_operationqueue SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_operationqueue.cpp)
lumenswap_add_test(tst_alert SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_alert.cpp)
lumenswap_add_test(tst_statusitem SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_statusitem.cpp)
