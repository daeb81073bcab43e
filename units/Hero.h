#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "combat/AbilityOwnerControls.h"
#include "combat/AttackTypeEnum.h"
#include "combat/HeroType.h"
#include "combat/InputFocus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Static.h"
#include "units/GamePerson.h"

namespace tarnvale {

namespace engine {
class GameObject;
class ParticleEmitter;
class SoundListener;
}  // namespace engine

class AbilitiesContainer;
class AbilitiesParticleSystem;
class BoostBase;
class BoostsContainer;
class HeroAnimation;
class HeroMovementAgent;
class IAbility;
class IDisplayedEffect;
class Inventory;
class Mind;
class Regeneration;
class ThingBase;
class Timer;

// The player's own unit on a level. Taps steer it: it is the default focus
// of the input stack (an aimed ability goes over it while it waits), the
// ground sends it to the nearest walkable cell, an enemy becomes its aim.
// Between taps its behaviour tree walks, chases and attacks through the
// hero's agent. It also carries the player's progress: the five-layer stat
// chain (class, boosts, things, abilities, effects), the stored level and
// experience, the things and the counters the end of a game reports. Each
// hero kind answers Type.
class Hero : public GamePerson, public AbilityOwnerControls, public InputFocus {
public:
    // At or below this squared length a turn direction is ignored.
    static constexpr float ROTATE_FACTOR = 0.1f;
    static constexpr int MAX_HERO_LEVEL = 65;
    // Seconds a dead hero stays active before its object is switched off.
    static constexpr float kDeactivateDelay = 5.0f;

    // Multipliers of every ability's cooldown and mana cost; the online
    // modes change them, and they go back to 1 whenever a hero goes.
    static inline engine::Static<float> coolDownCoef{1.0f};
    static inline engine::Static<float> manaCostCoef{1.0f};

    Hero();
    ~Hero() override;

    engine::Event<void(Hero&, engine::Vector3, float)> OnSetTouchDestination;
    engine::Event<void(Hero&, GamePerson&)> OnSetTouchTarget;
    engine::Event<void(Hero&, int)> OnLevelChanged;
    engine::Event<void(Hero&, int, int)> OnExperienceChanged;
    engine::Event<void(Hero&)> OnKill;
    engine::Event<void(Hero&)> OnRespawn;
    engine::Event<void(Hero&)> OnAbilitiesChanged;
    engine::Event<void(Hero&)> OnThingsChanged;
    engine::Event<void(Hero&)> OnBoostsChanged;
    engine::Event<void(Hero&)> OnUpdateDisplayedEffects;
    engine::Event<void(Hero&, AttackTypeEnum)> OnStartAttackAnimation;

    // ---- identity ------------------------------------------------------
    virtual HeroType Type() const = 0;
    tarnvale::PersonType PersonType() const override { return PersonType::Hero; }
    // The player's hero is always ours to drive.
    ControlTypeEnum ControlType() const override { return ControlTypeEnum::Client; }
    void SetControlType(ControlTypeEnum /*controlType*/) override {}

    // ---- components, looked up once ------------------------------------
    HeroAnimation* Animator();
    tarnvale::Mind* Mind();
    HeroMovementAgent* Agent();
    engine::SoundListener* Listener();
    // Added to the hero's object when missing, and bound to the hero.
    virtual tarnvale::Regeneration& Regeneration();
    virtual float RotationSpeed() { return 2.0f; }

    // ---- touch control -------------------------------------------------
    // Takes the routed taps again (on the focus stack, at the bottom when it
    // was not there yet); DontListenInput lets them pass it by unheard, as
    // while a volley flies or the hero is dead. Neither moves it in the stack.
    void ListenInput() override;
    void DontListenInput() override;
    void TakeTouchToPoint(const engine::Vector3& point) override;
    void TakeTouchToObject(engine::GameObject& object, std::int32_t enemyMask) override;
    void TouchedToTheObject(engine::GameObject& object, std::int32_t enemyMask);
    virtual void TouchedToPoint(const engine::Vector3& point);
    virtual void SetTouchedDestination(const engine::Vector3& point);
    void Go(const engine::Vector3& point) { TouchedToPoint(point); }

    // ---- aim and memory ------------------------------------------------
    GamePerson* AimOfPersecution() override;
    // Writes the aim into memory and moves the selection marker to it.
    void AssignAimOfPersecution(GamePerson* value);
    [[nodiscard]] bool SetAimOfPersecution(GamePerson* target) override;
    void ClearAimOfPersecution();
    void AimOfPersecutionDeath(GamePerson& person);
    void SetPointOfMovement(const std::optional<engine::Vector3>& value);
    void SetAimOfAttack(GamePerson* value);

