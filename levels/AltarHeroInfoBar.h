#pragma once

#include "levels/UnitInfoBar.h"
#include "platform/engine/Math.h"

namespace tarnvale {

class AltarHero;
class GamePerson;

// The bar over an altar: made at each of its spawns, placed over it each
// frame while it stands, emptied and faded out when it falls. It stays with
// the level and is never reused.
class AltarHeroInfoBar final : public OwnedInfoBar<AltarHero, UnitInfoBar::Fading::WithBuilding> {
public:
    using OwnedInfoBar::Hide;
    using OwnedInfoBar::Show;

    void Init(AltarHero& owner);
    void UpdatePosition(const engine::Vector3& ownerPosition);
    void DeathOwner(GamePerson& person);

protected:
    void OnLateUpdate() override;

private:
    engine::ListenHandle death_;
};

}  // namespace tarnvale
