#pragma once

#include <functional>

#include "levels/UnitInfoBar.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePerson;
class Ally;

// The bar over a hero's ally: it follows like the hero's, only fades out
// when the ally falls and fades in again over the ally's head at its
// respawn. The registry hands none out; allies go without.
class HeroAllyInfoBar final : public UnitInfoBar {
public:
    static constexpr float kFollowFactor = 0.5f;

    engine::Event<void(HeroAllyInfoBar&)> OnRelese;

    void Init(Ally& owner);
    void UpdateHealth(GamePerson& person, int current, int max);
    void UpdatePosition(const engine::Vector3& ownerPosition, float factor);
    void TweenToAlpha(float alpha, std::function<void()> completion);
    void Show();
    void Hide();
    void DeathOwner(GamePerson& person);
    void RespawnOwner(GamePerson& person);
    void Relese();
    [[nodiscard]] bool IsMyOwner(const Ally* ally) const;
    Ally* Owner() const { return owner_.Get(); }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { Relese(); }

private:
    engine::Ref<Ally> owner_;
    engine::ListenHandle health_;
    engine::ListenHandle spawn_;
    engine::ListenHandle death_;
};

}  // namespace tarnvale
