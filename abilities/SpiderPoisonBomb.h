#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class AbilitiesParticleSystem;

// A poison bomb thrown at a tapped enemy: it poisons the enemy every second
// and bursts over the enemies around when it dies.
class SpiderPoisonBomb final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef explosionTemplate;
        engine::TemplateRef smokeTemplate;
        engine::TemplateRef castEffectTemplate;
    };
    void Configure(const Settings& settings);

    // The cast effect stays this long after its own system's duration.
    static constexpr float kCastEffectTail = 0.1f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    GamePerson* CurrentTarget() const { return currentTarget_.Get(); }

    // The unit a tap on the object picks: its own unit on an enemy layer,
    // else the first unit up its ancestors when that one stands on an enemy
    // layer; nullptr when there is none.
    static GamePerson* TappedEnemy(engine::GameObject& touched, std::int32_t enemyMask);

protected:
    Facing FacesTarget() const override { return Facing::OwnHeight; }
    [[nodiscard]] bool TakesRoutedTaps() const override { return true; }
    void OnTouchToObject(engine::GameObject& touched) override;
    void OnTouchToPoint(const engine::Vector3& point) override;
    void TakeEffect() override;

private:
    engine::Routine StopCastEffect(engine::Ref<AbilitiesParticleSystem> effect);

    engine::TemplateRef explosionTemplate_;
    engine::TemplateRef smokeTemplate_;
    engine::TemplateRef castEffectTemplate_;
    engine::Ref<GamePerson> currentTarget_;
};

void to_json(nlohmann::json& j, const SpiderPoisonBomb::Settings& settings);
void from_json(const nlohmann::json& j, SpiderPoisonBomb::Settings& settings);

}  // namespace tarnvale
