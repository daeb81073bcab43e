#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "abilities/LevelCondition.h"
#include "abilities/Parameters.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// One node of an ability's talent tree: its level, what unlocks it, its
// children and the parameter bag each level gives.
class AbilityParameters final : public CachedComponent, public IInfo, public ILevel {
public:
    struct Settings {
        // Never holds ";", "|", ":" or "=": they separate the stored level data.
        std::string nodeId;
        int maxLevel = 0;
        std::string parameterName;
        std::string description;
        std::string iconName;
        std::vector<LevelCondition> conditions;
        std::vector<engine::Ref<AbilityParameters>> nextParameters;
        // Element i is what level i + 1 gives.
        std::vector<Parameters> values;
        // The starting level.
        int level = 0;
    };
    // Out-of-range numbers and a bad node id are logged and fall back to safe values.
    void Configure(const Settings& settings);

    engine::Event<void(AbilityParameters&)> OnLevelChanged;
    engine::Event<void(AbilityParameters&)> OnDestroyInstance;

    const std::string& NodeId() const { return settings_.nodeId; }
    const std::string& ParameterName() const { return settings_.parameterName; }
    const std::vector<Parameters>& Values() const { return settings_.values; }
    const std::vector<LevelCondition>& Conditions() const { return settings_.conditions; }
    // The child nodes still alive, in order.
    std::vector<AbilityParameters*> NextParameters() const;

    int Level() const override { return settings_.level; }
    int MaxLevel() const override { return settings_.maxLevel; }
    [[nodiscard]] bool IsAvailableToLevelUp() const override {
        return LevelCondition::IsAvailable(settings_.conditions);
    }
    std::string LevelData() const override;
    void LevelUp() override;
    void LevelDowngrade() override;

    std::string Name() const override;
    std::string Description() const override;
    std::string ShortInfo() const override;
    std::string IconName() const override { return settings_.iconName; }
    std::string AvailableDescription() const { return LevelCondition::AvailableDescription(settings_.conditions); }

    int LevelSum() const;
    AbilityParameters* GetNode(std::string_view nodeId);
    [[nodiscard]] bool IsContainsKey(ParameterEnum key) const;
    // Merges this node's bag of its level, then its levelled children's, into `bag`.
    void GetParameters(Parameters& bag) const;
    // Sets the level as stored: neither clamped nor checked against the conditions.
    void InitLevel(std::string_view nodeId, int level);
    // The callback hears every level change in this subtree; it lives as long as the node.
    void Init(const std::function<void(AbilityParameters&)>& callback);
    // Appends this node's entry and its subtree's, pre-order, each after a ";".
    void AppendLevelData(std::string& out) const;
    void Destroy();

    // Node ids may not hold these: they split the stored level data.
    [[nodiscard]] static bool IsValidNodeId(std::string_view nodeId);

protected:
    void OnDestroy() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
