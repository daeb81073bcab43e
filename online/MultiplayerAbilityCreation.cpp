/*
 * Puts the two sides of the ability on the current hero as timed effects, one when the local
 * player uses it and one when it is used against that player. Configure stores the numbers, and
 * each activation passes them to a new effect together with the ability's life time. With no
 * current hero an activation returns early, so its side is not started.
 */
#include "online/MultiplayerAbilityCreation.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "online/MultiplayerEffects.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerAbilityCreation::Settings, MultiplayerAbilityBase::Settings,
                              ownerAbilityCooldownIncrement, opponentAttackSpeedDecrement, opponentManaCostDecrement)
TARNVALE_REGISTER_COMPONENT(MultiplayerAbilityCreation);

void MultiplayerAbilityCreation::Configure(const Settings& settings) {
    // The numbers below are read at activation, so a later call changes only the effects started
    // after it.
    ConfigureAbility(settings);
    ownerAbilityCooldownIncrement_ = settings.ownerAbilityCooldownIncrement;
    opponentAttackSpeedDecrement_ = settings.opponentAttackSpeedDecrement;
    opponentManaCostDecrement_ = settings.opponentManaCostDecrement;
}

void MultiplayerAbilityCreation::ActivateOwnerEffect() {
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return;
    // The effect writes this number straight into Hero::coolDownCoef; it does not multiply what is
    // there.
    hero->AddEffect(std::make_shared<MultiplayerOwnerEffectCreation>(LifeTime(), ownerAbilityCooldownIncrement_));
    PlayMark(GamePlayEffectType::CreationHero, {0.0f, 2.0f, 0.0f}, *hero, false, LifeTime());
    StartOwnerSide();
}

void MultiplayerAbilityCreation::ActivateOpponentEffect() {
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return;
    hero->AddEffect(std::make_shared<MultiplayerOpponentEffectCreation>(LifeTime(), opponentAttackSpeedDecrement_,
                                                                        opponentManaCostDecrement_));
    PlayMark(GamePlayEffectType::CreationMobs, {0.0f, 2.0f, 0.0f}, *hero, false, LifeTime());
    StartOpponentSide();
}

}  // namespace tarnvale
