/*
 * Starts a scenario dialog when a Hero's collider enters, then destroys the listed objects and its
 * own game object. Control passes to DialogScenarioManager with an empty OK callback, so its
 * Resume ends the pause requested here.
 */
#include "levels/DialogTrigger.h"

#include <nlohmann/json.hpp>

#include "levels/DialogScenarioManager.h"
#include "levels/LevelContact.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DialogTrigger::Settings, dialogScenarioId, destroyableAddictions)
TARNVALE_REGISTER_COMPONENT(DialogTrigger);

void DialogTrigger::OnTriggerEnter(engine::Collider& other) {
    if (fired_ || UnitOnContact<Hero>(other) == nullptr) return;
    DialogScenarioManager* scenarios = DialogScenarioManager::Instance();
    if (scenarios == nullptr) return;
    // Set after the manager is found, so a contact without one leaves the trigger ready for a
    // later contact.
    fired_ = true;
    if (settings_.dialogScenarioId.empty()) {
        scenarios->NextDialogScenario(nullptr, true, true);
    } else {
        scenarios->DialogScenarioById(settings_.dialogScenarioId, nullptr, true, true);
    }
    for (const engine::Ref<engine::GameObject>& addiction : settings_.destroyableAddictions) {
        // Objects already gone resolve to null and are skipped.
        if (engine::GameObject* object = addiction.Get()) engine::Destroy(object);
    }
    settings_.destroyableAddictions.clear();
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
