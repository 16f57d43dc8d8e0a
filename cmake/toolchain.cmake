# Compiler settings, and the two functions that make our libraries and programs.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(VANTRELL_ENGINE_FLAGS "" CACHE STRING "Extra compiler flags for the engine alone")

# Designated initialisers leave fields at their defaults on purpose, and small vectors are copied on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-range-loop-construct)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # False alarms of g++ 12 in std::string, std::vector and the frames of coroutines.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-subobject-linkage)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(VANTRELL_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <engine/engine.h>)

# Adds every source below the given folders. In a unity build each folder is one translation unit.
function(vantrell_add_folders target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folder}/*.cpp)
        foreach(source IN LISTS sources)
            cmake_path(GET source PARENT_PATH parent)
            string(MAKE_C_IDENTIFIER ${parent} group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endforeach()
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

function(vantrell_library name)
    add_library(${name} STATIC)
    vantrell_add_folders(${name} ${ARGN})
endfunction()

function(vantrell_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;FOLDERS;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    vantrell_add_folders(${name} ${arg_FOLDERS})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    add_dependencies(${name} content)
endfunction()
