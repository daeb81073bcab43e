#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// Meteors fall on a tapped point: they show at once and strike whoever
// stands in the radius when they land.
class SalamanderMeteorRain final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef meteorRainTempalte;
    };
    void Configure(const Settings& settings);

    static constexpr float kStrikeDelay = 2.5f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }

    void SpawnMeteors(const engine::Vector3& point);

protected:
    [[nodiscard]] bool NeedsTargetPoint() const override { return true; }
    void TakeEffect() override;

private:
    // The strike, in game time after the delay; it dies with the ability's object.
    engine::Routine ActivateDamage(engine::Vector3 point);

    engine::TemplateRef meteorRainTempalte_;
};

void to_json(nlohmann::json& j, const SalamanderMeteorRain::Settings& settings);
void from_json(const nlohmann::json& j, SalamanderMeteorRain::Settings& settings);

}  // namespace tarnvale
