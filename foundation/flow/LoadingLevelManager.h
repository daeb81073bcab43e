#pragma once

#include "foundation/flow/Scenes.h"
#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The scene's end of a scene switch. For now it only tells which scene is
// active; loading through the loading scene comes with scene switching.
class LoadingLevelManager final : public SingletonComponent<LoadingLevelManager> {
public:
    // The active scene as a Scenes value (Menu for a scene outside the table).
    static Scenes CurrentScene();
};

}  // namespace tarnvale
