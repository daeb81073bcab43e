/*
 * Defines four recharging troubles that differ only in the one value they scale. Uses, limit and
 * recharge come from the base classes; each class here adds a coefficient and one calculation on
 * the value passed in. The calculations do not look at the timer, so they give the same result
 * before a use, during a recharge and after it.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/TroubleCooldownBase.h"

namespace tarnvale {

// The wave troubles strengthen the enemies: each delta adds its coefficient's
// share of the inner layer's value.

// Scales the interval between two enemy spawns (a scaled interval, not a delta).
class WaveSpawnTimeTrouble final : public WaveTroubleBase {
public:
    struct Settings : WaveTroubleBase::Settings {
        float spawnTimeCoef = 0;
    };
    void Configure(const Settings& settings);

    float SpawnTimeCoef() const { return spawnTimeCoef_; }
    // The result replaces the interval: a coefficient of 0.75 turns 2 into 1.5, and the default 0
    // turns any interval into 0.
    float GetIntervalBetweenOneEnemySpawn(float baseValue) const { return spawnTimeCoef_ * baseValue; }

private:
    float spawnTimeCoef_ = 0;
};

class WaveAttackSpeedTrouble final : public WaveTroubleBase {
public:
    struct Settings : WaveTroubleBase::Settings {
        float attackSpeedCoef = 0;
    };
    void Configure(const Settings& settings);

    float AttackSpeedCoef() const { return attackSpeedCoef_; }
    // Returns the addition alone: 0.25 on a base of 4 gives 1, not 5. The default 0 adds nothing.
    float GetAttackSpeed(float baseValue) override { return attackSpeedCoef_ * baseValue; }

private:
    float attackSpeedCoef_ = 0;
};

class WaveHealthTrouble final : public WaveTroubleBase {
public:
    struct Settings : WaveTroubleBase::Settings {
        float healthCoef = 0;
    };
    void Configure(const Settings& settings);

    float HealthCoef() const { return healthCoef_; }
    // Rounded half up, then the fraction dropped toward zero.
    int GetMaxHealth(int baseValue) override {
        // For example, 10 at 0.25 is 2.5, plus 0.5 is 3.0, so 3; 9 at 0.25 is 2.25, plus 0.5 is
        // 2.75, so 2.
        return static_cast<int>(static_cast<float>(baseValue) * healthCoef_ + 0.5f);
    }

private:
    float healthCoef_ = 0;
};

class WaveDamageTrouble final : public WaveTroubleBase {
public:
    struct Settings : WaveTroubleBase::Settings {
        float damageCoef = 0;
    };
    void Configure(const Settings& settings);

    float DamageCoef() const { return damageCoef_; }
    // Stays a float without rounding, unlike the health delta: 0.5 on a base of 25 gives 12.5.
    float GetDamage(float baseValue) override { return damageCoef_ * baseValue; }

private:
    float damageCoef_ = 0;
};

// Each Settings needs its own pair. Without one, the call would still compile through the base
// Settings overload, and the coefficient would be silently left out.
void to_json(nlohmann::json& j, const WaveSpawnTimeTrouble::Settings& settings);
void from_json(const nlohmann::json& j, WaveSpawnTimeTrouble::Settings& settings);
void to_json(nlohmann::json& j, const WaveAttackSpeedTrouble::Settings& settings);
void from_json(const nlohmann::json& j, WaveAttackSpeedTrouble::Settings& settings);
void to_json(nlohmann::json& j, const WaveHealthTrouble::Settings& settings);
void from_json(const nlohmann::json& j, WaveHealthTrouble::Settings& settings);
void to_json(nlohmann::json& j, const WaveDamageTrouble::Settings& settings);
void from_json(const nlohmann::json& j, WaveDamageTrouble::Settings& settings);

}  // namespace tarnvale
