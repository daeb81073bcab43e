#pragma once

#include <string>

#include "abilities/IInfo.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Damage;
class DamageInfo;
class Enemy;
class GamePerson;
class Timer;

// A special ability an enemy carries: its identity and texts, the flags it
// lends its enemy while active, and the hooks through which the enemy's
// attacks and received hits reach it. The kinds say when it runs.
class CastBase : public CachedComponent, public IInfo {
public:
    struct Settings {
        std::string id;
        float cooldown = 0;
        std::string castName;
        std::string description;
        std::string shortInfo;
        std::string iconName;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(CastBase&)> OnCastActivated;
    engine::Event<void(CastBase&)> OnCastDeactivated;
    engine::Event<void(CastBase&)> OnDestroyInstance;
    engine::Event<void(CastBase&)> OnCastCooldownEnded;
    engine::Event<void(float)> OnCastCooldownProgressChange;

    const std::string& Id() const { return settings_.id; }
    float Cooldown() const { return settings_.cooldown; }
    std::string Name() const override { return settings_.castName; }
    std::string Description() const override { return settings_.description; }
    std::string ShortInfo() const override { return settings_.shortInfo; }
    std::string IconName() const override { return settings_.iconName; }
    Enemy* LastOwner() const { return lastOwner_.Get(); }

    // Made on first use by each kind.
    virtual Timer* CooldownTimer() = 0;
    [[nodiscard]] virtual bool IsFindTarget() { return true; }
    virtual bool IsImmortal() { return false; }
    [[nodiscard]] virtual bool IsInvisible() { return false; }
    virtual bool IsActive() { return true; }
    [[nodiscard]] virtual bool CanActive() { return !IsActive(); }
    virtual void Attack(Damage& /*damage*/) {}
    virtual void Hit(const DamageInfo& /*hitInfo*/) {}
    // The owner is an enemy; any other person is refused.
    virtual void Run(GamePerson& owner);
    virtual void Stop();
    virtual void Reset() {}
    virtual void CastActivated();
    virtual void StopCooldown(Timer& timer);
    void CooldownProgress(float progress);
    virtual void Init(Enemy& owner);
    virtual void Destroy();

protected:
    void OnDestroy() override;
    // The cooldown timer on the cast's object, game time, its time-out
    // hooked to StopCooldown and its progress to CooldownProgress; made once
    // and kept in cooldownTimer_. Nullptr (logged) without a timer manager.
    Timer* MakeCooldownTimer();
    // A new game-time timer on the cast's object; nullptr (logged) without a
    // timer manager.
    Timer* NewTimer(const char* operation);
    // The kinds keep the timer they make here.
    engine::Ref<Timer> cooldownTimer_;

private:
    Settings settings_;
    engine::Ref<Enemy> lastOwner_;
};

}  // namespace tarnvale
