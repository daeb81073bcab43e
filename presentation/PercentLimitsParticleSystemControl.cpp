/*
 * Applies one value to a list of independent conditions. SetPercentValue passes it to each
 * condition's Update, which asks IsMet and then plays or stops that condition's targets; StopAll
 * stops them whatever the value.
 */
#include "presentation/PercentLimitsParticleSystemControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

using Condition = PercentLimitsParticleSystemControl::PlayConditionEnum;

// A name not in this table reads as the first entry, Less.
NLOHMANN_JSON_SERIALIZE_ENUM(Condition, {{Condition::Less, "Less"},
                                         {Condition::Equal, "Equal"},
                                         {Condition::More, "More"},
                                         {Condition::LessOrEqual, "LessOrEqual"},
                                         {Condition::MoreOrEqual, "MoreOrEqual"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PercentLimitsParticleSystemControl::PlayCondition, percentValue, playIf,
                                                targets)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PercentLimitsParticleSystemControl::Settings, conditions)
TARNVALE_REGISTER_COMPONENT(PercentLimitsParticleSystemControl);

// Finds how value lies to percentValue, then asks whether playIf accepts that side. With
// percentValue 50 and LessOrEqual, 49 and 50 are met and 51 is not.
bool PercentLimitsParticleSystemControl::PlayCondition::IsMet(float value) const {
    // Exact comparison on purpose: "equal" means the very value.
    if (value == percentValue) {
        return playIf == Condition::Equal || playIf == Condition::LessOrEqual || playIf == Condition::MoreOrEqual;
    }
    if (value > percentValue) return playIf == Condition::More || playIf == Condition::MoreOrEqual;
    if (value < percentValue) return playIf == Condition::Less || playIf == Condition::LessOrEqual;
    return false;  // not a number
}

void PercentLimitsParticleSystemControl::PlayCondition::Update(float value) const {
    if (!IsMet(value)) {
        Stop();
        return;
    }
    for (const auto& target : targets) {
        if (engine::ParticleEmitter* system = target.Get()) system->Play(true);
    }
}

void PercentLimitsParticleSystemControl::PlayCondition::Stop() const {
    for (const auto& target : targets) {
        if (engine::ParticleEmitter* system = target.Get()) system->Stop();
    }
}

void PercentLimitsParticleSystemControl::SetPercentValue(float value) {
    // Conditions run in list order, so for a system listed in two of them the later one decides.
    // With Less at 70 and at 30, a value of 50 plays the first group and stops the second.
    for (const PlayCondition& condition : settings_.conditions) condition.Update(value);
}

void PercentLimitsParticleSystemControl::StopAll() {
    for (const PlayCondition& condition : settings_.conditions) condition.Stop();
}

}  // namespace tarnvale
