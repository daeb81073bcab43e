#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/AttackTypeEnum.h"
#include "combat/HeroType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "units/GamePerson.h"

namespace tarnvale {

class AbilitiesContainer;
class AllyAbilityBase;
class AllyAnimation;
class AllyMovementAgent;

// The cooperative partner's hero as this client shows it. The server owns
// it: positions, targets, attacks, health, mana and level are written from
// outside, and locally it takes no damage and deals none. What it does on
// its own is face its target, fire a visual shot on the attack's hit event,
// keep health and mana inside its chain's limits and replay its abilities.
// Each hero kind answers Type; a hero with no kind of its own is a plain
// Ally whose model names the hero.
class Ally : public GamePerson {
public:
    struct Settings : GamePerson::Settings {
        // A member name of HeroType.
        std::string heroType = "None";
    };
    // The kinds that add no fields of their own keep the person's form.
    using GamePerson::Configure;
    // An unknown hero name is logged and leaves the ally at None.
    void Configure(const Settings& settings);

    // At or below this squared distance the target is too close to turn to.
    static constexpr float kRotateFilter = 0.1f;
    // Seconds between death and the model going.
    static constexpr float kDestroyDelay = 5.0f;
    // An effect stops this long after its own duration.
    static constexpr float kEffectTail = 0.1f;

    Ally();
    ~Ally() override;

    engine::Event<void(Ally&, int)> OnLevelChanged;
    engine::Event<void(Ally&)> OnKill;
    engine::Event<void(Ally&)> OnRespawn;

    // ---- identity ------------------------------------------------------
    virtual HeroType Type() const { return heroType_; }
    tarnvale::PersonType PersonType() const override { return PersonType::Ally; }
    // Always the server's mirror.
    ControlTypeEnum ControlType() const override { return ControlTypeEnum::Server; }
    void SetControlType(ControlTypeEnum /*controlType*/) override {}
    virtual float RotationSpeed() { return 2.0f; }

    // ---- components, looked up once ------------------------------------
    virtual AllyAnimation* Animator();
    AllyMovementAgent* Agent();

    // ---- set up and driven by the cooperative mode ----------------------
    // experience and visualRange are the server's and not used here.
    virtual void Init(const engine::Template* parameters, int level, int experience, float visualRange, float moveSpeed,
                      const engine::Vector3& spawnPosition);
    void Spawn() override;
    int Level();
    void SetLevel(int level);
    [[nodiscard]] bool SetAttackTarget(GamePerson* target) override;
    bool TryPlayAttack(int type) override;
    virtual void ShotActivate();
    float TakeDamage(const DamageInfo& damageInfo) override;
    void KilledEnemy() override;

    // ---- stats: the class inside the abilities inside the effects --------
    tarnvale::AbilitiesContainer& AbilitiesContainer();
    int Mana() override;
    void SetMana(int value) override;
    float HealthRegenerationPerSecondPercent() override { return 0; }
    float ManaRegenerationPerSecondPercent() override { return 0; }
    float Damage() override { return 0; }
    DamageTypeEnum DamageType() override { return DamageTypeEnum::None; }
    float PhysicsResist() override { return 0; }
    float MagicResist() override { return 0; }
    float MoveSpeed() const override { return lastMoveSpeed_; }
    float DodgeChance() override { return 0; }
    float CriticalChance() override { return 0; }
    float CriticalDamageChance() override { return 0; }
    [[nodiscard]] bool IsImmortal() override { return false; }
    bool IsStun() override { return false; }
    [[nodiscard]] bool IsInvisible() override { return false; }

    // ---- movement and targeting ----------------------------------------
    // Never moves: positions come through the agent's proxy updates.
    engine::Vector3 MoveTo(const engine::Vector3& position, float moveSpeed) override;
    GamePerson* GetMovementTarget(const Targets& targets) override;
    [[nodiscard]] bool SetAimOfPersecution(GamePerson* target) override;
    void StopMovement() override;
    [[nodiscard]] bool BlinkTo(const engine::Vector3& position);
    bool CanMove() override;
    [[nodiscard]] bool CanAttack();

    // ---- abilities -----------------------------------------------------
    // Entries of abilitiesData read "<id>=<level data>"; an ability takes the
    // first entry that starts with its own id and "=", and is left out without one.
    void InitAbilities(std::string_view abilitiesKey, const std::vector<std::string>& abilitiesData);
    // Runs the first held ability of that type.
    [[nodiscard]] bool PlayAbility(AttackTypeEnum type);
    std::vector<AllyAbilityBase*> Abilities();
    // Each held ability once it is set up, and again at every change of its
    // level; the kinds bring up their passive's look here.
    virtual void AbilitiesChanged(AllyAbilityBase& /*ability*/) {}

    // ---- effects -------------------------------------------------------
    // Plays the effect and stops it after its duration and a moment.
    virtual void ActivateEffect(engine::ParticleEmitter& effect);
    virtual engine::Routine ActivateEffectSteps(engine::Ref<engine::ParticleEmitter> effect);

    // ---- lifecycle -----------------------------------------------------
    void Pause() override;
    void Resume() override;
    void Respawn();
    void Death() override;
    engine::Routine WaitAndDestroyObject() override;
    void DestroySelfForce() override;

protected:
    LayerRef<IParametersContainer> EffectsChildContainer() override;

    // The ally's part of each handler, then the kind's; on destroy the kind's first.
    void PersonCreate() final { AllyCreate(); }
    void PersonStart() final { AllyStart(); }
    void PersonUpdate() final;
    void PersonDestroy() final;

    // Hooks of the ally kinds; empty here.
    virtual void AllyCreate() {}
    virtual void AllyStart() {}
    virtual void AllyUpdate() {}
    virtual void AllyDestroy() {}

private:
    class ClassLayer;

    // Exactly one ShotActivate per hit event, however often it is bound.
    void BindShot();
    void RotateToTarget();
    void SetColliderEnabled(bool enabled);

    engine::Ref<AllyAnimation> animator_;
    engine::Ref<AllyMovementAgent> agent_;
    std::shared_ptr<ClassLayer> classLayer_;
    std::shared_ptr<tarnvale::AbilitiesContainer> abilitiesContainer_;
    float lastMoveSpeed_ = 0;
    engine::ListenHandle onAttackHitted_;
    HeroType heroType_ = HeroType::None;
};

}  // namespace tarnvale
