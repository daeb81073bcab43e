#pragma once

#include "platform/engine/Ref.h"
#include "units/WalkingPersonAnimation.h"

namespace tarnvale {

class Enemy;

// The animation bridge of an enemy model, walking on the enemy's agent; a
// boss also clears its ability parameters on a reset.
class EnemyAnimation : public WalkingPersonAnimation {
public:
    struct Settings : GamePersonAnimation::Settings {};
    void Configure(const Settings& settings) { GamePersonAnimation::Configure(settings); }

    // The enemy on the same object, found once.
    Enemy* Owner();
    void ResetParameters() override;

protected:
    GamePerson* AnimatedPerson() override;
    BaseMovementAgent* AnimatedAgent() override;

private:
    engine::Ref<Enemy> owner_;
};

}  // namespace tarnvale
