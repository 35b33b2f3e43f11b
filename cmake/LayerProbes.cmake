# Probes of the include roots: each compiles one include as a module would, against that
# module's include roots alone. An include of a module outside its DEPS must not compile; one
# inside them must, so a failing probe is known to fail for its include and nothing else.
# `ctest -R Layers` runs them (they build their probe, so they share one lock on the build).

# bakery_layer_probe(<name> <module> <header> COMPILES|FAILS)
function(bakery_layer_probe name module header expect)
  set(source "${CMAKE_BINARY_DIR}/layer_probes/${name}.cpp")
  file(WRITE "${source}.in" "#include \"${header}\"\n")
  configure_file("${source}.in" "${source}" COPYONLY)
  add_library(layer_probe_${name} OBJECT EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(layer_probe_${name} PRIVATE ${module})
  add_test(NAME Layers.${name}
           COMMAND ${CMAKE_COMMAND} --build "${CMAKE_BINARY_DIR}" --target layer_probe_${name})
  set_tests_properties(Layers.${name} PROPERTIES RESOURCE_LOCK bakery_build_tree)
  if(expect STREQUAL "FAILS")
    get_filename_component(file "${header}" NAME)
    set_tests_properties(Layers.${name} PROPERTIES
                         PASS_REGULAR_EXPRESSION "${file}: No such file or directory")
  endif()
endfunction()

bakery_layer_probe(WorldSeesKit content_world content/kit/HudKit.h COMPILES)
bakery_layer_probe(WorldCannotSeeLevels content_world content/levels/GameRun.h FAILS)
bakery_layer_probe(UnitsCannotSeeHud content_units content/hud/HudAssets.h FAILS)
bakery_layer_probe(GameCannotSeeContent game_world content/world/WorldKit.h FAILS)
bakery_layer_probe(LevelsCannotSeeDemos content_levels content/huddemo/HudDemo.h FAILS)
bakery_layer_probe(PlatformCannotSeeGame platform_scene game/core/GameStatus.h FAILS)
