#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"

namespace tarnvale {

class AbilityParameters;
class Parameters;

// The talent nodes an ability holds and the level data kept for them,
// shared by the hero's abilities and the ones an ally replays. The level
// data is "True" or "False" for the open flag, then "<node id>|<level>" per
// node, all joined by ";".
class TalentTree final {
public:
    using Roots = std::vector<engine::Ref<AbilityParameters>>;

    // The root nodes still alive, in order.
    static std::vector<AbilityParameters*> AliveRoots(const Roots& roots);
    static std::string LevelData(bool open, const Roots& roots);
    static int LevelSum(int ownLevel, const Roots& roots);
    // The first node with the id, depth-first; nullptr without one.
    static AbilityParameters* FindNode(const Roots& roots, std::string_view nodeId);
    // Refills the bag: the base value while open, then every node with a level.
    static void FillParameters(Parameters& bag, bool open, const Parameters& baseValue, const Roots& roots);
    // True when some node is reachable twice: such a tree would be walked forever.
    [[nodiscard]] static bool RepeatsNode(const Roots& roots);

    // What non-empty level data held: the open flag when readable, and the
    // node entries that were not (the readable ones are set on the nodes).
    struct StoredLevels {
        std::optional<bool> open;
        std::string_view openField;
        std::vector<std::string_view> unreadableNodes;
    };
    // The views point into levelData.
    static StoredLevels ApplyLevelData(std::string_view levelData, const Roots& roots);
    // Calls changed whenever a node's level changes.
    static void FollowLevels(const Roots& roots, const std::function<void()>& changed);
};

}  // namespace tarnvale
