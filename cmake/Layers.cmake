# Each layer (platform, game, content, app) sees only its own folder and the layers below it:
# a layer's include root holds a link to its own folder alone, so an include against the grain
# (platform including game/...) fails to compile.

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

# bakery_module(<target> LAYER <layer> [DEPS <targets...>])
# A static library of every .cpp under the current folder.
function(bakery_module target)
  cmake_parse_arguments(M "" "LAYER" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  bakery_include_root(${M_LAYER})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${BAKERY_ROOT_${M_LAYER}}")
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    bakery_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${BAKERY_ROOT_${M_LAYER}}")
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
