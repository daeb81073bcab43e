#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnvale {

// The numbers an ability or a talent node can carry in its parameter bag.
enum class ParameterEnum : std::int32_t {
    TIME = 0,
    COOLDOWN = 1,
    STUN_TIME = 2,
    DURATION = 3,
    RADIUS = 4,
    ARMOR_COEF = 5,
    DAMAGE_COEF = 6,
    TARGET_DAMAGE_COEF = 7,
    AROUND_DAMAGE_COEF = 8,
    NUMBER_SHOT_DAMAGE_COEF = 9,
    ATTACK_SPEED_COEF = 10,
    CRITICAL_CHANCE_COEF = 11,
    SLOWDOWN_MOVE_COEF = 12,
    DAMAGE = 13,
    DAMAGE_PER_SECOND = 14,
    MANA_COST = 15,
    ENEMY_COUNT = 16,
    MOVE_SPEED_COEF = 17,
    MAGIC_RESIST_COEF = 18,
    PHYSICS_RESIST_COEF = 19,
};

inline constexpr int kParameterEnumCount = 20;

// The key's name as templates write it ("DAMAGE_COEF"); empty outside the enumeration.
std::string_view ParameterEnumName(ParameterEnum key);
std::optional<ParameterEnum> ParseParameterEnum(std::string_view name);

}  // namespace tarnvale
