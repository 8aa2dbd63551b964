# Precompiled headers. Every test program parses the test framework, the JSON library and the same
# standard headers, and so does every file of the web page's game: each set is parsed once per
# build, in a small target of its own (diner_test_pch, diner_pch), and every test program (and
# every library of the web page) reuses it. Only third-party and standard headers go in, so a
# file that forgets one of the game's own includes still fails to compile.
#
# The game's own files on the desktop compile without: GCC 12 loses the standard library's
# warning pragmas in a precompiled header (fixed in GCC 13), and the game keeps all its warnings.
# The tests turn off the three that the lost pragmas let through (-Warray-bounds and
# -Wstringop-overflow/-overread on libstdc++'s inlined string copies, all false positives).
#
# diner_use_precompiled_headers() runs last in the top CMakeLists.txt and gives every target of
# the tree its set, so a new test program or web library needs no line here. A target whose flags
# differ from the set's can set DINER_NO_PCH on itself and compiles the headers as before.

option(DINER_PCH "Precompile the common headers" ON)

set(DINER_PCH_HEADERS <nlohmann/json.hpp> <algorithm> <cmath> <cstdint> <deque> <functional> <map> <memory>
    <optional> <random> <set> <string> <vector>)
set(DINER_TEST_PCH_HEADERS ${DINER_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h> <filesystem> <fstream>
    <sstream>)

# Every build target under `dir`, its subfolders included.
function(diner_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    diner_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# The target that compiles one set of headers: an empty object library with the game's flags,
# linking `ARGN` for the headers' folders.
function(diner_pch_owner target headers)
  set(src ${CMAKE_BINARY_DIR}/${target}.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "// Compiles the precompiled header ${target} shares with the other targets.\n")
  endif()
  add_library(${target} OBJECT ${src})
  target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json diner_warnings ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

function(diner_use_precompiled_headers)
  if(NOT DINER_PCH OR DINER_FUZZ)
    return()
  endif()
  diner_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(skip ${t} DINER_NO_PCH)
    if(skip OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    # The set, and the flags it is made with: SDL's (a define the C library's headers look at)
    # make a header of their own.
    get_target_property(links ${t} LINK_LIBRARIES)
    set(test OFF)
    if("${links}" MATCHES "GTest::")
      set(test ON)
    endif()
    if(NOT test AND NOT EMSCRIPTEN)
      continue()
    endif()
    set(owner diner_pch)
    set(headers "${DINER_PCH_HEADERS}")
    set(owner_links "")
    if(test)
      set(owner diner_test_pch)
      set(headers "${DINER_TEST_PCH_HEADERS}")
      list(APPEND owner_links GTest::gtest GTest::gmock)
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${t} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
      endif()
    endif()
    if("${links}" MATCHES "PkgConfig::SDL2")
      string(APPEND owner _sdl)
      list(APPEND owner_links PkgConfig::SDL2)
    endif()
    if(NOT TARGET ${owner})
      diner_pch_owner(${owner} "${headers}" ${owner_links})
    endif()
    target_precompile_headers(${t} REUSE_FROM ${owner})
  endforeach()
endfunction()
