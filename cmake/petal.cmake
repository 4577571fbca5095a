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

set(PETAL_PCH ${CMAKE_SOURCE_DIR}/src/pch.hpp)

# petal_layer(<name> DEPS <targets...>): one static library per folder under src/, built from every
# .cpp in it (recursively); headers are included as "<layer>/<file>.hpp" from src/.
function(petal_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
  target_precompile_headers(${name} PRIVATE ${PETAL_PCH})
endfunction()

# petal_tests(<name> DEPS <targets...>): one GoogleTest executable from every .cpp in the folder,
# run by CTest as a single test.
function(petal_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${PETAL_PCH})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()
