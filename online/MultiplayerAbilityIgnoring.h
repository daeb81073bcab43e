#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/MultiplayerAbilityBase.h"

namespace tarnvale {

class Enemy;

// The user's hero slows down; the other hero turns invisible to its
// enemies, which are marked while it lasts, those spawned meanwhile too.
class MultiplayerAbilityIgnoring final : public MultiplayerAbilityBase {
public:
    struct Settings : MultiplayerAbilityBase::Settings {
        float ownerSpeedCoef = 0.5f;
    };
    void Configure(const Settings& settings);

    [[nodiscard]] bool IsActive() const override { return IsOwnerEffectRunning(); }
    void OwnerRun() override { PayAndActivateOwnerEffect(); }
    void OpponentRun() override { ActivateOpponentEffect(); }

    void EnemySpawnedForOpponentEffect(Enemy& enemy);

protected:
    void ActivateOwnerEffect() override;
    void ActivateOpponentEffect() override;
    void OpponentEffectEnding() override { Drop(spawnedForOpponent_); }

private:
    float ownerSpeedCoef_ = 0.5f;
    engine::ListenHandle spawnedForOpponent_;
};

void to_json(nlohmann::json& j, const MultiplayerAbilityIgnoring::Settings& settings);
void from_json(const nlohmann::json& j, MultiplayerAbilityIgnoring::Settings& settings);

}  // namespace tarnvale
