lumenswap_add_test(tst_transformers SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transformers.cpp)
