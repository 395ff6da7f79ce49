# ./test builds its configurations as unity builds (-DCMAKE_UNITY_BUILD=ON): each target compiles
# as a few large files, so the standard headers, glm and gtest are read a few times instead of
# once per source, which is most of the time a small CI machine spends. The game and ./play build
# file by file as ever.
#
# A source whose file-local names clash with those of a neighbour in its batch (a constant, a
# helper function of the same name, a helper named like a class) compiles on its own: it is listed
# here. Most are the features' layout builders, one file per screen, whose layout constants share
# names (CardWidth, Inset, ...). A new clash shows as a "redefinition" or an "ambiguous" reference
# inside a unity_*_cxx.cxx file; add the file named in the message, or give the name a more
# particular one.
set(TERRITORIES_UNITY_ALONE
  src/app/SimulateCommand.cpp
  src/app/SimulateCommandLine.cpp
  src/heroes/PortalLayout.cpp
  src/menu/MenuLayout.cpp
  src/missions/DailyMissionsLayout.cpp
  src/missions/MissionRowLayout.cpp
  src/pvp/CountryFlags.cpp
  src/pvp/LeagueBadges.cpp
  src/pvp/LeagueTableLayout.cpp
  src/pvp/PVPManager.cpp
  src/pvp/UserInfoLayout.cpp
  src/scenes/PVPScreens.cpp
  src/shop/NotEnoughMoneyLayout.cpp
  src/shop/ShopLayout.cpp
  src/ui/PanelBelowCurrencyBar.cpp
  src/ui/RewardWheelLayout.cpp
  src/world/WorldDataWriter.cpp
  tests/progress/HeldRecordTest.cpp
  tests/progress/ProgressTest.cpp
  tests/scoreserver/ScoreServerSlowClientTest.cpp
  tests/ui/CurrencyAnimationsTest.cpp
  tests/ui/RandomRewardScrollerTest.cpp
  tests/ui/WiggleEffectTest.cpp
  tests/world/WorldInPlayTest.cpp)

# Sixteen sources a batch rather than eight: with the headers precompiled, what each batch still
# repeats is the code of the inline functions and templates its sources share.
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# GCC takes the sources of a batch for headers and warns of every coroutine frame holding a
# file-local type; in a header that would matter, and a file-by-file build (./play) warns of those.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# Called once every target exists.
function(territories_unity_exclusions)
  territories_source_properties(FILES ${TERRITORIES_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
