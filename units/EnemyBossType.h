/*
 * Gives the boss kinds fixed 32-bit numbers and turns a kind into its name.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// The boss kinds; a boss's Type is its member's name.
enum class EnemyBossType : std::int32_t {
    None = -1,
    Demon = 0,
    Ent = 1,
    Gigant = 2,
    Mamont = 3,
    Poseidon = 4,
    Skat = 5,
};

inline std::string ToString(EnemyBossType type) {
    switch (type) {
        case EnemyBossType::Demon: return "Demon";
        case EnemyBossType::Ent: return "Ent";
        case EnemyBossType::Gigant: return "Gigant";
        case EnemyBossType::Mamont: return "Mamont";
        case EnemyBossType::Poseidon: return "Poseidon";
        case EnemyBossType::Skat: return "Skat";
        case EnemyBossType::None: break;
    }
    // Reached for None and for any number cast to the enum that matches no member, so the text is
    // never empty.
    return "None";
}

}  // namespace tarnvale
