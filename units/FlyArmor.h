#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "units/Enemy.h"
#include "units/EnemyType.h"

namespace tarnvale {

class Sensor;
class Timer;

// An enemy that turns invisible in cycles, visible for a while and then
// invisible for a while, until it goes for the altar: then it stays visible.
class FlyArmor final : public Enemy {
public:
    struct Settings : Enemy::Settings {
        float invisibleTime = 10;
        float visibleTime = 5;
    };
    void Configure(const Settings& settings) {
        Enemy::Configure(settings);
        invisibleTime_ = settings.invisibleTime;
        visibleTime_ = settings.visibleTime;
    }

    // How far the meshes fade, and how fast.
    static constexpr float kInvisibleAlpha = 0.6f;
    static constexpr float kFadeDuration = 0.1f;

    std::string Type() const override { return ToString(EnemyType::FlyArmor); }
    // Only the cycle decides: neither the base answer nor the casts.
    [[nodiscard]] bool IsInvisible() override;
    void Spawn() override;
    void Death() override;
    [[nodiscard]] bool IsBlockedAbility() const { return isBlockedAbility_; }

    void EndInvisible(Timer& timer);
    void StartInvisible(Timer& timer);
    void TurnOnInvisible();
    void TurnOffInvisible();
    void TargetChanged(GamePerson& owner, GamePerson* target);

    // Made on first use; null outside a level with a timer manager.
    Timer* InvisibilityTimer();
    Timer* VisibilityTimer();

protected:
    void EnemyDestroy() override;

private:
    void ReleaseCycle();

    float invisibleTime_ = 10;
    float visibleTime_ = 5;
    std::vector<engine::Ref<Sensor>> sensors_;
    bool isBlockedAbility_ = false;
    engine::Ref<Timer> invisibilityTimer_;
    engine::Ref<Timer> visibilityTimer_;

    // Renewed on every spawn so that one of each stays.
    engine::ListenHandle onStartInvisible_;
    engine::ListenHandle onEndInvisible_;
    engine::ListenHandle onTargetChanged_;
};

}  // namespace tarnvale
