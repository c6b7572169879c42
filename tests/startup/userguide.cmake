# A test application with a guide: its program sits in a tree of its own whose resource
# folder holds Guide.pdf, so the main bundle it finds is not the real one.
set(userguide_app ${CMAKE_BINARY_DIR}/testapps/userguide)
lumenswap_add_test(tst_userguide SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_userguide.cpp)
set_target_properties(tst_userguide PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${userguide_app}/bin)
configure_file(${CMAKE_SOURCE_DIR}/tests/fixtures/startup/Guide.pdf
               ${userguide_app}/share/lumenswap/Guide.pdf COPYONLY)
