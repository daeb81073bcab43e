/*
 * Runs a timed period of faster attacks together with a particle effect that follows the hero.
 * TakeEffect starts the period, the cooldown and the effect; OnUpdate then moves the effect along
 * until ActiveEnd or Stop hides it. The effect is optional: without an emitter the period and its
 * stats work the same.
 */
#include "abilities/RaisedEffectPeriodAbility.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(RaisedEffectPeriodAbility::Settings, AbilityBase::Settings, abilityEffect)

void RaisedEffectPeriodAbility::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    abilityEffect_ = settings.abilityEffect;
}

void RaisedEffectPeriodAbility::TakeEffect() {
    StartActivePeriod(PeriodSeconds(), false);
    // The cooldown starts together with the period, not after it, so a period of 5 seconds uses up
    // 5 seconds of a cooldown of 20.
    StartCooldown(Parameters().Cooldown());
    SwitchEffect(true);
}

void RaisedEffectPeriodAbility::ActiveEnd(Timer& timer) {
    timer.StopTimer();
    timer.ResetTimer();
    SwitchEffect(false);
    ActiveEnded();
}

void RaisedEffectPeriodAbility::Stop() {
    SwitchEffect(false);
    ActivePeriodAbility::Stop();
}

engine::Transform* RaisedEffectPeriodAbility::EffectTransform() {
    // Looked up on first need and then kept; an empty reference is simply tried again on the next
    // call.
    if (!effectTransform_) {
        if (engine::ParticleEmitter* effect = abilityEffect_.Get()) effectTransform_ = &effect->GetTransform();
    }
    return effectTransform_.Get();
}

void RaisedEffectPeriodAbility::SwitchEffect(bool isOn) {
    engine::ParticleEmitter* effect = abilityEffect_.Get();
    if (effect == nullptr) return;
    if (isOn) {
        // The object is activated before playing, and on the way out the emitter stops before its
        // object is switched off.
        effect->GetGameObject().SetActive(true);
        effect->Play();
    } else {
        effect->Stop();
        effect->GetGameObject().SetActive(false);
    }
}

void RaisedEffectPeriodAbility::OnUpdate() {
    GamePerson* hero = Owner();
    if (hero == nullptr || !IsActive()) return;
    if (engine::Transform* placed = EffectTransform()) {
        placed->SetPosition(hero->GetTransform().Position() + engine::Vector3(0, EffectHeight(), 0));
    }
}

float RaisedEffectPeriodAbility::GetAttackSpeed(float value) {
    return IsActive() ? Parameters().AttackSpeedCoef() * value : 0.0f;
}

}  // namespace tarnvale
