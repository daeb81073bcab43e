#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/AbilityComponent.h"
#include "abilities/AbilityParameters.h"
#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "abilities/LevelCondition.h"
#include "abilities/Parameters.h"
#include "combat/AttackTypeEnum.h"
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
class AllyAbilityBase : public AbilityComponent, public ILevel {
public:
    AllyAbilityBase() : AbilityComponent("AllyAbilityBase") {}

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
    virtual float LockTime() const { return settings_.lockTime; }
    virtual std::string Name() const { return settings_.abilityName; }
    [[nodiscard]] bool Upgraded() const { return upgraded_; }

    // Levels: open or not is the only level.
    int Level() const override { return upgraded_ ? 1 : 0; }
    int MaxLevel() const override { return 1; }
    [[nodiscard]] bool IsAvailableToLevelUp() const override {
        return LevelCondition::IsAvailable(settings_.conditions);
    }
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

    [[nodiscard]] virtual bool CanActive();

    // Running.
    [[nodiscard]] virtual bool Run() = 0;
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
    [[nodiscard]] bool OwnerAlive() const;
    // The ally's animator.
    GamePersonAnimation* OwnerAnimation() const override;
    // The common run: refused unless it can start and the owner lives; the
    // movement stopped when asked, the animation played.
    [[nodiscard]] bool RunAnimation(bool stopMovement);
    // As RunAnimation, then ActivateAbility awaits the animation's event.
    [[nodiscard]] bool RunOnAnimationEvent(bool stopMovement);
    // A pooled shot of the template at the owner's shot pivot, not yet
    // flying; nullptr, logged, when the template is unknown or holds no shot.
    ShotObject* SpawnShot(const engine::TemplateRef& shotTemplate);
    // The first live enemy within the range of the owner that lies in its
    // strike corridor of that length; nullptr without one.
    GamePerson* FirstEnemyAhead(float range);

private:
    void NodeLevelChanged();

    Settings settings_;
    tarnvale::Parameters cachedValue_;
    bool upgraded_ = false;
    engine::Ref<Ally> owner_;
    bool nodesFollowed_ = false;
};

// In the header: every kind reuses the base's settings, and each registers in its own file.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AllyAbilityBase::Settings, id, nodeId, lockTime, priority, abilityName,
                                                conditions, parameters, baseValue)

}  // namespace tarnvale
