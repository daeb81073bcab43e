#include "foundation/flow/LoadingLevelManager.h"

#include "foundation/flow/LevelLoader.h"

namespace tarnvale {

Scenes LoadingLevelManager::CurrentScene() { return LevelLoader::GetSceneByName(""); }

}  // namespace tarnvale
