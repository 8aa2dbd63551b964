# The web build's toolchain settings (included by the top CMakeLists.txt under emcmake).
#
# nlohmann-json is header-only: Debian's headers are used as they are, through a folder that holds
# only them (the rest of /usr/include is the host's and must not be seen by em++). The compat folder
# fills in two C++20 headers that Emscripten 3.1.6's libc++ still lacks.
set(DINER_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${DINER_WEB_INCLUDE})
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "the web build needs Debian's nlohmann-json3-dev (headers in /usr/include/nlohmann)")
endif()
file(CREATE_LINK /usr/include/nlohmann ${DINER_WEB_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json_headers INTERFACE)
target_include_directories(nlohmann_json_headers SYSTEM INTERFACE ${DINER_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_headers)

include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/compat)
# clang 14 finds the coroutine types in std::experimental (see compat/coroutine) and says so.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# wasm-ld links a whole archive as GNU ld does (the game's registrars must all run).
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
