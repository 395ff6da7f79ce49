# Sources whose loops an unoptimised build runs many times slower, where the tests spend their
# time: they compile optimised in a Debug build too (the sanitizers still check them). A sprite is
# painted pixel by pixel when first drawn, sixteen samples a pixel through glm, which unoptimised
# is most of the time of a test that renders a screen; a screenshot averages its
# supersampled pixels; a world position walks the parents of a transform, asked for every pair of
# fighters by the pairwise scan the fight grid is held to; every frame of every scene walks the
# object tree to update its components and looks through the running routines; the decision test
# recounts every order from scratch; the map generator measures distances to area outlines.
set(TERRITORIES_HOT_SOURCES
  src/engine/render/SpritePainter.cpp
  src/engine/render/OffscreenBackend.cpp
  src/engine/core/Polygon2D.cpp
  src/engine/core/Transform.cpp
  src/engine/core/World.cpp
  src/engine/core/RoutineScheduler.cpp
  src/world/PolygonMath.cpp
  tests/support/reference/PairwiseOpponentSearch.cpp
  tests/support/reference/RecountedOptionCounts.cpp)

# Called once every target exists. An optimised source cannot read the unoptimised precompiled
# header (the two differ in __OPTIMIZE__), so it reads its headers itself.
function(territories_optimise_hot_sources)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  territories_source_properties(FILES ${TERRITORIES_HOT_SOURCES}
                                PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
