# Images the program shows at start, rendered from their SVG at build time into the bundle
# as <name>.pixels (platform/PrerenderedImage.h), so the start decodes no image. The SVG
# stays the source and stays in the bundle for everything else.
add_executable(lumenswap_render_image app/imagetool/main.cpp platform/ui/PrerenderedImage.cpp
                                      platform/ui/PrerenderedImage.h)
target_include_directories(lumenswap_render_image PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(lumenswap_render_image PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(lumenswap_render_image PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                      ${CMAKE_BINARY_DIR}/tools)

# lumenswap_prerender_image(<name> <size>...): app/images/<name>.svg at those square sizes.
set(LUMENSWAP_PRERENDERED_IMAGES)
function(lumenswap_prerender_image name)
    set(source ${CMAKE_SOURCE_DIR}/app/images/${name}.svg)
    set(output ${LUMENSWAP_BUNDLE_DIR}/${name}.pixels)
    add_custom_command(OUTPUT ${output}
        COMMAND lumenswap_render_image ${source} ${output} ${ARGN}
        DEPENDS lumenswap_render_image ${source}
        COMMENT "Rendering ${name}.svg into pixels")
    set(LUMENSWAP_PRERENDERED_IMAGES ${LUMENSWAP_PRERENDERED_IMAGES} ${output} PARENT_SCOPE)
endfunction()

# The tray image at the sizes trays ask for (22-24, doubled on scaled screens); the window
# icon at the sizes window managers and task bars use.
lumenswap_prerender_image(menu-icon 16 22 24 32 44 48 64)
lumenswap_prerender_image(AppIcon 16 22 24 32 48 64 128)
add_custom_target(lumenswap_prerendered_images ALL DEPENDS ${LUMENSWAP_PRERENDERED_IMAGES})
add_dependencies(lumenswap_platform_core lumenswap_prerendered_images)
