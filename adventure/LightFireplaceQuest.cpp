/*
 * Waits for a fireplace to be lit and then reports the quest done.
 */
#include "adventure/LightFireplaceQuest.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LightFireplaceQuest::Settings, fireplace)
TARNVALE_REGISTER_COMPONENT(LightFireplaceQuest);

void LightFireplaceQuest::Activate() {
    if (FireEvent* fire = settings_.fireplace.Get()) {
        // Activating again replaces the listener instead of adding a second one.
        Drop(onFireLighted_);
        onFireLighted_ = Listen(fire->OnFireLighted, [this](FireEvent&) { ShowDialog(); });
    } else {
        Console::Error("LightFireplaceQuest", "Activate()", GetGameObject().Name(), "has no fireplace to wait for");
    }
    TutorialQuest::Activate();
}

void LightFireplaceQuest::ShowDialog() {
    // Dropped before Done, so lighting the fire again cannot report the quest twice.
    Drop(onFireLighted_);
    Done();
}

}  // namespace tarnvale
