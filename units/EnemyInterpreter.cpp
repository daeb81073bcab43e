/*
 * Groups weighted enemy entries by type key and draws one of them by chance, handing back its name
 * and chest id together.
 */
#include "units/EnemyInterpreter.h"

namespace tarnvale {

void EnemyInterpreter::Add(const std::string& type, std::string enemy, float chance, std::string chestId) {
    types_[type].emplace_back(std::move(enemy), chance, std::move(chestId));
}

std::string EnemyInterpreter::GetEnemy(std::string_view type, std::string& chestId) const {
    // Cleared before the lookup, so no early return leaves the caller holding the chest of an
    // earlier pick.
    chestId.clear();
    const auto found = types_.find(type);
    if (found == types_.end()) return {};
    std::vector<const EnemySelectData*> entries;
    entries.reserve(found->second.size());
    for (const EnemySelectData& entry : found->second) entries.push_back(&entry);
    const std::optional<const EnemySelectData*> picked = Dice::ThrowDice(entries);
    if (!picked || *picked == nullptr) return {};
    chestId = (*picked)->ChestId();
    return (*picked)->Enemy();
}

}  // namespace tarnvale
