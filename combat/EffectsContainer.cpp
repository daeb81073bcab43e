/*
 * Holds a unit's effects and takes them through joining, stepping and leaving. Add offers a
 * newcomer to the present effects and lists it only if none takes it in; an effect that ends
 * itself comes back through its remove event into Remove. The passes over the effects walk a copy
 * of the list, because the calls they make can add or remove entries.
 */
#include "combat/EffectsContainer.h"

#include <algorithm>
#include <utility>

#include "combat/GameClock.h"

namespace tarnvale {

EffectsContainer::EffectsContainer(CombatPerson& owner, LayerRef<IParametersContainer> childContainer)
    : StatLayer(std::move(childContainer)), owner_(owner) {}

EffectsContainer::~EffectsContainer() = default;

std::vector<std::shared_ptr<EffectBase>> EffectsContainer::Effects() const {
    std::vector<std::shared_ptr<EffectBase>> listed;
    listed.reserve(effects_.size());
    for (const Entry& entry : effects_) listed.push_back(entry.effect);
    return listed;
}

void EffectsContainer::Add(std::shared_ptr<EffectBase> effect) {
    ended_.clear();
    // Each present effect passes on what the next one is offered; a null result means the newcomer
    // was taken in, so the loop ends and nothing is listed.
    for (const std::shared_ptr<EffectBase>& present : Effects()) {
        if (!effect) break;
        effect = present->ContainerWillBeChanged(std::move(effect));
    }
    if (effect) {
        EffectBase& joined = *effect;
        effects_.push_back(Entry{effect, {}, {}});
        joined.Start(owner_.AsGamePerson());
        effects_.back().onRemove = joined.RemoveEffectEvent.Subscribe([this](EffectBase& e) { Remove(e); });
        effects_.back().onOwnerDeath =
            owner_.OnDeath.Subscribe([&joined](GamePerson& person) { joined.OwnerKilled(person); });
    }
    ActionExtension::SafeInvoke(ContainerUpdatedEvent);
}

void EffectsContainer::Remove(EffectBase& effect) {
    const auto found =
        std::ranges::find_if(effects_, [&](const Entry& entry) { return entry.effect.get() == &effect; });
    if (found == effects_.end()) return;
    // Moved out before the erase, so the effect outlives its entry and End can still run on it.
    std::shared_ptr<EffectBase> leaving = std::move(found->effect);
    effects_.erase(found);
    leaving->End(owner_.AsGamePerson());
    ended_.push_back(std::move(leaving));
    ActionExtension::SafeInvoke(ContainerUpdatedEvent);
}

void EffectsContainer::RemoveAll() {
    // The entries move to a local list first, so code called from End sees an emptied container,
    // and an effect it adds there is kept.
    std::vector<Entry> leaving = std::move(effects_);
    effects_.clear();
    for (Entry& entry : leaving) {
        entry.onRemove = {};
        entry.onOwnerDeath = {};
        entry.effect->End(owner_.AsGamePerson());
    }
    ActionExtension::SafeInvoke(ContainerUpdatedEvent);
}

void EffectsContainer::OnUpdate() {
    ended_.clear();
    const std::vector<std::shared_ptr<EffectBase>> listed = Effects();
    // Lifetimes first: an effect that runs out this frame takes no step.
    if (!GameClock::IsPaused()) {
        const float step = GameClock::FrameStep();
        for (const std::shared_ptr<EffectBase>& effect : listed) effect->AdvanceTime(step);
    }
    for (const std::shared_ptr<EffectBase>& effect : listed) {
        // Checked against the live list, since a lifetime or an earlier Update may have taken this
        // effect out; the copied pointer keeps it valid for the check.
        if (Lists(*effect)) effect->Update(owner_.AsGamePerson());
    }
    ActionExtension::SafeInvoke(UpdateEvent, owner_.AsGamePerson());
}

bool EffectsContainer::Lists(const EffectBase& effect) const {
    return std::ranges::any_of(effects_, [&](const Entry& entry) { return entry.effect.get() == &effect; });
}

float EffectsContainer::MoveSpeed() { return std::max(0.0f, StatLayer::MoveSpeed()); }

float EffectsContainer::AttackSpeed() { return std::max(0.0f, StatLayer::AttackSpeed()); }

DamageInfo EffectsContainer::Hit(const DamageInfo& hitInfo) const {
    DamageInfo result = hitInfo;
    // Each effect receives the previous one's result, so two that halve the amount turn 40 into 20
    // and then 10. With no effects the hit returns unchanged.
    for (const std::shared_ptr<EffectBase>& effect : Effects()) result = effect->Hit(result);
    return result;
}

}  // namespace tarnvale
