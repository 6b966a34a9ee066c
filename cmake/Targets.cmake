# A target is a folder: every .cpp file below it belongs to it.

# The standard headers are compiled once and shared by all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(pelmora_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(pelmora_precompiled PRIVATE fmt::fmt)
target_precompile_headers(pelmora_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

function(pelmora_use_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM pelmora_precompiled)
endfunction()

# pelmora_library(<folder> [PUBLIC ...] [PRIVATE ...]) makes the library pelmora_<folder>.
function(pelmora_library folder)
    add_library(pelmora_${folder} STATIC)
    pelmora_use_folder(pelmora_${folder} ${folder})
    target_include_directories(pelmora_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(pelmora_${folder} ${ARGN})
endfunction()

# Every program but the tests.
add_custom_target(programs)

# pelmora_program(<name> <folder> <libraries>...)
function(pelmora_program name folder)
    add_executable(${name})
    add_dependencies(programs ${name})
    pelmora_use_folder(${name} ${folder})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
