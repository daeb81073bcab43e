/*
 * Keeps one showroom unit on show out of a configured list. NextPerson() and PreviousPerson() step
 * the index through ShowPersonAt(), which wraps it, finds the unit and hands it to
 * SetCurrentPerson(); that hides the old unit, shows the new one and raises CurrentPersonChanged.
 */
#include "adventure/DemonstrationManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameLayers.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemonstrationManager::Settings, persons)
TARNVALE_REGISTER_COMPONENT(DemonstrationManager);

void DemonstrationManager::RegisterScene() {
    // The scene's data names the game's layers; a test that opens only the showroom needs them too.
    GameLayers::Register();
    engine::SceneManager::RegisterFromData(kSceneName);
}

void DemonstrationManager::SetCurrentPersonIndex(int value) {
    const int count = static_cast<int>(settings_.persons.size());
    // An empty list would make the remainder below a division by zero.
    if (count == 0) {
        currentPersonIndex_ = 0;
        return;
    }
    // The remainder taken as a float and kept non-negative, as the showroom counts.
    float wrapped = std::fmod(static_cast<float>(value), static_cast<float>(count));
    // fmod keeps the sign of the value: with 3 persons, -1 stays -1 and becomes 2 here, while 3
    // has already become 0.
    if (wrapped < 0) wrapped += static_cast<float>(count);
    currentPersonIndex_ = static_cast<int>(wrapped);
}

void DemonstrationManager::SetCurrentPerson(engine::Transform* person) {
    engine::Transform* old = currentPerson_.Get();
    // Choosing the unit already on show does not switch it off and on, though the event is raised
    // again.
    if (old != nullptr && old != person) old->GetGameObject().SetActive(false);
    // Stored before the event, so listeners that read CurrentPerson() get the new unit; null
    // clears it and raises nothing.
    currentPerson_ = person;
    if (person == nullptr) return;
    person->GetGameObject().SetActive(true);
    OnCurrentPersonChanged(*person);
}

void DemonstrationManager::OnCurrentPersonChanged(engine::Transform& person) {
    Console::Log("DemonstrationManager", "shows", person.GetGameObject().Name());
    (void)ActionExtension::SafeInvoke(CurrentPersonChanged, person);
}

void DemonstrationManager::ShowPersonAt(int index) {
    if (settings_.persons.empty()) {
        Console::Error("DemonstrationManager", "NextPerson()", GetGameObject().Name(), "has no persons to show");
        return;
    }
    // The index moves before the entry is checked, so after a missing person the next step goes on
    // past it while the old unit stays on show.
    SetCurrentPersonIndex(index);
    engine::Transform* person = settings_.persons[static_cast<size_t>(currentPersonIndex_)].Get();
    if (person == nullptr) {
        Console::Error("DemonstrationManager", "NextPerson()", "person", currentPersonIndex_, "of",
                       GetGameObject().Name(), "is missing");
        return;
    }
    SetCurrentPerson(person);
}

void DemonstrationManager::NextPerson() { ShowPersonAt(currentPersonIndex_ + 1); }

void DemonstrationManager::PreviousPerson() { ShowPersonAt(currentPersonIndex_ - 1); }

}  // namespace tarnvale
