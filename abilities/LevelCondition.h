#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// One unlock condition: an ability or talent node that must have reached a level.
class LevelCondition {
public:
    LevelCondition() = default;
    // The item must be a component that is levelled and shown (ILevel and IInfo).
    LevelCondition(engine::Component& parentInfo, int needLevel = 1);

    [[nodiscard]] bool IsDone() const;
    // The required item's localised name; empty once it is gone.
    std::string Name() const;
    int NeedLevel() const { return needLevel_; }
    const ILevel* Item() const;

    // The requirement lines for a list of conditions, joined by "or".
    static std::string AvailableDescription(const std::vector<LevelCondition>& conditions);
    // No conditions, or at least one done.
    [[nodiscard]] static bool IsAvailable(const std::vector<LevelCondition>& conditions);

    static constexpr const char* AVAILABLE_ONE_DESCRIPTION_LOCALIZE_KEY = "Abilities_Heroes_Required_Level";
    static constexpr const char* AVAILABLE_OR_DESCRIPTION_LOCALIZE_KEY = "Abilities_Heroes_or";

private:
    friend void from_json(const nlohmann::json& j, LevelCondition& condition);

    engine::Ref<engine::Component> parentInfo_;
    int needLevel_ = 1;
};

// Templates write {"item": "<path of the ability or node>", "needLevel": 2}.
// An item without a levelled, shown component is refused.
void from_json(const nlohmann::json& j, LevelCondition& condition);
void to_json(nlohmann::json& j, const LevelCondition& condition);

}  // namespace tarnvale
