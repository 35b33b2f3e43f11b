# Each layer (platform, game, content, app) sees only its own folder and the layers below it,
# and inside a layer each module sees only its own folder and the modules it names as DEPS: a
# module's include root holds a link to its own folder alone (include_roots/<target>/<layer>/
# <folder>) and reaches its DEPS' roots through linking, so an include against the grain
# (platform including game/..., the world including content/levels/...) fails to compile.

function(bakery_include_root layer)
  set(root "${CMAKE_BINARY_DIR}/include_roots/${layer}")
  if(NOT EXISTS "${root}/${layer}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${layer}" "${root}/${layer}" SYMBOLIC)
  endif()
  set(BAKERY_ROOT_${layer} "${root}" PARENT_SCOPE)
endfunction()

function(bakery_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # g++ 12 at -O3 warns of overlapping copies inside libstdc++'s own string concatenation, a
  # known false alarm of that compiler (fixed in 13).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(BAKERY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The include root of module <target> in the current folder: a link to that folder alone, at its
# path from the source tree's top (include_roots/game_core/game/core -> game/core).
function(bakery_module_root target)
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${CMAKE_BINARY_DIR}/include_roots/${target}")
  if(NOT EXISTS "${root}/${folder}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  endif()
  set(BAKERY_MODULE_ROOT "${root}" PARENT_SCOPE)
endfunction()

# bakery_module(<target> LAYER <layer> [DEPS <targets...>])
# A static library of every .cpp under the current folder. It sees its own folder and, through
# linking, the folders of its DEPS (and theirs): nothing else of its layer.
function(bakery_module target)
  cmake_parse_arguments(M "" "LAYER" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  bakery_module_root(${target})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${BAKERY_MODULE_ROOT}")
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    bakery_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${BAKERY_MODULE_ROOT}")
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  string(TOUPPER "${M_LAYER}" layer_upper)
  set_property(GLOBAL APPEND PROPERTY BAKERY_${layer_upper}_MODULES ${target})
endfunction()

# Adds every <folder>/*/CMakeLists.txt, one module a folder.
function(bakery_add_module_folders)
  file(GLOB children CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(child ${children})
    get_filename_component(dir "${child}" DIRECTORY)
    add_subdirectory("${dir}")
  endforeach()
endfunction()
