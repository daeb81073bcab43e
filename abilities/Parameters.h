#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "abilities/ParameterEnum.h"

namespace tarnvale {

// The numbers of an ability or of one talent-node level: keys with their
// value texts, read through typed getters that fall back to each key's
// default. It also writes itself as the coloured lines the ability screens show.
class Parameters {
public:
    static constexpr const char* MAIN_PARAMATER_COLOR_HEX = "[00A300]";
    static constexpr const char* ADDITIONAL_PARAMATER_COLOR_HEX = "[E6E600]";
    static constexpr const char* POSITIVE_PARAMETER_COLOR_HEX = "[00FF00]";
    static constexpr const char* NEGATIVE_PARAMETER_COLOR_HEX = "[FF0000]";

    Parameters() = default;
    // Entries in the given order; a repeated key is kept but never read.
    Parameters(std::initializer_list<std::pair<ParameterEnum, std::string>> entries);

    const std::vector<ParameterEnum>& Keys() const { return keys_; }
    const std::vector<std::string>& Values() const { return values_; }

    // A value that does not parse is logged and reads as the default.
    float GetFloat(ParameterEnum key, float defaultValue) const;
    int GetInt(ParameterEnum key, int defaultValue) const;
    // An empty text is an empty list; an unparsable piece is logged and the default returned.
    std::vector<float> GetFloatArray(ParameterEnum key, const std::vector<float>& defaultValue) const;
    [[nodiscard]] bool IsContains(ParameterEnum key) const { return IndexOf(key) >= 0; }
    int Count() const { return static_cast<int>(keys_.size()); }

    float Time() const { return GetFloat(ParameterEnum::TIME, 0); }
    // Scaled by the game-wide cooldown multiplier.
    float Cooldown() const;
    float StunTime() const { return GetFloat(ParameterEnum::STUN_TIME, 0); }
    float Duration() const { return GetFloat(ParameterEnum::DURATION, 0); }
    float Radius() const { return GetFloat(ParameterEnum::RADIUS, 0); }
    float ArmorCoef() const { return GetFloat(ParameterEnum::ARMOR_COEF, 1); }
    float DamageCoef() const { return GetFloat(ParameterEnum::DAMAGE_COEF, 1); }
    float TargetDamageCoef() const { return GetFloat(ParameterEnum::TARGET_DAMAGE_COEF, 1); }
    float AroundDamageCoef() const { return GetFloat(ParameterEnum::AROUND_DAMAGE_COEF, 1); }
    std::vector<float> NumberShotDamageCoef() const {
        return GetFloatArray(ParameterEnum::NUMBER_SHOT_DAMAGE_COEF, {1.0f});
    }
    float AttackSpeedCoef() const { return GetFloat(ParameterEnum::ATTACK_SPEED_COEF, 1); }
    float CriticalChanceCoef() const { return GetFloat(ParameterEnum::CRITICAL_CHANCE_COEF, 0); }
    float SlowdownMoveCoef() const { return GetFloat(ParameterEnum::SLOWDOWN_MOVE_COEF, 1); }
    float Damage() const { return GetFloat(ParameterEnum::DAMAGE, 0); }
    float DamagePerSecond() const { return GetFloat(ParameterEnum::DAMAGE_PER_SECOND, 0); }
    // Scaled by the game-wide mana multiplier, then truncated toward zero.
    int ManaCost() const;
    int EnemyCount() const { return GetInt(ParameterEnum::ENEMY_COUNT, 0); }
    float MoveSpeedCoef() const { return GetFloat(ParameterEnum::MOVE_SPEED_COEF, 0); }
    float MagicResistCoef() const { return GetFloat(ParameterEnum::MAGIC_RESIST_COEF, 1); }
    float PhysicsResistCoef() const { return GetFloat(ParameterEnum::PHYSICS_RESIST_COEF, 1); }

    void Clear();
    void CopyFrom(const Parameters& source);
    // Present keys take the source's value in place; new keys go in front,
    // so they end up in the reverse of the source's order. Nothing is removed.
    void SetValues(const Parameters& source);

    // One line per key, in the bag's order.
    std::string Info() const;
    std::string GetParameterInfo(ParameterEnum key) const;

    friend bool operator==(const Parameters&, const Parameters&) = default;

private:
    friend void from_json(const nlohmann::json& j, Parameters& bag);
    int IndexOf(ParameterEnum key) const;

    std::vector<ParameterEnum> keys_;
    std::vector<std::string> values_;
};

// Templates write a bag as {"keys": ["DAMAGE", ...], "values": ["10", ...]};
// a key may also be its number (13 for DAMAGE).
// Unknown keys, arrays of different lengths and values that are no numbers
// (or, for the list key, no list of numbers) are refused as a whole.
void to_json(nlohmann::json& j, const Parameters& bag);
void from_json(const nlohmann::json& j, Parameters& bag);

}  // namespace tarnvale
