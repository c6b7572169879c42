lumenswap_add_test(tst_prerenderedimage
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prerenderedimage.cpp LIBRARIES Qt6::Svg)
target_compile_definitions(tst_prerenderedimage PRIVATE LUMENSWAP_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
