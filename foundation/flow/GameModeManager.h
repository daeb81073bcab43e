#pragma once

#include "foundation/flow/GameModeEnum.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// Which kind of game is played. The menu writes it and then loads the level,
// whose components read it, so the manager rides on an object that outlives
// scene switches (scene data chooses which).
class GameModeManager final : public SingletonComponent<GameModeManager> {
public:
    static inline engine::StaticEvent<void()> OnCurrentGameModeChange;

    // Multiplayer (the mode of a fresh manager) when the scene has none.
    static GameModeEnum CurrentMode();
    // Raises OnCurrentGameModeChange only when the mode changes.
    static void SetCurrentMode(GameModeEnum mode);

protected:
    void OnDestroy() override;

private:
    GameModeEnum currentMode_ = GameModeEnum::Multiplayer;
};

}  // namespace tarnvale
