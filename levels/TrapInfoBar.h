#pragma once

#include "levels/UnitInfoBar.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePerson;
class Trap;

// The bar over a tower or a marsh: its working time left, shown while the
// trap works and hidden while it rests; it stays with the level.
class TrapInfoBar final : public UnitInfoBar {
public:
    void Init(Trap& owner);
    void UpdateHealth(GamePerson& person, int current, int max);
    void UpdatePosition(const engine::Vector3& ownerPosition);
    void Show();
    void Hide();

    Trap* Owner() const { return owner_.Get(); }

protected:
    void OnLateUpdate() override;

private:
    engine::Ref<Trap> owner_;
    engine::ListenHandle health_;
    engine::ListenHandle hide_;
    engine::ListenHandle show_;
};

}  // namespace tarnvale
