#pragma once

#include "levels/UnitInfoBar.h"
#include "platform/engine/Math.h"

namespace tarnvale {

class GamePerson;
class Ally;

// The bar over a hero's ally: it follows like the hero's, only fades out
// when the ally falls and fades in again over the ally's head at its
// respawn. The registry hands none out; allies go without.
class HeroAllyInfoBar final : public RespawningInfoBar<HeroAllyInfoBar, Ally> {
public:
    void UpdatePosition(const engine::Vector3& ownerPosition, float factor);
    void DeathOwner(GamePerson& person);
    void RespawnOwner(GamePerson& person);

protected:
    void OnLateUpdate() override;
};

}  // namespace tarnvale
