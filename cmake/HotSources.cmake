# Sources whose loops an unoptimised build runs many times slower, where the tests spend their
# time: they compile optimised in a Debug build too (the sanitizers still check them). Every program
# paints its sprites pixel by pixel when it starts, sixteen samples a pixel through glm, which
# unoptimised is over half a second of each test of a scene; a screenshot averages its
# supersampled pixels; a world position walks the parents of a transform, asked for every pair of
# fighters by the pairwise scan the fight grid is held to.
set(TERRITORIES_HOT_SOURCES
  src/engine/render/SpritePainter.cpp
  src/engine/render/OffscreenBackend.cpp
  src/engine/core/Polygon2D.cpp
  src/engine/core/Transform.cpp
  tests/support/reference/PairwiseOpponentSearch.cpp)

# Called once every target exists. An optimised source cannot read the unoptimised precompiled
# header (the two differ in __OPTIMIZE__), so it reads its headers itself.
function(territories_optimise_hot_sources)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  list(TRANSFORM TERRITORIES_HOT_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE files)
  set(folders ${CMAKE_SOURCE_DIR}/src)
  if(TERRITORIES_TESTS)
    list(APPEND folders ${CMAKE_SOURCE_DIR}/tests)
  endif()
  set_source_files_properties(${files} DIRECTORY ${folders}
                              PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
