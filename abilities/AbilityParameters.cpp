/*
 * Runs one node of a talent tree and, by recursion through NextParameters, the subtree below it.
 * Configure checks the settings, InitLevel then puts stored levels back, and Init hangs one
 * callback on each node. From there LevelUp and LevelDowngrade change the level and raise
 * OnLevelChanged. GetParameters and AppendLevelData walk the same links to collect what the levels
 * give and to write them out as text.
 */
#include "abilities/AbilityParameters.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

// A field missing from the JSON keeps the default of a fresh Settings instead of failing the load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AbilityParameters::Settings, nodeId, maxLevel, parameterName,
                                                description, iconName, conditions, nextParameters, values, level)
TARNVALE_REGISTER_COMPONENT(AbilityParameters);

bool AbilityParameters::IsValidNodeId(std::string_view nodeId) {
    return nodeId.find_first_of(";|:=") == std::string_view::npos;
}

void AbilityParameters::Configure(const Settings& settings) {
    settings_ = settings;
    // The order matters: the later messages quote the node id, and the level's range depends on
    // the corrected maxLevel. With maxLevel -1 and level 2, maxLevel becomes 0 first, then 2 lies
    // outside 0..0 and the level becomes 0.
    if (!IsValidNodeId(settings_.nodeId)) {
        engine::ReportDataError("talent node id '" + settings_.nodeId +
                                "' holds a separator of the level data; the node id is cleared");
        settings_.nodeId.clear();
    }
    if (settings_.maxLevel < 0) {
        engine::ReportDataError("talent node '" + settings_.nodeId + "': maxLevel " +
                                std::to_string(settings_.maxLevel) + " is below 0; it is 0");
        settings_.maxLevel = 0;
    }
    if (settings_.level < 0 || settings_.level > settings_.maxLevel) {
        engine::ReportDataError("talent node '" + settings_.nodeId + "': level " + std::to_string(settings_.level) +
                                " is outside 0.." + std::to_string(settings_.maxLevel) + "; it starts at 0");
        settings_.level = 0;
    }
    if (static_cast<int>(settings_.values.size()) < settings_.maxLevel) {
        engine::ReportDataError("talent node '" + settings_.nodeId + "' has " +
                                std::to_string(settings_.values.size()) + " bags for " +
                                std::to_string(settings_.maxLevel) + " levels; the missing levels give nothing");
    }
}

std::vector<AbilityParameters*> AbilityParameters::NextParameters() const {
    std::vector<AbilityParameters*> out;
    for (const auto& child : settings_.nextParameters) {
        // A link from a node to itself is left out, as it would send each recursive walk round
        // endlessly.
        if (AbilityParameters* node = child.Get(); node != nullptr && node != this) out.push_back(node);
    }
    return out;
}

std::string AbilityParameters::LevelData() const { return settings_.nodeId + "|" + std::to_string(settings_.level); }

void AbilityParameters::LevelUp() {
    // Unmet conditions or a full level leave quietly, so listeners hear of a level up only when
    // the level has risen.
    if (!IsAvailableToLevelUp() || settings_.level >= settings_.maxLevel) return;
    ++settings_.level;
    ActionExtension::SafeInvoke(OnLevelChanged, *this);
}

void AbilityParameters::LevelDowngrade() {
    settings_.level = std::max(0, settings_.level - 1);
    ActionExtension::SafeInvoke(OnLevelChanged, *this);
}

std::string AbilityParameters::Name() const { return LocalizationExtentions::Localized(settings_.parameterName); }

std::string AbilityParameters::Description() const {
    return IsAvailableToLevelUp() ? LocalizationExtentions::Localized(settings_.description) : AvailableDescription();
}

std::string AbilityParameters::ShortInfo() const {
    if (settings_.values.empty()) return {};
    const int last = static_cast<int>(settings_.values.size()) - 1;
    // The index is the level, not level - 1, so the text describes the next level's bag. With
    // three bags, level 1 shows element 1, which level 2 gives; at level 3 the clamp keeps it on
    // element 2, the last.
    return settings_.values[static_cast<std::size_t>(std::clamp(settings_.level, 0, last))].Info();
}

int AbilityParameters::LevelSum() const {
    int sum = settings_.level;
    // Unlike GetParameters, the sum also goes below children at level 0.
    for (const AbilityParameters* child : NextParameters()) sum += child->LevelSum();
    return sum;
}

AbilityParameters* AbilityParameters::GetNode(std::string_view nodeId) {
    // Depth first, this node before its children; the first match wins.
    if (settings_.nodeId == nodeId) return this;
    for (AbilityParameters* child : NextParameters()) {
        if (AbilityParameters* found = child->GetNode(nodeId)) return found;
    }
    return nullptr;
}

bool AbilityParameters::IsContainsKey(ParameterEnum key) const {
    return std::any_of(settings_.values.begin(), settings_.values.end(),
                       [key](const Parameters& bag) { return bag.IsContains(key); });
}

void AbilityParameters::GetParameters(Parameters& bag) const {
    // Level 2 reads element 1. Level 0 gives -1, so the node adds nothing of its own, and neither
    // does a level beyond the last bag.
    const int index = settings_.level - 1;
    if (index >= 0 && index < static_cast<int>(settings_.values.size())) {
        bag.SetValues(settings_.values[static_cast<std::size_t>(index)]);
    }
    for (const AbilityParameters* child : NextParameters()) {
        // A child at level 0 cuts off its whole branch: levelled nodes beneath it do not reach the
        // bag.
        if (child->Level() > 0) child->GetParameters(bag);
    }
}

void AbilityParameters::InitLevel(std::string_view nodeId, int level) {
    if (settings_.nodeId == nodeId) {
        // Written without OnLevelChanged, so restoring a stored level does not look like an
        // upgrade to listeners.
        settings_.level = level;
        return;
    }
    for (AbilityParameters* child : NextParameters()) child->InitLevel(nodeId, level);
}

void AbilityParameters::Init(const std::function<void(AbilityParameters&)>& callback) {
    Listen(OnLevelChanged, callback);
    for (AbilityParameters* child : NextParameters()) child->Init(callback);
}

void AbilityParameters::AppendLevelData(std::string& out) const {
    // A node "a" at level 2 with a child "b" at level 0 appends ";a|2;b|0".
    out += ";" + LevelData();
    for (const AbilityParameters* child : NextParameters()) child->AppendLevelData(out);
}

void AbilityParameters::Destroy() { engine::Destroy(&GetGameObject()); }

void AbilityParameters::OnDestroy() { ActionExtension::SafeInvoke(OnDestroyInstance, *this); }

}  // namespace tarnvale
