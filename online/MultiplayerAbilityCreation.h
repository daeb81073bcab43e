/*
 * Declares an ability whose owner side and opponent side are activated separately, each with its
 * own numbers. Only the owner's run goes through the paying step; the opponent's run activates its
 * effect directly.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/MultiplayerAbilityBase.h"

namespace tarnvale {

// The user's hero ability cooldowns grow; the other hero attacks slower and
// its abilities cost less mana.
class MultiplayerAbilityCreation final : public MultiplayerAbilityBase {
public:
    struct Settings : MultiplayerAbilityBase::Settings {
        float ownerAbilityCooldownIncrement = 2.0f;
        // This and the mana number are divisors, not amounts to subtract: 4 leaves a quarter of
        // the attack speed, a loss of 75%.
        float opponentAttackSpeedDecrement = 4.0f;
        float opponentManaCostDecrement = 4.0f;
    };
    void Configure(const Settings& settings);

    [[nodiscard]] bool IsActive() const override { return IsOwnerEffectRunning(); }
    void OwnerRun() override { PayAndActivateOwnerEffect(); }
    void OpponentRun() override { ActivateOpponentEffect(); }

protected:
    void ActivateOwnerEffect() override;
    void ActivateOpponentEffect() override;

private:
    float ownerAbilityCooldownIncrement_ = 2.0f;
    float opponentAttackSpeedDecrement_ = 4.0f;
    float opponentManaCostDecrement_ = 4.0f;
};

void to_json(nlohmann::json& j, const MultiplayerAbilityCreation::Settings& settings);
void from_json(const nlohmann::json& j, MultiplayerAbilityCreation::Settings& settings);

}  // namespace tarnvale
