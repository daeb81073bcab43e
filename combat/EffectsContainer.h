#pragma once

#include <memory>
#include <vector>

#include "combat/CombatPerson.h"
#include "combat/DamageInfo.h"
#include "combat/EffectBase.h"
#include "combat/LayerRef.h"
#include "combat/StatLayer.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class GamePerson;

// The timed status effects of one unit, and the outermost layer of its stat
// chain: every stat the unit reports passes through here. Owned by its unit.
class EffectsContainer final : public StatLayer<EffectsContainer, EffectBase> {
public:
    EffectsContainer(CombatPerson& owner, LayerRef<IParametersContainer> childContainer);
    // Its effects' remove events call back into this very object.
    EffectsContainer(const EffectsContainer&) = delete;
    EffectsContainer& operator=(const EffectsContainer&) = delete;
    ~EffectsContainer() override;

    // Each listed effect's step, raised by OnUpdate.
    engine::Event<void(GamePerson&)> UpdateEvent;
    // After every add attempt, removal and clearing.
    engine::Event<void()> ContainerUpdatedEvent;

    // The listed effects, in the order they joined.
    std::vector<std::shared_ptr<EffectBase>> Effects() const;

    // The present effects may take the newcomer in; only the first that does acts.
    void Add(std::shared_ptr<EffectBase> effect);
    // Takes the effect out and ends it; nothing for an effect not listed.
    void Remove(EffectBase& effect);
    // Ends and drops every effect without their remove events.
    void RemoveAll();
    // Advances every listed effect's lifetime by the frame's game time (not
    // while the game is paused), then steps the ones still listed.
    void OnUpdate();
    // The hit as every effect, first to last, reshapes it.
    DamageInfo Hit(const DamageInfo& hitInfo) const;

    [[nodiscard]] bool IsStun() override { return StunOfInnerAndMembers(); }
    // Two slowdowns together could push these below 0; a unit never runs backwards.
    float MoveSpeed() override;
    float AttackSpeed() override;

private:
    friend class StatLayer<EffectsContainer, EffectBase>;

    struct Entry {
        std::shared_ptr<EffectBase> effect;
        engine::Subscription onRemove;
        engine::Subscription onOwnerDeath;
    };

    // Every effect counts; a pass works on the list as it stood when it began.
    template <class F>
    void ForEachCounted(F&& f) const {
        for (const std::shared_ptr<EffectBase>& effect : Effects()) f(*effect);
    }

    [[nodiscard]] bool Lists(const EffectBase& effect) const;

    CombatPerson& owner_;
    std::vector<Entry> effects_;
    // An effect that ends itself is still raising its remove event when we
    // take it out: it is kept alive until the next pass, so the event's later
    // subscribers never see a freed effect.
    std::vector<std::shared_ptr<EffectBase>> ended_;
};

}  // namespace tarnvale
