#pragma once

#include "levels/UnitInfoBar.h"
#include "platform/engine/Math.h"

namespace tarnvale {

class GamePerson;
class Hero;

// The bar over the hero: it follows him at half the way a frame, goes back
// to the registry when he dies and, still hearing his respawn, binds itself
// to him again.
class HeroInfoBar final : public RespawningInfoBar<HeroInfoBar, Hero> {
public:
    void UpdatePosition(const engine::Vector3& ownerPosition, float factor);
    void DeathOwner(GamePerson& person);
    void RespawnOwner(GamePerson& person);

protected:
    void OnLateUpdate() override;
};

}  // namespace tarnvale
