#pragma once

#include <memory>
#include <typeinfo>

#include "combat/DamageInfo.h"
#include "combat/StatDeltas.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class GamePerson;

// A status effect a unit carries: a plain object, shared between whoever
// made it, the damage order that hands it over and the unit that holds it.
// The base starts, steps and ends as nothing, lets every hit through and
// changes no stat.
class EffectBase : public StatDeltas {
public:
    // Raised with the effect when it has ended and must leave its container.
    engine::Event<void(EffectBase&)> RemoveEffectEvent;

    virtual void Start(GamePerson& /*owner*/) {}
    virtual void Update(GamePerson& /*owner*/) {}
    // Its container's share of game time for this frame; not called while
    // the game is paused.
    virtual void AdvanceTime(float /*gameStep*/) {}
    virtual void End(GamePerson& /*owner*/) {}
    // The owner died while this effect was on it.
    virtual void OwnerKilled(GamePerson& /*owner*/) {}
    // Asked when another effect is about to join the same unit: the newcomer
    // (it joins), or nullptr when this effect takes it in itself, usually by
    // refreshing its own timer. The base takes nothing in.
    virtual std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) {
        return newEffect;
    }
    // The hit as this effect reshapes it; the base leaves it as it came.
    virtual DamageInfo Hit(const DamageInfo& hitInfo) { return hitInfo; }

    void OnRemoveEffectEvent() { ActionExtension::SafeInvoke(RemoveEffectEvent, *this); }

    // The same kind of effect as this one (not a kind derived from it).
    [[nodiscard]] bool IsSameKind(const EffectBase& other) const { return typeid(other) == typeid(*this); }
};

}  // namespace tarnvale
