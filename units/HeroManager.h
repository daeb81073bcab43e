#pragma once

#include <string>
#include <vector>

#include "abilities/AttackTypeEnum.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "units/Hero.h"
#include "units/HeroType.h"
#include "units/PersonRegistry.h"

namespace tarnvale {

// The level's hero. For now it only holds the current hero and names the
// heroes' resources; spawning, respawning and the hero's events come with
// the hero itself.
class HeroManager final : public SingletonComponent<HeroManager> {
public:
    // The current hero's life and its instance events, re-published for
    // whoever follows the hero without holding it.
    static inline engine::StaticEvent<void(Hero&)> OnHeroSpawned;
    static inline engine::StaticEvent<void(Hero&)> OnHeroRespawned;
    static inline engine::StaticEvent<void(Hero&)> OnHeroKilled;
    static inline engine::StaticEvent<void(Hero&, engine::Vector3, float)> OnHeroMoveToChanged;
    static inline engine::StaticEvent<void(Hero&, int)> OnHeroLevelChanged;
    static inline engine::StaticEvent<void(Hero&, int, int)> OnHeroExperienceChanged;
    static inline engine::StaticEvent<void(Hero&, int, int)> OnHeroHealthChanged;
    static inline engine::StaticEvent<void(Hero&, int, int)> OnHeroManaChanged;
    static inline engine::StaticEvent<void(Hero&, AttackTypeEnum)> OnHeroStartAttackAnimation;
    static inline engine::StaticEvent<void()> OnPauseHero;
    static inline engine::StaticEvent<void()> OnResumeHero;

    // The hero of the scene's manager; nullptr before the spawn or without a manager.
    static Hero* CurrentHero();
    // Taken only while no hero is held.
    static void SetCurrentHero(Hero* hero);

    // "Fox" ... "Spider" as resource and icon names use them; empty for None
    // and anything outside the eight heroes.
    static std::string GetHeroResourcesName(HeroType hero);

    // The partner's units on the level, each listed once.
    void AllySpawned(GamePerson& ally) { (void)allies_.Add(ally); }
    void AllyKilled(const GamePerson& ally) { (void)allies_.Remove(ally); }
    const std::vector<engine::Ref<GamePerson>>& Allies() const { return allies_.Persons(); }

    // Range queries are inclusive and report the dead too: callers test that.
    // Empty without a manager.
    static std::vector<engine::Ref<GamePerson>> GetHeroesInRange(const engine::Vector3& position, float range);
    static std::vector<engine::Ref<GamePerson>> GetAlliesInRange(const engine::Vector3& position, float range);

private:
    engine::Ref<Hero> currentHero_;
    PersonRegistry allies_;
};

}  // namespace tarnvale
