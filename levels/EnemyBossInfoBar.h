#pragma once

#include <functional>

#include "levels/UnitInfoBar.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class EnemyBoss;
class GamePerson;

// The bar over a boss: shown for as long as the boss lives, following it
// wherever the camera looks, and given back once its fade-out ends.
class EnemyBossInfoBar final : public UnitInfoBar {
public:
    engine::Event<void(EnemyBossInfoBar&)> OnRelese;

    void Init(EnemyBoss& owner);
    void UpdateHealth(GamePerson& person, int current, int max);
    void UpdatePosition(const engine::Vector3& ownerPosition, float factor);
    void TweenToAlpha(float alpha, std::function<void()> completion);
    void Show();
    void Hide();
    void DeathOwner(GamePerson& person);
    void Relese();

    EnemyBoss* Owner() const { return owner_.Get(); }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { Relese(); }

private:
    engine::Ref<EnemyBoss> owner_;
    engine::ListenHandle health_;
    engine::ListenHandle death_;
};

}  // namespace tarnvale
