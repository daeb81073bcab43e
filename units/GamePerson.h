#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/CombatPerson.h"
#include "combat/DamageInfo.h"
#include "combat/EffectsContainer.h"
#include "combat/PersonActions.h"
#include "combat/PersonType.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "units/CharacterClass.h"
#include "units/ControlTypeEnum.h"

namespace tarnvale {

class Damage;
class ShotObject;
class EffectBase;

// Base of every fighting unit: its stat chain (a copy of its class inside
// an effects container), its health, its damage in and out, its last
// target and its life from spawn to destruction. Movement and the choice of
// targets are hooks the kinds fill in.
class GamePerson : public CombatPerson, public PersonActions {
public:
    // The unit template's authored values.
    struct Settings {
        engine::Ref<engine::Transform> infoBarPivot;
        engine::Ref<engine::Transform> titleBarPivot;
        float durationAttackAnimation = 1;
        // Must be positive: it divides the move speed.
        float etalonMoveSpeed = 1;
        engine::TemplateRef shotTemplate;
        engine::Ref<engine::Transform> shotPivot;
        // The component that casts the unit's shadow; switched off as it goes.
        engine::Ref<engine::Component> shadow;
        std::vector<engine::Ref<engine::GameObject>> meshes;
        std::vector<engine::Ref<engine::GameObject>> particles;
    };

    // The random factor of every outgoing hit lies in this range.
    static constexpr float kFloatingDamageMin = 0.95f;
    static constexpr float kFloatingDamageMax = 1.05f;
    // Length of the dodge and critical sequences.
    static constexpr int kSequenceLength = 100;
    // Seconds between DestroySelf and the container going.
    static constexpr float kDestroyDelay = 3.0f;
    // The miss text's localisation key.
    static constexpr const char* kMissTextKey = "GS_AttackInfo_miss";

    GamePerson();
    ~GamePerson() override;

    engine::Event<void(GamePerson&)> OnSpawn;
    engine::Event<void(GamePerson&, int, int)> OnHealthChanged;
    engine::Event<void(GamePerson&, int, int)> OnManaChanged;
    engine::Event<void(GamePerson&)> OnEffectsChanged;
    engine::Event<void(GamePerson&, GamePerson*)> OnLastTargetChanged;
    engine::Event<void(GamePerson&, GamePerson*)> OnAttackTargetChanged;
    engine::Event<void(GamePerson&, GamePerson*)> OnAimOfPersecutionChanged;
    engine::Event<void(GamePerson&, engine::Vector3, float)> OnMoveToChanged;
    // Raised last while the unit is destroyed.
    engine::Event<void(GamePerson&)> OnObjectDestroyed;

    // Given before the component is attached.
    void Configure(const Settings& settings) { settings_ = settings; }

    static float FloatingDamageCoef();

    virtual tarnvale::PersonType PersonType() const = 0;
    [[nodiscard]] virtual bool TrySetLevel(int /*level*/) { return false; }
    virtual bool TryPlayAttack(int /*type*/) { return false; }
    // Act and answer true only for a server-driven mirror.
    [[nodiscard]] bool TrySetHealth(int health);
    bool TrySetMana(int mana);
    [[nodiscard]] bool TryShowInfo(const std::string& text, const DamageProperties& properties);

    virtual ControlTypeEnum ControlType() const { return controlType_; }
    virtual void SetControlType(ControlTypeEnum controlType) { controlType_ = controlType; }
    [[nodiscard]] bool IsClientControlled() const { return ControlType() == ControlTypeEnum::Client; }
    bool IsServerControlled() const override { return ControlType() == ControlTypeEnum::Server; }
    GamePerson& AsGamePerson() override { return *this; }

    // Taken from the engine object on first read unless set.
    int PersonId();
    void SetPersonId(int id) { personId_ = id; }

    // The outermost stat layer, made on first use around the class copy
    // present then: set the class before the first stat read.
    tarnvale::EffectsContainer& EffectsContainer();
    IParametersContainer& Parameters() { return EffectsContainer(); }
    std::vector<std::shared_ptr<EffectBase>> Effects() { return EffectsContainer().Effects(); }
    void AddEffect(std::shared_ptr<EffectBase> effect);
    void RemoveAllEffects();

