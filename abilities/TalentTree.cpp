/*
 * Runs the operations that span a whole set of talent roots: saving and restoring levels, summing
 * them, finding a node and merging parameters. Each starts from the roots still alive, while most
 * of the descent into children is left to the nodes.
 */
#include "abilities/TalentTree.h"

#include <unordered_set>

#include "abilities/AbilityParameters.h"
#include "abilities/Parameters.h"
#include "foundation/tools/TextFormat.h"

namespace tarnvale {

// Keeps the order of the roots, which fixes the order of saved fields and of parameter merging.
std::vector<AbilityParameters*> TalentTree::AliveRoots(const Roots& roots) {
    std::vector<AbilityParameters*> out;
    for (const auto& node : roots) {
        if (AbilityParameters* alive = node.Get()) out.push_back(alive);
    }
    return out;
}

std::string TalentTree::LevelData(bool open, const Roots& roots) {
    std::string data(TextFormat::BoolText(open));
    for (const AbilityParameters* node : AliveRoots(roots)) node->AppendLevelData(data);
    return data;
}

int TalentTree::LevelSum(int ownLevel, const Roots& roots) {
    int sum = ownLevel;
    for (const AbilityParameters* node : AliveRoots(roots)) sum += node->LevelSum();
    return sum;
}

AbilityParameters* TalentTree::FindNode(const Roots& roots, std::string_view nodeId) {
    for (AbilityParameters* node : AliveRoots(roots)) {
        if (AbilityParameters* found = node->GetNode(nodeId)) return found;
    }
    return nullptr;
}

// The bag is cleared before the base is copied, so the two must be different objects. A root at
// level 0 is skipped together with everything reached through it.
void TalentTree::FillParameters(Parameters& bag, bool open, const Parameters& baseValue, const Roots& roots) {
    bag.Clear();
    if (open) bag.CopyFrom(baseValue);
    for (const AbilityParameters* node : AliveRoots(roots)) {
        if (node->Level() > 0) node->GetParameters(bag);
    }
}

bool TalentTree::RepeatsNode(const Roots& roots) {
    std::unordered_set<const AbilityParameters*> seen;
    const std::vector<AbilityParameters*> alive = AliveRoots(roots);
    std::vector<const AbilityParameters*> pending(alive.begin(), alive.end());
    while (!pending.empty()) {
        const AbilityParameters* node = pending.back();
        pending.pop_back();
        // A second visit means a shared child or a cycle. Stopping here also keeps a cycle from
        // looping forever.
        if (!seen.insert(node).second) return true;
        for (const AbilityParameters* child : node->NextParameters()) pending.push_back(child);
    }
    return false;
}

// The first field is the open flag, the rest are node|level pairs. In "x;fire|2;ice", fire gets
// level 2 and ice, having no bar, is listed as unreadable; a trailing semicolon leaves an empty
// field that is listed too.
TalentTree::StoredLevels TalentTree::ApplyLevelData(std::string_view levelData, const Roots& roots) {
    std::vector<std::string_view> fields;
    std::string_view rest(levelData);
    while (true) {
        const std::size_t cut = rest.find(';');
        fields.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    StoredLevels stored;
    stored.openField = fields.front();
    stored.open = TextFormat::ParseBool(fields.front());
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        const std::size_t bar = field.find('|');
        const auto level = bar == std::string_view::npos ? std::nullopt : TextFormat::ParseInt32(field.substr(bar + 1));
        if (!level) {
            stored.unreadableNodes.push_back(field);
            continue;
        }
        // The owning root is not known here, so every root is offered the id and level.
        for (AbilityParameters* node : AliveRoots(roots)) node->InitLevel(field.substr(0, bar), *level);
    }
    return stored;
}

void TalentTree::FollowLevels(const Roots& roots, const std::function<void()>& changed) {
    for (AbilityParameters* node : AliveRoots(roots)) {
        // The callback is captured by copy, as the nodes may call it after this function has
        // returned.
        node->Init([changed](AbilityParameters&) { changed(); });
    }
}

}  // namespace tarnvale
