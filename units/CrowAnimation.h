#pragma once

#include "platform/engine/Event.h"
#include "units/HeroAnimation.h"

namespace tarnvale {

// The crow's animation bridge: its clips also say when the arrow shows in
// the bow and when it leaves it.
class CrowAnimation final : public HeroAnimation {
public:
    engine::Event<void()> OnShowArrowCall;
    engine::Event<void()> OnHideArrowCall;

protected:
    void OnCreate() override;
};

}  // namespace tarnvale
