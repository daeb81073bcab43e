#pragma once

#include <string>

#include "combat/AttackTypeEnum.h"
#include "combat/IAbility.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class GamePersonAnimation;

// What a hero's abilities and the ones an ally replays share as components:
// no stat deltas of their own, the destroy relay, and waiting for the
// owner's custom animation call of the ability's number.
class AbilityComponent : public CachedComponent, public IAbility {
public:
    virtual AttackTypeEnum Type() const = 0;

    // IAbility: the base counts whenever it is held and adds nothing to the owner's values.
    engine::Event<void(IAbility&)>& OnDestroyInstance() override { return onDestroyInstance_; }
    [[nodiscard]] bool IsActive() override { return true; }
    void Attack(Damage& /*attackInfo*/) override {}
    void Hit(const DamageInfo& /*hitInfo*/) override {}

protected:
    // The class name the log lines carry.
    explicit AbilityComponent(const char* logClass) : logClass_(logClass) {}

    void OnDestroy() override;

    // The owner's animation bridge; nullptr without owner or bridge.
    virtual GamePersonAnimation* OwnerAnimation() const = 0;
    // Binds ActivateAbility to the owner's custom call of the ability's own
    // number, never twice. False without a bridge.
    [[nodiscard]] bool ListenActivation();
    void StopListenActivation();
    [[nodiscard]] bool IsListening() const { return engine::Component::IsListening(activation_); }
    // The animation event arrived; nothing here.
    virtual void ActivateAbility() {}

private:
    const char* logClass_;
    engine::Event<void(IAbility&)> onDestroyInstance_;
    engine::ListenHandle activation_;
};

}  // namespace tarnvale
