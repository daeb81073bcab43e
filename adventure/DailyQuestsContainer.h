#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adventure/DailyQuest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// The catalogue of daily quests: the DailyQuest components on its object.
class DailyQuestsContainer final : public engine::Component {
public:
    // In component order; gathered on first use and kept.
    const std::vector<engine::Ref<DailyQuest>>& Quests();
    // For each id in order the first quest with it; unknown ids are skipped.
    std::vector<DailyQuest*> GetBy(const std::vector<std::string>& ids);
    // The quests of the type whose stage is open now (or does not exist).
    std::vector<DailyQuest*> GetValidQuestsByType(QuestType type);
    std::vector<std::string> GetNextQuestIdsByType(int count, const std::vector<std::string>& filterIds,
                                                   QuestType type);
    // One random valid quest of each type no quest of filterIds has.
    std::vector<std::string> GetNextQuestIds(int count, const std::vector<std::string>& filterIds);
    std::vector<std::string> GetNextQuestIds(int count, const std::vector<QuestType>& filterTypes);
    std::vector<std::string> GetIdsByType(QuestType type);

private:
    static bool IsValidNow(const DailyQuest& quest);
    // Random ids removed until at most count are left.
    static void ReduceTo(std::vector<std::string>& ids, int count);
    // The quests draw from a source of their own: a level that keeps the
    // daily records must draw its waves as it would without them.
    static engine::RandomSource& Draws();

    std::optional<std::vector<engine::Ref<DailyQuest>>> quests_;
    static inline engine::Static<std::optional<engine::RandomSource>> draws_{};
};

}  // namespace tarnvale
