#pragma once

#include "platform/engine/Component.h"

namespace tarnvale {

// Marks an object that exists only for the tutorial: on a stage that has
// already earned a star it goes, with everything below it, when the scene starts.
class TutorialTrigger final : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace tarnvale
