/*
 * Asks TutorialManager once, at start, and destroys the whole object, not just this component,
 * when no tutorial is needed.
 */
#include "adventure/TutorialTrigger.h"

#include "adventure/TutorialManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TutorialTrigger);

void TutorialTrigger::OnStart() {
    if (!TutorialManager::NeedPlayTutorial()) engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
