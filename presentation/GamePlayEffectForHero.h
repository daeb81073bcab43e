#pragma once

#include "presentation/GamePlayEffect.h"
#include "units/Hero.h"

namespace tarnvale {

// An effect bound to the hero: the hero's death only hides it, and it comes
// back at the respawn. Only its life time or an explicit stop ends it.
class GamePlayEffectForHero : public GamePlayEffect {
public:
    void Play() override;
    void Stop() override;
    void OwnerKilled(GamePerson& owner) override;
    void RespawnHero(Hero& hero);
    bool WaitsForRespawn() const { return waitsForRespawn_; }

protected:
    void OnCreate() override;

private:
    bool waitsForRespawn_ = false;
};

}  // namespace tarnvale