    virtual void AddHealth(int amount);
    virtual void AddMana(int amount);
    virtual void DebitMana(int amount);
    virtual void AddExperience(int /*amount*/) {}

    virtual CharacterClass* BaseParameters() const { return baseParameters_.Get(); }
    // Drops the held copy, then makes a child copy of the template; nullptr
    // leaves none. A template without a class is logged and leaves none.
    virtual void SetBaseParameters(const engine::Template* value);
    virtual CharacterClassEnum ClassType();

    virtual float Strength() { return Parameters().Strength(); }
    virtual float Agility() { return Parameters().Agility(); }
    virtual float Intelligence() { return Parameters().Intelligence(); }
    // Never above MaxHealth, even when that fell below the stored value.
    virtual int Health();
    // Clamped to [0, MaxHealth], then OnHealthChanged.
    virtual void SetHealth(int value);
    virtual int MaxHealth() { return Parameters().MaxHealth(); }
    virtual int Mana() { return 0; }
    virtual void SetMana(int /*value*/) {}
    virtual int MaxMana() { return 0; }
    virtual float HealthRegenerationPerSecondPercent() { return 0; }
    virtual float ManaRegenerationPerSecondPercent() { return 0; }
    virtual float Damage() { return Parameters().Damage(); }
    virtual DamageTypeEnum DamageType() { return Parameters().DamageType(); }
    virtual float PhysicsResist() { return Parameters().PhysicsResist(); }
    virtual float MagicResist() { return Parameters().MagicResist(); }
    virtual int AttackRange() { return Parameters().AttackRange(); }
    virtual float VisualRange() { return Parameters().VisualRange(); }
    virtual float AttackSpeed() { return Parameters().AttackSpeed(); }
    virtual float AnimatorAttackSpeed() { return AttackSpeed() * settings_.durationAttackAnimation; }
    // Const for the trees; the chain is made on first read all the same.
    float MoveSpeed() const override { return const_cast<GamePerson*>(this)->Parameters().MoveSpeed(); }
    virtual float AnimatorMoveSpeed() { return MoveSpeed() / settings_.etalonMoveSpeed; }
    virtual float DodgeChance() { return Parameters().DodgeChance(); }
    virtual float CriticalChance() { return Parameters().CriticalChance(); }
    // The multiplier of a critical hit.
    virtual float CriticalDamageChance() { return Parameters().CriticalDamageChance(); }
    [[nodiscard]] virtual bool IsImmortal() { return Parameters().IsImmortal(); }
    virtual bool IsStun() { return Parameters().IsStun(); }
    [[nodiscard]] virtual bool IsInvisible() { return Parameters().IsInvisible(); }
    bool IsDeath() const override { return isDeath_; }
    [[nodiscard]] bool IsPaused() const { return isPaused_; }

    void HealthChanged();
    void ManaChanged();

    // Re-applied by a kind after every change of its effects.
    virtual void UpdateParameters(GamePerson& /*owner*/) {}

    virtual void Pause() { isPaused_ = true; }
    virtual void Resume() { isPaused_ = false; }

    // One draw from each outcome sequence.
    [[nodiscard]] bool IsMissing();
    bool IsCritical();

    // A received hit; returns the amount taken.
    float TakeDamage(const DamageInfo& damageInfo) override;
    // A fresh order from this unit to the target; the caller queues it.
    virtual std::shared_ptr<tarnvale::Damage> InflictDamage(GamePerson* target);
    // A floating text over the unit, coloured by the hit's markers.
    virtual void ShowInfo(const std::string& text, const DamageProperties& properties);
    // The colour ShowInfo picks: first match of CustomColor, Critical, poison.
    static engine::Color InfoColor(const DamageProperties& properties);

    [[nodiscard]] bool SetAttackTarget(GamePerson* target) override;
    // The first live one of the list; nullptr for an empty list.
    GamePerson* GetAttackTarget(const Targets& targets) override;
    virtual void SuccessfulAttack(const DamageInfo& /*damageInfo*/, float /*actualDamageAmount*/) {}
    virtual void UnsuccessfulAttack(const DamageInfo& /*damageInfo*/, float /*actualDamageAmount*/) {}
    GamePerson* LastTarget() const { return lastTarget_.Get(); }
    void SetLastTarget(GamePerson* target);
    [[nodiscard]] bool IsValidLastTarget() const;

