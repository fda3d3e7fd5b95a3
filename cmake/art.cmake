# Extracts the shapes in use from the icon set.
find_program(NODE node REQUIRED)
file(GLOB_RECURSE markup_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.xml)
file(MAKE_DIRECTORY ${GENERATED_DIR})

set(extract_shapes ${CMAKE_SOURCE_DIR}/tools/scripts/extract-shapes.js)
add_custom_command(OUTPUT ${GENERATED_DIR}/shapes.txt
                   COMMAND ${NODE} ${extract_shapes} ${GENERATED_DIR}/shapes.txt ${markup_files}
                   DEPENDS ${extract_shapes} ${CMAKE_SOURCE_DIR}/package.json ${markup_files}
                   COMMENT "Extracting shapes" VERBATIM)
add_custom_target(shapes DEPENDS ${GENERATED_DIR}/shapes.txt)
add_dependencies(assets shapes)
