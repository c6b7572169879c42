# Value readings and operation queues.
lumenswap_add_test(tst_valuereading SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_valuereading.cpp)
lumenswap_add_test(tst_operationqueue SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_operationqueue.cpp)
