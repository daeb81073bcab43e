#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/AbilityParameters.h"
#include "abilities/AttackTypeEnum.h"
#include "abilities/IAbility.h"
#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "abilities/LevelCondition.h"
#include "abilities/Parameters.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class Ally;
class GamePerson;
class GamePersonAnimation;
class ShotObject;

// What every ability the partner's ally replays shares: identity, the open
// flag and talent tree read from the partner's level data, the parameter
// bag, and playing its animation on the ally. No cooldown, mana or taps:
// it runs whenever it is open, owned and not already running. The kinds
// produce their look on the animation's events.
class AllyAbilityBase : public CachedComponent, public ILevel, public IAbility {
public:
    struct Settings {
        std::string id;
        std::string nodeId;
        float lockTime = 2;
        int priority = 0;
        std::string abilityName;
        std::vector<LevelCondition> conditions;
        std::vector<engine::Ref<AbilityParameters>> parameters;
        tarnvale::Parameters baseValue;
    };
    void Configure(const Settings& settings);

    engine::Event<void(AllyAbilityBase&)> OnAbilityAnimationStarted;
    // The open flag or a talent node's level changed.
    engine::Event<void(AllyAbilityBase&)> OnAbilityLevelChanged;

    // Identity.
    const std::string& Id() const override { return settings_.id; }
    const std::string& NodeId() const { return settings_.nodeId; }
    int InstanceId() const { return GetGameObject().InstanceId(); }
    int Priority() const { return settings_.priority; }
    Ally* Owner() const { return owner_.Get(); }
    virtual AttackTypeEnum Type() const = 0;
    virtual float LockTime() const { return settings_.lockTime; }
    virtual std::string Name() const { return settings_.abilityName; }
    bool Upgraded() const { return upgraded_; }

    // Levels: open or not is the only level.
    int Level() const override { return upgraded_ ? 1 : 0; }
    int MaxLevel() const override { return 1; }
    bool IsAvailableToLevelUp() const override { return LevelCondition::IsAvailable(settings_.conditions); }
    std::string LevelData() const override;
    void LevelUp() override;
    void LevelDowngrade() override;
    int LevelSum() const;
    std::vector<AbilityParameters*> RootNodes() const;
    // This ability for its own node id, else the first node with the id, depth-first.
    ILevel* GetNodeLevelData(std::string_view nodeId);
    IInfo* GetNodeInfoData(std::string_view nodeId);

    // Numbers. The same bag every read, refilled each time.
    const tarnvale::Parameters& Parameters();
    virtual float GetParameterProgress(ParameterEnum /*parameter*/) const { return 1.0f; }

    // IAbility: an ally ability adds nothing to the ally's stats.
    engine::Event<void(IAbility&)>& OnDestroyInstance() override { return onDestroyInstance_; }
    bool IsActive() override { return true; }
    virtual bool CanActive();
    void Attack(Damage& /*attackInfo*/) override {}
    void Hit(const DamageInfo& /*hitInfo*/) override {}
    float GetStrength(float) override { return 0; }
    float GetAgility(float) override { return 0; }
    float GetIntelligence(float) override { return 0; }
    float GetHealthRegeneration(float) override { return 0; }
    int GetMaxHealth(int) override { return 0; }
    float GetManaRegeneration(float) override { return 0; }
    int GetMaxMana(int) override { return 0; }
    float GetDamage(float) override { return 0; }
    float GetPhysicsResist(float) override { return 0; }
    float GetMagicResist(float) override { return 0; }
    int GetArmor(int) override { return 0; }
    int GetAttackRange(int) override { return 0; }
    float GetVisualRange(float) override { return 0; }
    float GetAttackSpeed(float) override { return 0; }
    float GetMoveSpeed(float) override { return 0; }
    float GetDodgeChance(float) override { return 0; }
    float GetCriticalChance(float) override { return 0; }
    float GetCriticalDamageChance(float) override { return 0; }
    bool IsImmortal() override { return false; }
    bool IsInvisible() override { return false; }

    // Running.
    virtual bool Run() = 0;
    void Stop() override = 0;
    virtual void Reset() {}
    // Sets the owner and reads the partner's level data: "True" or "False",
    // then "<node id>|<level>" per node, all joined by ";".
    virtual void Init(Ally& owner, const std::string& levelData);
    // Forgets the owner and destroys the ability's object.
    void Destroy() override;
    // The owner plays the ability animation of that type; nothing for Default.
    void StartAnimation(AttackTypeEnum type);

protected:
    void OnDestroy() override;

    bool OwnerAlive() const;
    GamePersonAnimation* OwnerAnimation() const;
    // Binds ActivateAbility to the owner's custom call of the ability's own
    // number, never twice. False without a bridge.
    bool ListenActivation();
    void StopListenActivation();
    bool IsListening() const { return activation_.IsHeld(); }
    // The animation event arrived; nothing here.
    virtual void ActivateAbility() {}
    // The common run: refused unless it can start and the owner lives; the
    // movement stopped when asked, the animation played.
    bool RunAnimation(bool stopMovement);
    // As RunAnimation, then ActivateAbility awaits the animation's event.
    bool RunOnAnimationEvent(bool stopMovement);
    // A pooled shot of the template at the owner's shot pivot, not yet
    // flying; nullptr, logged, when the template is unknown or holds no shot.
    ShotObject* SpawnShot(const engine::TemplateRef& shotTemplate);
    // The first live enemy within the range of the owner that lies in its
    // strike corridor of that length; nullptr without one.
    GamePerson* FirstEnemyAhead(float range);

private:
    void NodeLevelChanged();
    AbilityParameters* FindNode(std::string_view nodeId) const;

    Settings settings_;
    tarnvale::Parameters cachedValue_;
    bool upgraded_ = false;
    engine::Ref<Ally> owner_;
    bool nodesFollowed_ = false;
    engine::Event<void(IAbility&)> onDestroyInstance_;
    engine::Subscription activation_;
};

// In the header: every kind reuses the base's settings, and each registers in its own file.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AllyAbilityBase::Settings, id, nodeId, lockTime, priority, abilityName,
                                                conditions, parameters, baseValue)

}  // namespace tarnvale
