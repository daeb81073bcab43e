#pragma once

#include "levels/UnitInfoBar.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace tarnvale {

class EnemyBoss;
class GamePerson;

// The bar over a boss: shown for as long as the boss lives, following it
// wherever the camera looks, and given back once its fade-out ends.
class EnemyBossInfoBar final : public OwnedInfoBar<EnemyBoss, UnitInfoBar::Fading::WithUnit> {
public:
    engine::Event<void(EnemyBossInfoBar&)> OnRelese;

    using OwnedInfoBar::Hide;
    using OwnedInfoBar::Show;
    using OwnedInfoBar::TweenToAlpha;

    void Init(EnemyBoss& owner);
    void UpdatePosition(const engine::Vector3& ownerPosition, float factor);
    void DeathOwner(GamePerson& person);
    void Relese();

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { Relese(); }

private:
    engine::ListenHandle death_;
};

}  // namespace tarnvale
