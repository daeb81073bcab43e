#pragma once

#include "adventure/DemoAnimation.h"

namespace tarnvale {

// The bear's showroom animation: its second ability holds its number a
// while longer, as its clips need.
class BearDemoAnimation final : public DemoAnimation {
public:
    struct Settings : DemoAnimation::Settings {};
    void Configure(const Settings& settings) { DemoAnimation::Configure(settings); }

    static constexpr float kSecondAbilityHold = 2.0f;

    engine::Routine ActivateAbilityRoutine(int number) override;
};

}  // namespace tarnvale
