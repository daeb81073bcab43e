#pragma once

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The tutorial of the first stages. For now only the question the levels
// ask of it; its lessons come with the tutorial.
class TutorialManager final : public SingletonComponent<TutorialManager> {
public:
    // True while the selected stage has not earned a single star.
    [[nodiscard]] static bool NeedPlayTutorial();
};

}  // namespace tarnvale
