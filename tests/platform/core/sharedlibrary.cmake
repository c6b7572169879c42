lumenswap_add_test(tst_sharedlibrary SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sharedlibrary.cpp)
# The program starts without libcurl and GIO: they are opened when first needed.
add_test(NAME lumenswap_links_neither_curl_nor_gio
    COMMAND sh -c "! readelf -d \"$0\" | grep -E 'NEEDED.*(libcurl|libgio|libgobject)'"
            $<TARGET_FILE:lumenswap>)
