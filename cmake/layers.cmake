# Reads layers.txt into DINER_LAYERS (the folders, bottom first) and DINER_LAYER_DEPS_<folder>
# (the folders it may use), and makes the game's per-folder libraries from it.
#
# Every game folder is an OBJECT library named diner_<folder> (diner_line_<name> for
# lines/<name>/) that links the libraries of the folders it may use. The objects of all of them
# go into one static library, diner_game, which programs link whole so that every controller's
# registrar runs.

function(diner_read_layers)
  file(STRINGS ${PROJECT_SOURCE_DIR}/layers.txt rows)
  set(layers "")
  foreach(row ${rows})
    string(STRIP "${row}" row)
    if(row STREQUAL "" OR row MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" words "${row}")
    list(POP_FRONT words folder)
    string(REPLACE "/*" "" folder "${folder}")
    string(REPLACE "/*" "" words "${words}")
    list(APPEND layers ${folder})
    set(DINER_LAYER_DEPS_${folder} "${words}" PARENT_SCOPE)
  endforeach()
  set(DINER_LAYERS "${layers}" PARENT_SCOPE)
endfunction()

# The link targets of the folders in `folders` ("lines" stands for every line library).
function(diner_layer_targets out folders)
  set(targets "")
  foreach(f ${folders})
    if(f STREQUAL "lines")
      get_property(lines GLOBAL PROPERTY DINER_LINE_LIBS)
      list(APPEND targets ${lines})
    else()
      list(APPEND targets diner_${f})
    endif()
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# One game library: the sources, its layer's dependencies, and a place in diner_game.
function(diner_game_library target layer)
  add_library(${target} OBJECT ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  diner_layer_targets(deps "${DINER_LAYER_DEPS_${layer}}")
  target_link_libraries(${target} PUBLIC ${deps} PRIVATE diner_warnings)
  set_property(GLOBAL APPEND PROPERTY DINER_GAME_LIBS ${target})
endfunction()

# The game folders below the lines, bottom first (platform and engine build themselves).
function(diner_add_game_folders)
  foreach(folder ${DINER_LAYERS})
    if(folder MATCHES "^(platform|engine|lines|app)$")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
      message(FATAL_ERROR "layers.txt names ${folder}/, which has no sources")
    endif()
    diner_game_library(diner_${folder} ${folder} ${sources})
  endforeach()
endfunction()
