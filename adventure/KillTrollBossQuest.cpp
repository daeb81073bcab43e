/*
 * Opens the way to the boss by destroying a barrier, lights the path and follows the wave's end,
 * all in RunQuest; Activate adds nothing to the base.
 */
#include "adventure/KillTrollBossQuest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KillTrollBossQuest::Settings, path, limitMove)
TARNVALE_REGISTER_COMPONENT(KillTrollBossQuest);

void KillTrollBossQuest::Activate() { TutorialQuest::Activate(); }

void KillTrollBossQuest::RunQuest() {
    if (engine::GameObject* barrier = settings_.limitMove.Get()) engine::Destroy(barrier);
    FollowWaveEnd();
    if (LightingPath* path = settings_.path.Get()) path->Show();
}

// The path is cleaned up here whether or not RunQuest has shown it.
void KillTrollBossQuest::Relese() {
    HidePathAndDestroy(settings_.path);
    TutorialQuest::Relese();
}

}  // namespace tarnvale
