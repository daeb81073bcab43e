#pragma once

#include "levels/UnitInfoBar.h"
#include "platform/engine/Math.h"

namespace tarnvale {

class Trap;

// The bar over a tower or a marsh: its working time left, shown while the
// trap works and hidden while it rests; it stays with the level.
class TrapInfoBar final : public OwnedInfoBar<Trap, UnitInfoBar::Fading::WithBuilding> {
public:
    using OwnedInfoBar::Hide;
    using OwnedInfoBar::Show;

    void Init(Trap& owner);
    void UpdatePosition(const engine::Vector3& ownerPosition);

protected:
    void OnLateUpdate() override;

private:
    engine::ListenHandle hide_;
    engine::ListenHandle show_;
};

}  // namespace tarnvale
