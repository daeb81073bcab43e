/*
 * Holds the scene's quests and finds one by id with a linear search, taking the list from the
 * settings or, failing that, from its own object.
 */
#include "levels/StarQuestsContainer.h"

#include <nlohmann/json.hpp>

#include "levels/StarQuest.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StarQuestsContainer::Settings, quests)
TARNVALE_REGISTER_COMPONENT(StarQuestsContainer);

void StarQuestsContainer::Configure(const Settings& settings) {
    // An empty list must leave quests_ unset: Quests() collects from the object only while the
    // optional holds no value.
    if (settings.quests.empty()) return;
    quests_ = settings.quests;
}

const std::vector<engine::Ref<StarQuest>>& StarQuestsContainer::Quests() {
    if (!quests_) {
        std::vector<engine::Ref<StarQuest>> found;
        for (StarQuest* quest : GetGameObject().GetComponents<StarQuest>()) found.emplace_back(quest);
        // Stored even when nothing was found, so quests added to the object afterwards are not
        // picked up.
        quests_ = std::move(found);
    }
    return *quests_;
}

StarQuest* StarQuestsContainer::GetBy(std::string_view id) {
    for (const engine::Ref<StarQuest>& held : Quests()) {
        StarQuest* quest = held.Get();
        if (quest != nullptr && quest->Id() == id) return quest;
    }
    return nullptr;
}

}  // namespace tarnvale
