# Checked against the toolkit's own loader, which only the tests link.
find_package(Qt6 REQUIRED COMPONENTS UiTools)
lumenswap_add_test(tst_interfacereader
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_interfacereader.cpp LIBRARIES Qt6::UiTools)
target_compile_definitions(tst_interfacereader PRIVATE LUMENSWAP_BUNDLE_DIR="${LUMENSWAP_BUNDLE_DIR}")