    virtual void Spawn();
    virtual void DestroySelf();
    virtual engine::Routine WaitAndDestroyObject();
    virtual void DestroySelfForce();
    void KillSelf() { Death(); }
    virtual void KilledEnemy() {}
    // Once per life: the dead flag, then OnDeath.
    virtual void Death();

    [[nodiscard]] virtual bool CanMove() { return false; }
    virtual GamePerson* AimOfPersecution() { return nullptr; }
    [[nodiscard]] virtual bool SetAimOfPersecution(GamePerson* target);
    bool IsValidAimOfPersecution();
    engine::Vector3 MoveTo(const engine::Vector3& position, float moveSpeed) override;
    GamePerson* GetMovementTarget(const Targets& targets) override;
    void StopMovement() override {}

    engine::Transform* InfoBarPivot() const { return settings_.infoBarPivot.Get(); }
    engine::Transform* TitleBarPivot() const { return settings_.titleBarPivot.Get(); }
    engine::Transform* ShotPivot() const { return settings_.shotPivot.Get(); }
    const engine::TemplateRef& ShotTemplate() const { return settings_.shotTemplate; }
    std::vector<engine::GameObject*> Meshes() const;
    std::vector<engine::GameObject*> Particles() const;
    engine::Component* Shadow() const { return settings_.shadow.Get(); }

protected:
    // What every landed or missed hit goes through, whoever controls the unit: dodge,
    // immortality, resist, rounding, the shown number, health, then death or the hit's
    // effects. beforeHealthDrop sees the rounded amount just before health falls.
    float LandDamage(const DamageInfo& damageInfo, const std::function<void(float)>& beforeHealthDrop = {});
    // A shot of this unit's template from the pool at its shot pivot (or its
    // position), not yet flying; null, logged, when the template is unknown or holds no shot.
    ShotObject* SpawnShot();
    // The same with another template than the unit's own.
    ShotObject* SpawnShot(const engine::TemplateRef& shotTemplate);
    // What the effects layer wraps: the class copy here; a kind with more
    // layers in between hands over its own next layer.
    virtual LayerRef<IParametersContainer> EffectsChildContainer();

    // The handlers are the person's; each level below adds its own work
    // through the hooks, so no kind has to remember to call a base.
    void OnCreate() final;
    void OnStart() final;
    // Ticks the effects, then the kind's part.
    void OnUpdate() final;
    // The kind's part first, then the events and effects are dropped.
    void OnDestroy() final;

    // Hooks of the next level down; empty here.
    virtual void PersonCreate() {}
    virtual void PersonStart() {}
    virtual void PersonUpdate() {}
    virtual void PersonDestroy() {}

    // True for a kind whose whole frame, effects included, waits while it is paused.
    [[nodiscard]] virtual bool FreezesWhilePaused() const { return false; }
    // False for a kind whose own start takes the place of the person's: its
    // parameters then do not follow its effects.
    [[nodiscard]] virtual bool RefreshesParametersOnEffects() const { return true; }

private:
    void EffectsChanged(EffectBase& effect);
    // Takes the next entry, refilling the sequence at the start of each pass.
    [[nodiscard]] static bool Draw(std::vector<bool>& sequence, int& counter, float chance);
    // The object DestroySelf takes away: the unit's container.
    engine::GameObject& ContainerObject();

    Settings settings_;
    std::vector<bool> missDamages_;
    int damageCounter_ = 0;
    bool isDeath_ = false;
    bool isPaused_ = false;
    ControlTypeEnum controlType_ = ControlTypeEnum::Client;
    engine::Ref<CharacterClass> baseParameters_;
    std::vector<bool> criticalAttacks_;
    int attackCounter_ = 0;
    engine::Ref<GamePerson> lastTarget_;
    std::optional<int> personId_;
    std::unique_ptr<tarnvale::EffectsContainer> effectsContainer_;
    // The end of every effect offered, heard until that effect is gone.
    struct EffectEnd {
        std::weak_ptr<EffectBase> effect;
        engine::ListenHandle handle;
    };
    std::vector<EffectEnd> effectEnds_;
};

}  // namespace tarnvale
