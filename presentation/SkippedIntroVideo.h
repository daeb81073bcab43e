#pragma once

#include "platform/engine/Component.h"

namespace tarnvale {

// The menu of this build has no intro video to play. Once the menu scene has
// loaded, this tells the sound manager the intro is over, as the video panel
// does when it has nothing to show, so the menu's music starts.
class SkippedIntroVideo final : public engine::Component {
protected:
    void OnCreate() override;

private:
    void Init();

    bool announced_ = false;
};

}  // namespace tarnvale
