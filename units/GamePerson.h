#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "units/ControlTypeEnum.h"

namespace tarnvale {

class DamageInfo;

// Base of every fighting unit. Each kind takes damage its own way, so the
// intake is the kind's to give.
class GamePerson : public CachedComponent {
public:
    // Raised once per life, with the dead flag already set.
    engine::Event<void(GamePerson&)> OnDeath;

    ControlTypeEnum ControlType() const { return controlType_; }
    virtual void SetControlType(ControlTypeEnum controlType) { controlType_ = controlType; }
    bool IsClientControlled() const { return controlType_ == ControlTypeEnum::Client; }
    bool IsServerControlled() const { return controlType_ == ControlTypeEnum::Server; }

    bool IsDeath() const { return isDeath_; }
    // Once per life: the dead flag, then OnDeath.
    virtual void Death();
    void KillSelf() { Death(); }

    // A received hit; returns the amount taken.
    virtual float TakeDamage(const DamageInfo& damageInfo) = 0;

private:
    ControlTypeEnum controlType_ = ControlTypeEnum::Client;
    bool isDeath_ = false;
};

}  // namespace tarnvale
