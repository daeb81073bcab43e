#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/AbilityComponent.h"
#include "abilities/AbilityParameters.h"
#include "abilities/AbilityState.h"
#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "abilities/LevelCondition.h"
#include "abilities/Parameters.h"
#include "combat/AttackTypeEnum.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class AbilityOwnerControls;
class GamePerson;
class GamePersonAnimation;

// What every hero ability shares: identity and display, opening and the
// talent tree, the effective parameters, mana, its state, and the events the
// hero, the abilities manager and the ability bar follow. The kinds decide
// what Run does; most start an animation and take effect on its event.
class AbilityBase : public AbilityComponent, public IInfo, public ILevel {
public:
    AbilityBase() : AbilityComponent("AbilityBase") {}

    struct Settings {
        std::string id;
        std::string nodeId;
        float lockTime = 2;
        int priority = 0;
        std::string abilityName;
        std::string abilityDescription;
        std::string abilityIconName;
        std::vector<LevelCondition> conditions;
        std::vector<engine::Ref<AbilityParameters>> parameters;
        tarnvale::Parameters baseValue;
        bool isOpen = false;
    };
    void Configure(const Settings& settings);

    engine::Event<void(AbilityBase&)> OnAbilityActivated;
    engine::Event<void(AbilityBase&)> OnAbilityDeactivated;
    engine::Event<void(AbilityBase&)> OnAbilityAnimationStarted;
    engine::Event<void(AbilityBase&)> OnAbilitySelected;
    engine::Event<void(AbilityBase&)> OnAbilityDeselected;
    engine::Event<void(AbilityBase&)> OnAbilityLevelChanged;

    // Identity and display.
    const std::string& Id() const override { return settings_.id; }
    const std::string& NodeId() const { return settings_.nodeId; }
    int Priority() const { return settings_.priority; }
    GamePerson* Owner() const { return owner_.Get(); }
    [[nodiscard]] bool IsOpen() const { return settings_.isOpen; }
    virtual AbilityState State() const { return state_; }
    virtual float LockTime() const { return settings_.lockTime; }
    std::string Name() const override;
    std::string Description() const override;
    std::string ShortInfo() const override { return settings_.baseValue.Info(); }
    std::string IconName() const override { return settings_.abilityIconName; }
    std::string AvailableDescription() const { return LevelCondition::AvailableDescription(settings_.conditions); }

    // Levels and the talent tree.
    int Level() const override { return settings_.isOpen ? 1 : 0; }
    int MaxLevel() const override { return 1; }
    [[nodiscard]] bool IsAvailableToLevelUp() const override {
        return LevelCondition::IsAvailable(settings_.conditions);
    }
    std::string LevelData() const override;
    void LevelUp() override;
    void LevelDowngrade() override;
    int LevelSum() const;
    // The root nodes still alive, in order.
    std::vector<AbilityParameters*> RootNodes() const;
    // This ability for its own node id, else the first node with the id, depth-first.
    ILevel* GetNodeLevelData(std::string_view nodeId);
    IInfo* GetNodeInfoData(std::string_view nodeId);
    // Its own node, on an ability the player starts.
    [[nodiscard]] bool Usable(std::string_view nodeId) const {
        return nodeId == settings_.nodeId && IsCooldownAbility();
    }
    // The first root node holding the key: its level over its maximum; 0 for a
    // maximum of 0; -1 when no root node holds the key.
    virtual float GetParameterProgress(ParameterEnum key) const;

    // Parameters and mana. The same bag every read, rebuilt each time.
    const tarnvale::Parameters& Parameters();
    int ManaCost() { return Parameters().ManaCost(); }
    [[nodiscard]] bool EnoughMana();
    virtual bool CanActive();

    // Actions.
    // Sets the owner and reads the stored level data; talent level changes
    // are followed from then on.
    virtual void Init(GamePerson& owner, const std::string& levelData);
    // The menus' form: no owner, only the stored levels read.
    void InitForMenu(const std::string& levelData);
    // The base step: debits the mana and raises OnAbilityActivated. Kinds
    // override it to start and call it when their effect takes place.
    [[nodiscard]] virtual bool Run();
    void Stop() override;
    virtual void Reset() {}
    virtual void UpdateState() {}
    // Forgets the owner and destroys the ability's object.
    void Destroy() override;

    void StartAnimation(AttackTypeEnum kind);
    void AbilitySelected();
    void AbilityDeselected();

    // True for the abilities the player starts from the bar.
    [[nodiscard]] virtual bool IsCooldownAbility() const { return false; }

protected:
    void SetState(AbilityState state) { state_ = state; }
    const Settings& GetSettings() const { return settings_; }
    // The owner's bridge on its own object, else the first among its children.
    GamePersonAnimation* OwnerAnimation() const override;
    // The owner as a hero that takes taps; nullptr for any other owner.
    AbilityOwnerControls* OwnerControls() const;
    [[nodiscard]] bool OwnerAlive() const;

    // The animation event arrived: the kinds take effect here and end with
    // the base Run. The base ignores it while the owner is gone or dead.
    void ActivateAbility() override;
    // The kind's effect, between unsubscribing and the base Run; nothing here.
    virtual void TakeEffect() {}
    // The common start of an ability that takes effect on its animation
    // event: refused unless it can start and the owner lives; then the
    // animation plays and the event is awaited.
    [[nodiscard]] bool RunOnAnimationEvent();

private:
    void NodeLevelChanged();
    void ReadLevelData(const std::string& levelData);

    Settings settings_;
    tarnvale::Parameters cachedValue_;
    engine::Ref<GamePerson> owner_;
    AbilityState state_ = AbilityState::Ready;
    bool nodesFollowed_ = false;
};

// In the header: every kind reuses the base's settings, and each registers in its own file.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AbilityBase::Settings, id, nodeId, lockTime, priority, abilityName,
                                                abilityDescription, abilityIconName, conditions, parameters, baseValue,
                                                isOpen)

}  // namespace tarnvale
