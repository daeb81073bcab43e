#pragma once

#include <cstdint>

namespace tarnvale {

// The level's common effect marks, by kind: the units name the one they ask
// for, the gameplay effects manager knows how each looks.
enum class GamePlayEffectType : std::int32_t {
    LevelUP = 0,
    Money = 1,
    Tap = 2,
    HpPotion = 3,
    BurningEnemy = 4,
    BackStabEnemy = 5,
    RevivalHero = 6,
    IgnoringMobs = 7,
    IgnotingHero = 8,
    CreationMobs = 9,
    CreationHero = 10,
    RageMobs = 11,
    RageHero = 12,
    Stun = 13,
};

}  // namespace tarnvale
