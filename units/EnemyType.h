/*
 * Numbers the enemy kinds and gives the text for each; FlyArmor, for one, returns it as its Type,
 * so changing a string changes that unit's Type.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// The ordinary enemy kinds; a kind's Type is its member's name.
enum class EnemyType : std::int32_t {
    None = -1,
    BisonRider = 0,
    Dragon = 1,
    FlyArmor = 2,
    Gargoyle = 3,
    Ork = 4,
    Skeleton = 5,
    Troll = 6,
    Yeti = 7,
};

inline std::string ToString(EnemyType type) {
    switch (type) {
        case EnemyType::BisonRider: return "BisonRider";
        case EnemyType::Dragon: return "Dragon";
        case EnemyType::FlyArmor: return "FlyArmor";
        case EnemyType::Gargoyle: return "Gargoyle";
        case EnemyType::Ork: return "Ork";
        case EnemyType::Skeleton: return "Skeleton";
        case EnemyType::Troll: return "Troll";
        case EnemyType::Yeti: return "Yeti";
        // Values outside the list also end below the switch: a cast from 8 gives "None".
        case EnemyType::None: break;
    }
    return "None";
}

}  // namespace tarnvale