    // ---- targets and attack --------------------------------------------
    GamePerson* GetAttackTarget(const Targets& targets) override;
    GamePerson* GetMovementTarget(const Targets& targets) override;
    GamePerson* GetNearestTarget(const Targets& targets);
    [[nodiscard]] bool SetAttackTarget(GamePerson* target) override;
    bool AttackProcessing(GamePerson* target);
    [[nodiscard]] bool CanAttack();
    Timer* LockAttackTimer();
    void TurnOffAttack();
    void TurnOnAttack(Timer& timer);
    virtual void AttackHit();
    virtual void ShotActivate();
    float TakeDamage(const DamageInfo& damageInfo) override;
    GamePerson* LastAggressor() const { return lastAggressor_.Get(); }

    [[nodiscard]] bool ManualLockAttack() const { return manualLockAttack_; }
    void SetManualLockAttack(bool value) { manualLockAttack_ = value; }
    [[nodiscard]] bool ManualLockMove() const { return manualLockMove_; }
    void SetManualLockMove(bool value) { manualLockMove_ = value; }
    [[nodiscard]] bool ManualLockRotation() const override { return manualLockRotation_; }
    void SetManualLockRotation(bool value) override { manualLockRotation_ = value; }

    // ---- movement ------------------------------------------------------
    engine::Vector3 MoveTo(const engine::Vector3& position, float moveSpeed) override;
    void StopMovement() override;
    [[nodiscard]] bool BlinkTo(const engine::Vector3& position);
    bool CanMove() override;
    void RotationTo(const engine::Vector3& direction);

    // ---- lifecycle -----------------------------------------------------
    void Respawn();
    void Spawn() override;
    void Death() override;
    engine::Routine WaitAndDestroyObject() override;
    void DestroySelfForce() override;
    void Pause() override;
    void Resume() override;
    void AssignInfoBar();
    void KilledEnemy() override;
    void PlayWin();
    float WinAnimationDuration();

    // ---- effects -------------------------------------------------------
    void ActivateEffect(engine::ParticleEmitter& particleSystem);
    // Set up from the hero's ability of the effect's id, when it holds one,
    // then played; the effect is left playing.
    void ActivateEffect(AbilitiesParticleSystem& effect);
    virtual engine::Routine ActivateEffectRoutine(engine::Ref<engine::ParticleEmitter> particleSystem);
    // Does nothing; a hook kept for the kinds.
    virtual void PassiveAbilityEffect() {}

    // ---- stat chain: class, boosts, things, abilities, effects ----------
    tarnvale::AbilitiesContainer& AbilitiesContainer();
    tarnvale::Inventory& Inventory();
    tarnvale::BoostsContainer& BoostsContainer();

    int Health() override;
    void SetHealth(int value) override;
    int Mana() override;
    void SetMana(int value) override;
    int MaxHealth() override;
    int MaxMana() override;
    float HealthRegenerationPerSecondPercent() override;
    float ManaRegenerationPerSecondPercent() override;
    float Damage() override;
    float CriticalDamageChance() override;
    // The things' bonus of the class's main attribute.
    float GetParametrByType(CharacterClassEnum heroClass);
    void UpdateParameters(GamePerson& owner) override;
    // Tells the displays to read DisplayedEffects() again.
    void UpdateDisplayedEffects();
    // Gathered from the abilities, effects and boosts on each call and held
    // by no one, so an effect that has ended is never listed: use at once.
    std::vector<IDisplayedEffect*> DisplayedEffects();

    // ---- level and experience ------------------------------------------
    int Level();
    void SetLevel(int value);
    [[nodiscard]] bool TrySetLevel(int level) override;
    int Experience();
    void SetExperience(int value);
    // A negative level means the stored one.
    int ExperienceToNextLevel(int level = -1);
    void AddExperience(int amount) override;
    int GettedExperience() const { return gettedExperience_; }
    int UpgradeFreePoints();
    // Takes a class template; the hero keeps its own copy at its level.
    void InitParameters(const engine::Template* parameters);

    // ---- abilities -----------------------------------------------------
    // Fresh copies of the key's abilities the first time; later calls (each
    // respawn) set the held ones up again from their stored levels.
    void InitAbilities(std::string_view abilitiesKey);
    virtual void AbilitiesChanged(IAbility* ability);
    std::vector<IAbility*> Abilities();
    IAbility* GetAbility(std::string_view id);
    std::vector<std::string> AbilityData();
    void StopAllAbilities();

