#pragma once

#include "levels/UnitInfoBar.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace tarnvale {

class Enemy;
class GamePerson;

// The bar over an enemy: hidden while the enemy is unhurt, half seen once
// hurt, fully while selected; it glides after the enemy (jumping when far
// off) and goes back to the registry when the enemy falls.
class EnemyInfoBar final : public OwnedInfoBar<Enemy, UnitInfoBar::Fading::WithUnit> {
public:
    // Below this share of its health an enemy shows its bar.
    static constexpr float kHurtShare = 0.99f;
    static constexpr float kHurtAlpha = 0.5f;

    engine::Event<void(EnemyInfoBar&)> OnRelese;

    using OwnedInfoBar::TweenToAlpha;

    void Init(Enemy& owner);
    void UpdateHealth(GamePerson& person, int current, int max) override;
    void UpdateSelector(bool show);
    void UpdatePosition(const engine::Vector3& ownerPosition, float factor);
    // Foreground one below `depth`, background two below; gives the background's.
    int SetDepth(int depth);
    void DeathOwner(GamePerson& person);
    void Relese();

    bool IsSelected() const { return isSelected_; }
    bool IsVisible() const { return isVisible_; }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { Relese(); }

private:
    void DropOwnerHandlers();

    bool isSelected_ = false;
    bool isVisible_ = false;
    engine::ListenHandle selection_;
    engine::ListenHandle death_;
};

}  // namespace tarnvale
