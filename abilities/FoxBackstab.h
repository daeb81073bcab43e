#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/AbilityCooldownBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// For a number of hits taken, the fox answers each attacker with a strike of
// its own a moment later. An aura hangs over the fox while charges remain.
class FoxBackstab final : public AbilityCooldownBase {
public:
    struct Settings : AbilityBase::Settings {
        engine::Ref<engine::ParticleEmitter> auraEffect;
        engine::TemplateRef hitEffectTemplate;
    };
    void Configure(const Settings& settings);

    // The answer waits this long after the hit.
    static constexpr float kStrikeDelay = 0.75f;
    // The aura hangs this high above the fox.
    static constexpr float kAuraHeight = 2.0f;
    // Seconds the hit effect at an attacker plays.
    static constexpr float kHitEffectLifeTime = 1.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    [[nodiscard]] bool IsActive() override { return hitEnemyCounter_ > 0; }
    bool Run() override;
    void Hit(const DamageInfo& hitInfo) override;

    int HitEnemyCounter() const { return hitEnemyCounter_; }
    engine::ParticleEmitter* AuraEffect() const { return auraEffect_.Get(); }

protected:
    void OnUpdate() override;
    void TakeEffect() override;

private:
    engine::Routine StrikeBack(engine::Ref<GamePerson> attacker);
    void FoxDead();
    void AuraOn();
    void AuraOff();
    engine::Transform* EffectTransform();
    void PlayHitEffect(GamePerson& target);

    engine::Ref<engine::ParticleEmitter> auraEffect_;
    engine::Ref<engine::Transform> effectTransform_;
    engine::TemplateRef hitEffectTemplate_;
    int hitEnemyCounter_ = 0;
    engine::ListenHandle foxDeath_;
};

void to_json(nlohmann::json& j, const FoxBackstab::Settings& settings);
void from_json(const nlohmann::json& j, FoxBackstab::Settings& settings);

}  // namespace tarnvale
