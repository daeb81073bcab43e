/*
 * Keeps the current game mode in the manager instance and raises an event when it really changes.
 * Without a manager, reads give Multiplayer and writes are dropped.
 */
#include "foundation/flow/GameModeManager.h"

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GameModeManager);

GameModeEnum GameModeManager::CurrentMode() {
    const GameModeManager* manager = Instance();
    return manager == nullptr ? GameModeEnum::Multiplayer : manager->currentMode_;
}

void GameModeManager::SetCurrentMode(GameModeEnum mode) {
    GameModeManager* manager = Instance();
    if (manager == nullptr || manager->currentMode_ == mode) return;
    // Stored before the event, so listeners read the new mode.
    manager->currentMode_ = mode;
    ActionExtension::SafeInvoke(OnCurrentGameModeChange);
}

void GameModeManager::OnDestroy() { OnCurrentGameModeChange.Clear(); }

}  // namespace tarnvale
