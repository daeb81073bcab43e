/*
 * Judges each kind of star condition by fetching the level's statistics and testing one or two of
 * their answers. Every IsDone takes the same path: Statistics gives the manager or null, and the
 * null test stands first in the && so that a level without statistics yields false instead of a
 * null dereference. The two kinds with a parameter of their own split their settings in Configure,
 * passing the text and the next condition on to the base class.
 */
#include "levels/StarQuestConditions.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "statistics/StarStatisticsManager.h"

namespace tarnvale {

// A field absent from the JSON keeps the value of a default-constructed Settings, so an ability
// condition without useAbilityTimes reads 0. The base's fields are listed again for the derived
// kinds because their Settings do not inherit from the base's.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StarQuestConditionBase::Settings, description, nextCondition)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WinCharacterStarCondition::Settings, description, nextCondition,
                                                characterType)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UseAbilityStarCondition::Settings, description, nextCondition,
                                                useAbilityTimes)
TARNVALE_REGISTER_COMPONENT(WinGameStarCondition);
TARNVALE_REGISTER_COMPONENT(WinGameInFiveMinutesStarCondition);
TARNVALE_REGISTER_COMPONENT(WinCharacterStarCondition);
TARNVALE_REGISTER_COMPONENT(DoNotDieStarCondition);
TARNVALE_REGISTER_COMPONENT(DoNotHitBaseStarCondition);
TARNVALE_REGISTER_COMPONENT(DoNotHitBaseMoreThenHalf);
TARNVALE_REGISTER_COMPONENT(DoNotUseAbilitiesStarCondition);
TARNVALE_REGISTER_COMPONENT(UseAbilityStarCondition);
TARNVALE_REGISTER_COMPONENT(DoNotUseBottlesStarCondition);
TARNVALE_REGISTER_COMPONENT(DoNotUseBottlesAndScrollsStarCondition);
TARNVALE_REGISTER_COMPONENT(DoNotUseTowerStarCondition);
TARNVALE_REGISTER_COMPONENT(DoNotUseWireTrap);
TARNVALE_REGISTER_COMPONENT(ActivateAllTrapsStarCondition);
TARNVALE_REGISTER_COMPONENT(KillAllNeutralsStarCondition);
TARNVALE_REGISTER_COMPONENT(LightAllFireplacesStarCondition);

bool WinGameStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("WinGameStarCondition");
    return s != nullptr && s->IsGameResultEquals(GameResultEnum::Win);
}

bool WinGameInFiveMinutesStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("WinGameInFiveMinutesStarCondition");
    return s != nullptr && s->IsGamePassedLessThanFiveMinutes();
}

void WinCharacterStarCondition::Configure(const Settings& settings) {
    // The base has a Settings type of its own, so the two shared fields are repacked for it.
    // Without this call Description() would stay empty and NextCondition() null.
    StarQuestConditionBase::Configure({settings.description, settings.nextCondition});
    characterType_ = settings.characterType;
}

bool WinCharacterStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("WinCharacterStarCondition");
    return s != nullptr && s->IsCharacterClassEquals(characterType_);
}

bool DoNotDieStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("DoNotDieStarCondition");
    // Holds while the count is 0 and fails from 1 on, so a true answer early in the level can turn
    // false later.
    return s != nullptr && s->DeathHeroTimes() == 0;
}

bool DoNotHitBaseStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("DoNotHitBaseStarCondition");
    return s != nullptr && !s->IsBaseDamaged();
}

bool DoNotHitBaseMoreThenHalf::IsDone() const {
    const StarStatisticsManager* s = Statistics("DoNotHitBaseMoreThenHalf");
    // More lenient than DoNotHitBaseStarCondition: a damaged base still passes until the
    // statistics judge the damage to be more than half.
    return s != nullptr && !s->IsBaseDamagedMoreThanHalf();
}

bool DoNotUseAbilitiesStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("DoNotUseAbilitiesStarCondition");
    return s != nullptr && s->AbilityUseTimes() == 0;
}

void UseAbilityStarCondition::Configure(const Settings& settings) {
    StarQuestConditionBase::Configure({settings.description, settings.nextCondition});
    useAbilityTimes_ = settings.useAbilityTimes;
}

bool UseAbilityStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("UseAbilityStarCondition");
    // The bound is inclusive: with useAbilityTimes_ at 3, two uses fail and the third meets it. At
    // the default of 0 a count of 0 already passes.
    return s != nullptr && s->AbilityUseTimes() >= useAbilityTimes_;
}

bool DoNotUseBottlesStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("DoNotUseBottlesStarCondition");
    return s != nullptr && s->BottleUseTimes() == 0;
}

bool DoNotUseBottlesAndScrollsStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("DoNotUseBottlesAndScrollsStarCondition");
    // Both counts must be 0: no scrolls but one bottle gives true && false, so the star is not
    // earned.
    return s != nullptr && s->ScrollUseTimes() == 0 && s->BottleUseTimes() == 0;
}

bool DoNotUseTowerStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("DoNotUseTowerStarCondition");
    return s != nullptr && !s->IsTowerTrapUsed();
}

bool DoNotUseWireTrap::IsDone() const {
    const StarStatisticsManager* s = Statistics("DoNotUseWireTrap");
    return s != nullptr && !s->IsWireTrapUsed();
}

bool ActivateAllTrapsStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("ActivateAllTrapsStarCondition");
    return s != nullptr && s->IsAllTrapsActivated();
}

bool KillAllNeutralsStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("KillAllNeutralsStarCondition");
    return s != nullptr && s->IsAllNeutralsKilled();
}

bool LightAllFireplacesStarCondition::IsDone() const {
    const StarStatisticsManager* s = Statistics("LightAllFireplacesStarCondition");
    return s != nullptr && s->IsAllFireplacesLighted();
}

}  // namespace tarnvale
