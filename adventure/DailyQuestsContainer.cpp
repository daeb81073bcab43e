/*
 * Gathers the DailyQuest components of one game object and picks from them by id, by type or at
 * random. Quests() builds the list on first use and the lookups read it from there. A random pick
 * first leaves out quests whose stage is still locked, then draws from one static random source,
 * so the number and order of earlier draws affect the result. The pickers for next quests end in
 * ReduceTo, which cuts the ids to the wanted count.
 */
#include "adventure/DailyQuestsContainer.h"

#include <algorithm>

#include "adventure/AdventureModeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DailyQuestsContainer);

// A quest component added after the first call is not seen. The entries are refs that may have
// become empty since, so the loops test each one before use.
const std::vector<engine::Ref<DailyQuest>>& DailyQuestsContainer::Quests() {
    if (!quests_) {
        quests_.emplace();
        for (DailyQuest* quest : GetGameObject().GetComponents<DailyQuest>()) quests_->emplace_back(quest);
    }
    return *quests_;
}

// An id given twice yields its quest twice, and the result may be shorter than ids, so positions
// in the two lists need not match.
std::vector<DailyQuest*> DailyQuestsContainer::GetBy(const std::vector<std::string>& ids) {
    std::vector<DailyQuest*> found;
    for (const std::string& id : ids) {
        for (const engine::Ref<DailyQuest>& quest : Quests()) {
            if (quest && quest->Id() == id) {
                found.push_back(quest.Get());
                break;
            }
        }
    }
    return found;
}

// Only an unlock condition that exists and is not done closes a quest; a missing manager, stage or
// condition counts as open.
bool DailyQuestsContainer::IsValidNow(const DailyQuest& quest) {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    if (adventure == nullptr) return true;
    const StageSettings* stage =
        adventure->FindStage(static_cast<int>(quest.ValidEpisode()), quest.ValidStage(), StageType::Normal);
    if (stage == nullptr) return true;
    const ConditionUnlockStage* unlock = stage->ConditionUnlock();
    return unlock == nullptr || unlock->IsDone();
}

std::vector<DailyQuest*> DailyQuestsContainer::GetValidQuestsByType(QuestType type) {
    std::vector<DailyQuest*> valid;
    for (const engine::Ref<DailyQuest>& quest : Quests()) {
        if (quest && quest->Type() == type && IsValidNow(*quest)) valid.push_back(quest.Get());
    }
    return valid;
}

engine::RandomSource& DailyQuestsContainer::Draws() {
    // Seeded like the game's own source, so a seeded run draws the same quests.
    std::optional<engine::RandomSource>& draws = draws_.Get();
    if (!draws) {
        draws.emplace(engine::Runtime::HasCurrent() ? engine::Runtime::Current().Options().seed
                                                    : engine::RandomSource::kDefaultSeed);
    }
    return *draws;
}

// A negative count is read as 0 and empties the list. With 4 ids and count 2 it draws from 0 to 3,
// then from 0 to 2, and the remaining ids keep their order.
void DailyQuestsContainer::ReduceTo(std::vector<std::string>& ids, int count) {
    const std::size_t keep = static_cast<std::size_t>(std::max(count, 0));
    while (ids.size() > keep) {
        const int at = Draws().Range(0, static_cast<int>(ids.size()));
        ids.erase(ids.begin() + at);
    }
}

std::vector<std::string> DailyQuestsContainer::GetNextQuestIdsByType(int count,
                                                                     const std::vector<std::string>& filterIds,
                                                                     QuestType type) {
    std::vector<std::string> ids;
    for (DailyQuest* quest : GetValidQuestsByType(type)) {
        if (std::find(filterIds.begin(), filterIds.end(), quest->Id()) == filterIds.end()) ids.push_back(quest->Id());
    }
    ReduceTo(ids, count);
    return ids;
}

std::vector<std::string> DailyQuestsContainer::GetNextQuestIds(int count, const std::vector<std::string>& filterIds) {
    std::vector<QuestType> held;
    // Ids the catalogue does not know have no quest here, so they block no type.
    for (DailyQuest* quest : GetBy(filterIds)) held.push_back(quest->Type());
    return GetNextQuestIds(count, held);
}

std::vector<std::string> DailyQuestsContainer::GetNextQuestIds(int count, const std::vector<QuestType>& filterTypes) {
    std::vector<std::string> ids;
    for (QuestType type : kQuestTypes) {
        if (std::find(filterTypes.begin(), filterTypes.end(), type) != filterTypes.end()) continue;
        const std::vector<DailyQuest*> valid = GetValidQuestsByType(type);
        if (valid.empty()) continue;
        // One draw is made for each type that is not filtered and has an open quest, even when
        // ReduceTo then removes that id. The cut is what makes the choice of types random.
        ids.push_back(valid[static_cast<std::size_t>(Draws().Range(0, static_cast<int>(valid.size())))]->Id());
    }
    ReduceTo(ids, count);
    return ids;
}

// Takes locked quests too, as no stage check is made here.
std::vector<std::string> DailyQuestsContainer::GetIdsByType(QuestType type) {
    std::vector<std::string> ids;
    for (const engine::Ref<DailyQuest>& quest : Quests()) {
        if (quest && quest->Type() == type) ids.push_back(quest->Id());
    }
    return ids;
}

}  // namespace tarnvale
