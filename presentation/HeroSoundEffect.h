#pragma once

#include "presentation/AbilityPersonSoundEffect.h"

namespace tarnvale {

class Hero;

// The hero's sounds; an attack during an ability plays the third ability's sound.
class HeroSoundEffect : public AbilityPersonSoundEffect {
public:
    void Attack() override;
    virtual void LevelUP(Hero& sender, int level);

protected:
    void ListenLevelChanges() override;
    BaseMovementAgent* StepAgent() override;

private:
    Hero* OwnerHero();
};

}  // namespace tarnvale
