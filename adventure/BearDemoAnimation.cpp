/*
 * Raises an ability's flag and number in the animator, waits for the ability's animation state to
 * begin, then lowers them again.
 */
#include "adventure/BearDemoAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BearDemoAnimation::Settings, isDebug, idleFrequency, maxSpeed)
TARNVALE_REGISTER_COMPONENT(BearDemoAnimation);

engine::Routine BearDemoAnimation::ActivateAbilityRoutine(int number) {
    SetBool("isActivatedAbility", true);
    SetInt("abilityNumber", number);
    if (!BaseStateTagIs("AbilityAnimation")) {
        co_await engine::WaitUntil([this] { return BaseStateTagIs("AbilityAnimation"); });
    }
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    constexpr int kHeldAbility = 2;
    // Number 1 goes back to 0 as soon as the state has begun; number 2 stays set until the 2
    // second wait below is over.
    if (number != kHeldAbility) SetInt("abilityNumber", 0);
    SetBool("isActivatedAbility", false);
    co_await engine::WaitSeconds{kSecondAbilityHold};
    SetInt("abilityNumber", 0);
}

}  // namespace tarnvale
