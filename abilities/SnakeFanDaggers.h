#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// A fan of homing daggers thrown toward a tapped point: one at every enemy
// within reach in the cone ahead of the snake.
class SnakeFanDaggers final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef projectileTemplate;
    };
    void Configure(const Settings& settings);

    // Half the fan's opening, in degrees.
    static constexpr float HALF_VISUAL_AREA_ANGLE = 30.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }

    // The live enemies within the radius of `from` that stand inside the fan, in list order.
    static std::vector<GamePerson*> GetEnemies(const engine::Transform& from, float radius);
    void MakeShot(GamePerson& target);

protected:
    Facing FacesTarget() const override { return Facing::Full; }
    void TakeEffect() override;

private:
    engine::TemplateRef projectileTemplate_;
};

void to_json(nlohmann::json& j, const SnakeFanDaggers::Settings& settings);
void from_json(const nlohmann::json& j, SnakeFanDaggers::Settings& settings);

}  // namespace tarnvale
