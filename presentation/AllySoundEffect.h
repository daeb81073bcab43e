#pragma once

#include "presentation/AbilityPersonSoundEffect.h"

namespace tarnvale {

class Ally;

// The partner's sounds, the same as the hero's but for the attack, which
// always plays the attack sound.
class AllySoundEffect : public AbilityPersonSoundEffect {
public:
    virtual void LevelUP(Ally& sender, int level);

protected:
    void ListenLevelChanges() override;
    BaseMovementAgent* StepAgent() override;

private:
    Ally* OwnerAlly();
};

}  // namespace tarnvale
