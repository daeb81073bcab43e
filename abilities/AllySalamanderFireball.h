#pragma once

#include <vector>

#include "abilities/AllyLastTargetAbility.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// The partner salamander's fireball, replayed at its last target: the ball
// carries an order to that target, and wherever it lands it bursts over the
// enemies around, sparing the one it hit.
class AllySalamanderFireball final : public AllyLastTargetAbility {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef fireBallTemplate;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }

    // Who the burst strikes: the live enemies within the radius of the unit
    // the ball landed on, that unit left out.
    static std::vector<GamePerson*> BurstTargets(GamePerson& landedOn, float radius);

protected:
    void ActivateAbility() override;

private:
    engine::TemplateRef fireBallTemplate_;
};

void to_json(nlohmann::json& j, const AllySalamanderFireball::Settings& settings);
void from_json(const nlohmann::json& j, AllySalamanderFireball::Settings& settings);

}  // namespace tarnvale
