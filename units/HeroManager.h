#pragma once

#include <string>
#include <vector>

#include "combat/AttackTypeEnum.h"
#include "combat/HeroType.h"
#include "combat/PersonRegistry.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "units/Hero.h"

namespace tarnvale {

// The level's hero: made from the selected hero's model when the game asks
// for it, set up once from the catalogue and the profile, revived after a
// death at the nearest spawn point. Its instance events are re-published
// here, so that whoever follows the current hero (the camera, the effects,
// the statistics) need not hold it. Also
// keeps the partner's allies and the difficulty coefficient of the hero.
class HeroManager final : public SingletonComponent<HeroManager> {
public:
    struct Settings {
        bool spawnHeroByStartGameEvent = true;
        bool autoRespawn = true;
    };
    void Configure(const Settings& settings) {
        spawnHeroByStartGameEvent_ = settings.spawnHeroByStartGameEvent;
        autoRespawn_ = settings.autoRespawn;
    }

    // The camera follows the spawned hero with this factor.
    static constexpr float kCameraFollowFactor = 0.25f;

    static inline engine::StaticEvent<void(Hero&)> OnHeroSpawned;
    static inline engine::StaticEvent<void(Hero&)> OnHeroRespawned;
    static inline engine::StaticEvent<void(Hero&)> OnHeroKilled;
    // The current hero was credited with a kill.
    static inline engine::StaticEvent<void(Hero&)> OnHeroKilledEnemy;
    static inline engine::StaticEvent<void(Hero&, engine::Vector3, float)> OnHeroMoveToChanged;
    static inline engine::StaticEvent<void(Hero&, int)> OnHeroLevelChanged;
    static inline engine::StaticEvent<void(Hero&, int, int)> OnHeroExperienceChanged;
    static inline engine::StaticEvent<void(Hero&, int, int)> OnHeroHealthChanged;
    static inline engine::StaticEvent<void(Hero&, int, int)> OnHeroManaChanged;
    static inline engine::StaticEvent<void(Hero&, AttackTypeEnum)> OnHeroStartAttackAnimation;
    static inline engine::StaticEvent<void()> OnPauseHero;
    static inline engine::StaticEvent<void()> OnResumeHero;

    // The eight heroes in type order.
    static std::vector<HeroType> AllHeroTypes();
    // "Fox" ... "Spider" as resource and icon names use them; empty for None
    // and anything outside the eight heroes.
    static std::string GetHeroResourcesName(HeroType hero);

    // The hero of the scene's manager; nullptr before the spawn or without a manager.
    static Hero* CurrentHero();
    // Sets the hero up and takes it, only while no hero is held: one hero per manager.
    static void SetCurrentHero(Hero* hero);

    // Without a point: the start spawn point. A spawn while a hero is held
    // is refused, so no second copy of the model is left unset.
    void SpawnHero();
    void SpawnHero(engine::Transform* point);
    void SpawnHero(int personId, engine::Transform* point);
    // The countdown's end: revive at the spawn point nearest to the body.
    void RespawnHero(GamePerson& person);
    // Without a point: the spawn point nearest to the hero.
    void RespawnHero(Hero& hero, engine::Transform* rebirthPoint);

    void UpdateAbilities();
    void UpdateDifficultCoef(GamePerson* person = nullptr, int level = 0);
    float DificultCoef() const { return difficultCoef_; }

    void AllySpawned(GamePerson& ally) { (void)allies_.Add(ally); }
    void AllyKilled(const GamePerson& ally) { (void)allies_.Remove(ally); }
    const std::vector<engine::Ref<GamePerson>>& Allies() const { return allies_.Persons(); }

    // Range queries are inclusive and report the dead too: callers test that.
    // Empty without a manager.
    static std::vector<engine::Ref<GamePerson>> GetHeroesInRange(const engine::Vector3& position, float range);
    static std::vector<engine::Ref<GamePerson>> GetAlliesInRange(const engine::Vector3& position, float range);
    // The living ones of the above, added after what `found` holds.
    static void AppendLivingHeroesInRange(const engine::Vector3& position, float range,
                                          std::vector<engine::Ref<GamePerson>>& found);
    static void AppendLivingAlliesInRange(const engine::Vector3& position, float range,
                                          std::vector<engine::Ref<GamePerson>>& found);

    void OffSpawnByStartGame();
    void OnSpawnByStartGame();
    void OffAutoRespawn() { autoRespawn_ = false; }
    void OnAutoRespawn() { autoRespawn_ = true; }
    [[nodiscard]] bool AutoRespawn() const { return autoRespawn_; }

    static void PauseAll();
    static void ResumeAll();
    void ForceDestroy();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void TakeHero(Hero& hero);
    void BindHeroEvents(Hero& hero);
    void WasKilledHero(GamePerson& body);
    void HeroRespawned(Hero& hero);

    bool spawnHeroByStartGameEvent_ = true;
    bool autoRespawn_ = true;
    engine::Ref<Hero> currentHero_;
    PersonRegistry<GamePerson> allies_;
    float difficultCoef_ = 1;
    // Switched on and off one by one, so held apart from the component's own.
    // What the manager follows of the hero it holds; the next hero's replace them.
    std::vector<engine::ListenHandle> heroHandles_;
    engine::ListenHandle spawnByStartGame_;
    engine::ListenHandle prepareToRelease_;
};

}  // namespace tarnvale
