#pragma once

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// The partner fox's backstab, replayed: on its moment it takes a number of
// charges, each answering a received hit on the attacker, with an aura over
// the ally while any are left.
class AllyFoxBackstab final : public AllyAbilityBase {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef hitEffectTemplate;
        engine::Ref<engine::ParticleEmitter> auraEffect;
    };
    void Configure(const Settings& settings);

    // The aura hangs this high above the ally.
    static constexpr float kAuraHeight = 4.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    [[nodiscard]] bool IsActive() override { return hitEnemyCounter_ > 0; }
    bool Run() override { return RunOnAnimationEvent(false); }
    void Stop() override {}
    void Hit(const DamageInfo& hitInfo) override;

    int HitEnemyCounter() const { return hitEnemyCounter_; }

protected:
    void ActivateAbility() override;
    void OnUpdate() override;

private:
    void AuraOn();
    void AuraOff();
    engine::Transform* EffectTransform();

    engine::TemplateRef hitEffectTemplate_;
    engine::Ref<engine::ParticleEmitter> auraEffect_;
    engine::Ref<engine::Transform> effectTransform_;
    int hitEnemyCounter_ = 0;
};

void to_json(nlohmann::json& j, const AllyFoxBackstab::Settings& settings);
void from_json(const nlohmann::json& j, AllyFoxBackstab::Settings& settings);

}  // namespace tarnvale
