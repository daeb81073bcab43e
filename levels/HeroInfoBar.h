#pragma once

#include <functional>

#include "levels/UnitInfoBar.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePerson;
class Hero;

// The bar over the hero: it follows him at half the way a frame, goes back
// to the registry when he dies and, still hearing his respawn, binds itself
// to him again.
class HeroInfoBar final : public UnitInfoBar {
public:
    static constexpr float kFollowFactor = 0.5f;

    engine::Event<void(HeroInfoBar&)> OnRelese;

    void Init(Hero& owner);
    void UpdateHealth(GamePerson& person, int current, int max);
    void UpdatePosition(const engine::Vector3& ownerPosition, float factor);
    void TweenToAlpha(float alpha, std::function<void()> completion);
    void Show();
    void Hide();
    void DeathOwner(GamePerson& person);
    void RespawnOwner(GamePerson& person);
    void Relese();
    [[nodiscard]] bool IsMyOwner(const Hero* hero) const;
    Hero* Owner() const { return owner_.Get(); }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { Relese(); }

private:
    engine::Ref<Hero> owner_;
    engine::ListenHandle health_;
    engine::ListenHandle spawn_;
    engine::ListenHandle death_;
};

}  // namespace tarnvale
