# Shared compile settings and the helpers that every layer's CMakeLists uses.

find_program(PETAL_MOLD mold)
if(PETAL_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # libstdc++ 12's std::stable_sort calls get_temporary_buffer, which clang 19 flags as deprecated
  # inside the standard headers themselves.
  # Option records are filled with designated initializers that name only what differs from the
  # defaults; clang 19 counts every other member as missing.
  add_compile_options(-Wno-gnu-zero-variadic-macro-arguments -Wno-deprecated-declarations
                      -Wno-missing-designated-field-initializers)
endif()

if(PETAL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PETAL_FUZZ)
  # Every library is instrumented for coverage; only the fuzz targets link the fuzzer's own main.
  add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The compiler cache serves every clone of the tree, wherever it lies: paths under the checkout are
# hashed relative to it and the working directory is left out of the hash, and the debug information
# names the checkout as ".". A precompiled header would defeat this (it holds absolute paths and a
# time stamp, and ccache then declines the whole compile), so there is none by default; PETAL_PCH=ON
# brings it back for a build that is never cached.
option(PETAL_PCH "Precompile the standard headers of every target (makes every compile uncacheable)" OFF)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  foreach(lang C CXX)
    set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
                                        CCACHE_NOHASHDIR=1 ccache)
  endforeach()
  add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()
set(PETAL_PCH_FILE ${CMAKE_SOURCE_DIR}/src/pch.hpp)

# petal_layer(<name> DEPS <targets...> [APART <file.cpp>...]): one static library per folder under src/,
# built from every .cpp in it (recursively) but those named APART (relative to the folder; they are built
# into a library of their own, which the layer lists among its DEPS); headers are included as
# "<layer>/<file>.hpp" from src/.
function(petal_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;APART" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(apart IN LISTS ARG_APART)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${apart})
  endforeach()
  if(NOT sources)
    # A layer of headers only, so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(PETAL_PCH)
    target_precompile_headers(${name} PRIVATE ${PETAL_PCH_FILE})
  endif()
endfunction()

# petal_tests(<name> DEPS <targets...> [SHARDS <n>] [ENVIRONMENT <var=value>...] [TIMEOUT <seconds>]
#             [COST <seconds>]): one GoogleTest executable from every .cpp in the folder, run by CTest
# as one entry or, with SHARDS, as n entries (see petal_gtest).
function(petal_tests name)
  cmake_parse_arguments(ARG "" "SHARDS;TIMEOUT;COST" "DEPS;ENVIRONMENT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  if(PETAL_PCH)
    target_precompile_headers(${name} PRIVATE ${PETAL_PCH_FILE})
  endif()
  petal_gtest(${name} COMMAND ${name} --gtest_brief=1 SHARDS ${ARG_SHARDS} ENVIRONMENT ${ARG_ENVIRONMENT}
              TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST})
endfunction()

# petal_test_paths(<target>): the folders of the checkout and the build, for tests/test_paths.hpp, in a
# generated file of the target's own.
function(petal_test_paths target)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths.cpp)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/test_paths.cpp.in ${file} @ONLY)
  target_sources(${target} PRIVATE ${file})
endfunction()

# petal_gtest(<name> COMMAND <executable> <arguments...> [SHARDS <n>] [ENVIRONMENT <var=value>...]
#             [LABELS <label>...] [TIMEOUT <seconds>] [COST <seconds>]): a GoogleTest run as one CTest
# entry or, with SHARDS, as the entries <name>_1 .. <name>_<n>, each a process of its own that runs
# every n-th test of the run, so that CTest runs them side by side. A failing entry prints the failures
# of its share. COST, a rough time of each entry, lets a first run (with no times measured yet) start
# the longest entries first.
function(petal_gtest name)
  cmake_parse_arguments(ARG "" "SHARDS;TIMEOUT;COST" "COMMAND;ENVIRONMENT;LABELS" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  foreach(index RANGE 1 ${ARG_SHARDS})
    set(entry ${name})
    set(environment ${ARG_ENVIRONMENT})
    if(ARG_SHARDS GREATER 1)
      set(entry ${name}_${index})
      math(EXPR shard "${index} - 1")
      list(APPEND environment GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard})
    endif()
    add_test(NAME ${entry} COMMAND ${ARG_COMMAND})
    if(environment)
      set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(ARG_LABELS)
      set_tests_properties(${entry} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_TIMEOUT)
      set_tests_properties(${entry} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
    if(ARG_COST)
      set_tests_properties(${entry} PROPERTIES COST ${ARG_COST})
    endif()
  endforeach()
endfunction()
