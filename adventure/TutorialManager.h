#pragma once

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The tutorial of the first stages. For now only the question the levels
// ask of it; its lessons come with the tutorial.
class TutorialManager final : public SingletonComponent<TutorialManager> {
public:
    // True while the selected stage has not earned a single star.
    [[nodiscard]] static bool NeedPlayTutorial();
    // How far the player has come through the first three stages of episode
    // 1: -1 with stage 1 locked, 0 with stage 2 locked, 1 with stage 3
    // locked, 2 with all three open. A stage missing from the catalogue counts as locked.
    static int TutorialNumber();
};

}  // namespace tarnvale
