/*
 * Starts an ability clip by raising its flag and number, then waits for the animator to enter the
 * tagged state before resetting them.
 */
#include "units/BearAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/HeroAnimationSettingsJson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(BearAnimation);

engine::Routine BearAnimation::ActivateAbilityRoutine(int number) {
    SetBool("isActivatedAbility", true);
    SetInt("abilityNumber", number);
    if (!BaseStateTagIs("AbilityAnimation")) {
        co_await engine::WaitUntil([this] { return BaseStateTagIs("AbilityAnimation"); });
    }
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    // Resetting only after the wait keeps the number readable until the clip has begun.
    if (number != 2) SetInt("abilityNumber", 0);
    SetBool("isActivatedAbility", false);
}

}  // namespace tarnvale
