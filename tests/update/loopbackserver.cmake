# The loopback HTTP(S) server the update tests and the end-to-end run talk to, and the
# catchers of opened URLs and alerts.
find_package(Qt6 REQUIRED COMPONENTS Network)
add_library(lumenswap_loopback_server STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/LoopbackServer.cpp ${CMAKE_CURRENT_SOURCE_DIR}/LoopbackServer.h
    ${CMAKE_CURRENT_SOURCE_DIR}/UpdateTestSupport.h)
target_include_directories(lumenswap_loopback_server PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(lumenswap_loopback_server PUBLIC Qt6::Core Qt6::Gui Qt6::Network)
target_include_directories(lumenswap_loopback_server PRIVATE ${CMAKE_SOURCE_DIR})
