#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/MultiplayerAbilityBase.h"

namespace tarnvale {

class Enemy;

// The user's own enemies dodge more; the other player's enemies strike
// critical hits more often and harder. Enemies spawned while a side runs
// get its effect for what is left of it.
class MultiplayerAbilityRabies final : public MultiplayerAbilityBase {
public:
    struct Settings : MultiplayerAbilityBase::Settings {
        float opponentEnemiesCriticalDamageChance = 3.0f;
        float opponentEnemiesCriticalChance = 0.3f;
        float ownerEnemiesDodgeChance = 0.5f;
    };
    void Configure(const Settings& settings);

    [[nodiscard]] bool IsActive() const override { return IsOwnerEffectRunning(); }
    void OwnerRun() override { PayAndActivateOwnerEffect(); }
    void OpponentRun() override { ActivateOpponentEffect(); }

    void EnemySpawnedForOwnerEffect(Enemy& enemy);
    void EnemySpawnedForOpponentEffect(Enemy& enemy);

protected:
    void ActivateOwnerEffect() override;
    void ActivateOpponentEffect() override;
    void OwnerEffectEnding() override { Drop(spawnedForOwner_); }
    void OpponentEffectEnding() override { Drop(spawnedForOpponent_); }

private:
    void AddOpponentEffectTo(GamePerson& enemy, float seconds);

    float opponentEnemiesCriticalDamageChance_ = 3.0f;
    float opponentEnemiesCriticalChance_ = 0.3f;
    float ownerEnemiesDodgeChance_ = 0.5f;
    engine::ListenHandle spawnedForOwner_;
    engine::ListenHandle spawnedForOpponent_;
};

void to_json(nlohmann::json& j, const MultiplayerAbilityRabies::Settings& settings);
void from_json(const nlohmann::json& j, MultiplayerAbilityRabies::Settings& settings);

}  // namespace tarnvale
