#pragma once

#include <string>

#include "combat/StatDeltas.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class Damage;
class DamageInfo;

// What the abilities layer asks of a hero's or an ally's ability: its
// identity, whether it counts now, its stat deltas against the inner value
// (none unless the ability overrides them; its stun flag is never read), and
// the attack, hit, stop and destroy relays.
class IAbility : public StatDeltas {
public:
    // Raised with the ability when it is destroyed.
    virtual engine::Event<void(IAbility&)>& OnDestroyInstance() = 0;

    virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual bool IsActive() = 0;

    // Every outgoing order of the unit, before its things see it.
    virtual void Attack(Damage& attackInfo) = 0;
    // Every hit the unit receives, before it is applied.
    virtual void Hit(const DamageInfo& hitInfo) = 0;
    virtual void Stop() = 0;
    virtual void Destroy() = 0;
};

}  // namespace tarnvale
