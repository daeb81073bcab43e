#include "profile/GlobalTimeStatisticManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GlobalTimeStatisticManager);

void GlobalTimeStatisticManager::OnCreate() { engine::KeepAcrossScenes(GetGameObject()); }

}  // namespace tarnvale
