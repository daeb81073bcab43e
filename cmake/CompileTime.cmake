# Precompiled headers: the heavy headers nearly every file of ours includes
# (the standard library, nlohmann/json, glm, the engine's core) are parsed
# once per target instead of once per file. Note that a file still includes
# what it uses: the header list only makes those includes cheap.
set(TARNVALE_PCH_STD
    <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <type_traits> <utility> <vector>)
set(TARNVALE_PCH_LIBS <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(TARNVALE_PCH_ENGINE
    "${CMAKE_SOURCE_DIR}/platform/engine/ComponentRegistry.h"
    "${CMAKE_SOURCE_DIR}/platform/engine/GameObject.h"
    "${CMAKE_SOURCE_DIR}/platform/engine/Event.h")

# Off in the release preset: it builds each file on its own includes alone (and
# GCC 12 at -O3 reports a false string overflow through the precompiled header).
option(TARNVALE_PCH "Use precompiled headers" ON)

# tarnvale_precompile(<target> [ENGINE] [TESTS]): ENGINE adds the engine's core
# headers (for code above the platform), TESTS GoogleTest and GoogleMock.
function(tarnvale_precompile target)
  if(NOT TARNVALE_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "ENGINE;TESTS" "" "" ${ARGN})
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set(_headers ${TARNVALE_PCH_STD} ${TARNVALE_PCH_LIBS})
  if(ARG_ENGINE)
    list(APPEND _headers ${TARNVALE_PCH_ENGINE})
  endif()
  if(ARG_TESTS)
    list(APPEND _headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()

# Files kept out of the unity batches: their file-local names (helpers in an
# anonymous namespace, static functions) clash with another file's in a batch.
# Paths from the repository root.
set(TARNVALE_UNITY_SKIP
    abilities/AllyAbilityBase.cpp
    abilities/BoostsManager.cpp
    abilities/CastsManager.cpp
    diagnostics/CheatsPanelControl.cpp
    levels/TrainingGround.cpp
    net/NetworkConnection.cpp
    net/RequestHandlers.cpp
    net/RequestManager.cpp
    profile/LoadFromWWWManager.cpp
    profile/PreloadCSVConfigsManager.cpp
    profile/ProtoStorageData.cpp
    profile/RunePackCatalogue.cpp
    profile/TXTStorageData.cpp
    statistics/DailyStatistics.cpp
    statistics/DailyStatisticsManager.cpp
    statistics/GameSessionStatistics.cpp
    statistics/StarStatisticsManager.cpp
    statistics/StatisticManager.cpp
    tests/abilities/StatChangingEffectsTest.cpp
    tests/foundation/tools/TextFormatTest.cpp
    tests/net/RegistrationManagerTest.cpp
    tests/net/RequestSendersTest.cpp
    tests/platform/engine/HttpTest.cpp
    tests/platform/engine/SceneDataTest.cpp
    tests/platform/engine/TransformTest.cpp
    tests/platform/nav/GridLayoutTest.cpp
    tests/presentation/TweensPlayerTest.cpp
    tests/profile/LocalizationManagerTest.cpp
    tests/profile/TXTStorageDataTest.cpp
    tests/units/CharacterClassTest.cpp
    tests/units/GamePersonAnimationTest.cpp
    tests/units/HeroContentTest.cpp
    tests/units/HeroManagerTest.cpp
    tests/units/HeroSoundEffectTest.cpp
    tests/units/HeroStatsTest.cpp
    tests/units/HeroTrainingSceneTest.cpp
    tests/units/RegenerationTest.cpp
    tests/units/SensorTest.cpp
    tests/units/movement/MovementAgentTest.cpp
    tests/units/movement/PathfindingMovementAgentTest.cpp
    units/Ally.cpp
    presentation/BossSoundEffect.cpp
    units/Enemy.cpp
    units/EnemyManager.cpp
    units/Hero.cpp
    units/HeroStats.cpp
    units/NeutralsManager.cpp
    units/SelectHeroManager.cpp
    units/movement/MovementAgent.cpp)

# tarnvale_unity(<target>): the target's files in unity batches when TARNVALE_UNITY is on.
function(tarnvale_unity target)
  if(NOT TARNVALE_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TARNVALE_UNITY_BATCH})
  # GCC takes a file that a batch includes for a header, and then warns that a
  # coroutine's frame holds a type of the file's own anonymous namespace.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(_sources ${target} SOURCES)
  foreach(_source ${_sources})
    file(RELATIVE_PATH _relative "${CMAKE_SOURCE_DIR}" "${_source}")
    if(_relative IN_LIST TARNVALE_UNITY_SKIP)
      set_source_files_properties(${_source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
