/*
 * Finds a star quest by its id, going from the manager to a container and from there to the quest,
 * and logs an error at whichever of the two steps fails.
 */
#include "levels/StarQuestsManager.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestsContainer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StarQuestsManager::Settings, questsContainer)
TARNVALE_REGISTER_COMPONENT(StarQuestsManager);

StarQuestsContainer* StarQuestsManager::Container() {
    // The reference is resolved again on each lookup, so a configured container that no longer
    // resolves also gives way to the one on this object.
    if (StarQuestsContainer* container = settings_.questsContainer.Get()) return container;
    return GetGameObject().GetComponent<StarQuestsContainer>();
}

StarQuest* StarQuestsManager::GetByQuestBy(std::string_view id) {
    StarQuestsContainer* container = Container();
    if (container == nullptr) {
        Console::Error("StarQuestsManager", "GetByQuestBy()", "no quests container; no quest for", id);
        return nullptr;
    }
    StarQuest* quest = container->GetBy(id);
    if (quest == nullptr) Console::Error("StarQuestsManager", "GetByQuestBy()", "no star quest bears the id", id);
    return quest;
}

}  // namespace tarnvale
