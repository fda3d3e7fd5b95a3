find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED sdl2 zlib pugixml spdlog)
# Opened by the engine when first needed, so that a launch does not wait for the many libraries that they bring: the
# sound and HTTPS ones after the first picture, the picture, font and cipher ones while the display opens. Only their
# headers are used at build time.
pkg_check_modules(OPENED_LATER REQUIRED SDL2_mixer libcurl SDL2_ttf SDL2_image libcrypto)
# Its headers lie in a folder of their own, named only where the engine's compositor is built.
pkg_check_modules(PIXMAN REQUIRED pixman-1)

# Debian keeps every header we name on the default include path, so all code is compiled with the same flags and
# shares one precompiled header.
add_library(common_libraries INTERFACE)
target_compile_definitions(common_libraries INTERFACE FMT_SHARED SPDLOG_COMPILED_LIB SPDLOG_SHARED_LIB
                                                      SPDLOG_FMT_EXTERNAL)
target_link_libraries(common_libraries INTERFACE fmt)

# Only src/engine/ includes these.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LIBRARIES} ${PIXMAN_LIBRARIES} bidgcc000)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
set(STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <vector> <fmt/format.h>)
add_library(standard_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(standard_headers PRIVATE common_libraries)
target_precompile_headers(standard_headers PRIVATE ${STANDARD_HEADERS})
