set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Option structs are filled by designated initialisers, which leave out the defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these falsely inside std::string and std::function once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

set(TUMBRA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(TUMBRA_SANITIZE)
    add_compile_options(-fsanitize=${TUMBRA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TUMBRA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Gives a target the common libraries and the precompiled standard headers.
function(tumbra_defaults target)
    target_link_libraries(${target} PUBLIC tumbra-common)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <mutex>
        <optional> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/common.hpp> <glm/geometric.hpp> ${ARGN})
endfunction()

# An object library of every source file under the given folders, except the entry points.
function(tumbra_library target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} OBJECT ${sources})
    tumbra_defaults(${target})
endfunction()
