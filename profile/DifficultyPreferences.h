#pragma once

#include "platform/engine/Component.h"
#include "profile/DifficultyEnum.h"

namespace tarnvale {

// The enemy coefficients of one difficulty mode, placed in the scene on a
// child object of the difficulty manager.
class DifficultyPreferences final : public engine::Component {
public:
    struct Settings {
        DifficultyEnum difficultyMode = DifficultyEnum::Normal;
        float enemyHealsCoef = 1.0f;
        float enemyDamageCoef = 1.0f;
        float enemyKillGoldCoef = 1.0f;
        float enemyKillExperienceCoef = 1.0f;
    };

    DifficultyPreferences() = default;
    // Authored fields, given before the component is attached (scene data,
    // AddComponent<T>(settings)).
    void Configure(const Settings& settings) { settings_ = settings; }

    DifficultyEnum DifficultyMode() const { return settings_.difficultyMode; }
    float EnemyHealsCoef() const { return settings_.enemyHealsCoef; }
    float EnemyDamageCoef() const { return settings_.enemyDamageCoef; }
    float EnemyKillGoldCoef() const { return settings_.enemyKillGoldCoef; }
    float EnemyKillExperienceCoef() const { return settings_.enemyKillExperienceCoef; }

private:
    Settings settings_;
};

}  // namespace tarnvale
