#pragma once

#include "levels/UnitInfoBar.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class AltarHero;
class GamePerson;

// The bar over an altar: made at each of its spawns, placed over it each
// frame while it stands, emptied and faded out when it falls. It stays with
// the level and is never reused.
class AltarHeroInfoBar final : public UnitInfoBar {
public:
    void Init(AltarHero& owner);
    void UpdateHealth(GamePerson& person, int current, int max);
    void UpdatePosition(const engine::Vector3& ownerPosition);
    void Show();
    void Hide();
    void DeathOwner(GamePerson& person);

    AltarHero* Owner() const { return owner_.Get(); }

protected:
    void OnLateUpdate() override;

private:
    engine::Ref<AltarHero> owner_;
    engine::ListenHandle health_;
    engine::ListenHandle death_;
};

}  // namespace tarnvale