    // ---- boosts --------------------------------------------------------
    void InitBoosts(const std::vector<std::string>& boostIds);
    void AddBoost(BoostBase& boost);
    void RemoveBoost(BoostBase& boost);
    void RemoveAllBoosts();
    std::vector<BoostBase*> Boosts();
    [[nodiscard]] bool IsBoostContains(std::type_index boostType);
    void BoostsChanged(BoostBase* boost);

    // ---- things --------------------------------------------------------
    // Identifier to count, as the profile keeps them. No more are made than
    // the inventory holds: the rest is logged and makes the answer false.
    [[nodiscard]] bool InitThings(const std::map<std::string, int>& things);
    // How many things a hero's inventory holds, all slots full.
    static int ThingsCapacity();
    // addTo: a slot index, or -1 for the inventory's own pick.
    [[nodiscard]] bool CreateAndAddThing(std::string_view id, int addTo = -1);
    bool AddThing(std::string_view id, int addTo = -1) { return CreateAndAddThing(id, addTo); }
    [[nodiscard]] bool AddThings(int addTo, const std::vector<std::string>& ids);
    bool RemoveThingById(std::string_view id, int removeFrom = -1);
    [[nodiscard]] bool RemoveThingsById(std::string_view id, int removeFrom = -1);
    bool RemoveThing(ThingBase& thing);
    void RemoveAllThings();
    std::vector<ThingBase*> Things();
    void ThingsActivated(ThingBase& thing);
    void SaveThings(tarnvale::Inventory& inventory);
    void ThingsChanged(ThingBase* thing);

    // ---- counters ------------------------------------------------------
    int DeadTimes() const { return deadTimes_; }
    int UseBottleTimes() const { return useBottleTimes_; }
    int UseScrollTimes() const { return useScrollTimes_; }
    // For the game's own counting outside the hero's death and things.
    void CountDeath() { ++deadTimes_; }
    void CountBottleUsed() { ++useBottleTimes_; }
    void CountScrollUsed() { ++useScrollTimes_; }

protected:
    LayerRef<IParametersContainer> EffectsChildContainer() override;

    // The hero's part of each handler, then the kind's; on destroy the kind's first.
    void PersonCreate() final;
    void PersonStart() final;
    void PersonUpdate() final;
    void PersonDestroy() final;

    // Hooks of the hero kinds; empty here.
    virtual void HeroCreate() {}
    virtual void HeroStart() {}
    virtual void HeroUpdate() {}
    virtual void HeroDestroy() {}

private:
    [[nodiscard]] bool IsBonusStage() const;
    void DropThingSubscriptions(int thingId);

    engine::Ref<HeroAnimation> animator_;
    engine::Ref<HeroMovementAgent> agent_;
    engine::Ref<tarnvale::Mind> mind_;
    engine::Ref<GamePerson> lastAggressor_;
    engine::Ref<Timer> lockAttackTimer_;
    engine::Ref<engine::SoundListener> listener_;
    // Shared: each layer holds the next one inside it.
    std::shared_ptr<tarnvale::AbilitiesContainer> abilitiesContainer_;
    std::shared_ptr<tarnvale::Inventory> inventory_;
    std::shared_ptr<tarnvale::BoostsContainer> boostsContainer_;
    engine::Ref<tarnvale::Regeneration> regeneration_;
    int gettedExperience_ = 0;
    int deadTimes_ = 0;
    int useBottleTimes_ = 0;
    int useScrollTimes_ = 0;
    bool manualLockAttack_ = false;
    bool manualLockMove_ = false;
    bool manualLockRotation_ = false;
    bool listenersLookedUp_ = false;
    bool takesTouches_ = false;

    // Subscriptions dropped one by one as what they follow ends; whatever is
    // left goes with the hero.
    engine::ListenHandle onAimDeath_;
    engine::ListenHandle onLockTimeOut_;
    engine::ListenHandle onAttackHitted_;
    engine::ListenHandle onAttackHitRunned_;
    engine::ListenHandle onStartGame_;
    engine::ListenHandle onInventoryChanged_;
    std::vector<engine::ListenHandle> abilitySubscriptions_;
    // By the thing's instance id; an entry goes with its thing.
    std::map<int, std::vector<engine::ListenHandle>> thingSubscriptions_;
};

}  // namespace tarnvale
