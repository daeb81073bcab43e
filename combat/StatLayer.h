#pragma once

#include <utility>

#include "combat/IParametersContainer.h"
#include "combat/LayerRef.h"
#include "combat/Stat.h"

namespace tarnvale {

// The one rule every stat layer follows: a stat is the inner layer's value v
// plus the deltas of the members that count, each asked against the same v.
// So members of one layer add up and never compound, while an outer layer
// compounds on everything inside it. Flags OR the inner flag with the
// members', the passed-through stats are the inner layer's, and the stored
// ones are the layer's own. Derived lists its members through
// ForEachCounted(f), calling f(member) for each member that counts now, in
// list order; a layer whose members carry no stun answers IsStun itself.
template <class Derived, class Member>
class StatLayer : public StoredStatsLayer {
public:
    // The inner layer; nullptr when it was a component that is gone.
    IParametersContainer* ChildContainer() const { return childContainer_.Get(); }

    // The counted members' deltas against a given base, without the base:
    // GetStrength(baseValue) ... GetVisualRange(baseValue), GetArmor(baseValue).
#define TARNVALE_LAYER_SUM(name, type, initial) \
    type Get##name(type baseValue) { return Sum(baseValue, &Member::Get##name); }
    TARNVALE_STATS(TARNVALE_LAYER_SUM, TARNVALE_STAT_SKIP, TARNVALE_STAT_SKIP, TARNVALE_STAT_SKIP, TARNVALE_LAYER_SUM)
#undef TARNVALE_LAYER_SUM

    // Each read by its stat's rule; the stored ones are kept by StoredStatsLayer.
#define TARNVALE_LAYER_SUMMED(name, type, initial) \
    type name() override { return Chain(&IParametersContainer::name, &Member::Get##name); }
#define TARNVALE_LAYER_INNER(name, type, initial) \
    type name() override { return Inner(&IParametersContainer::name); }
#define TARNVALE_LAYER_FLAG(name, type, initial) \
    type name() override { return Flag(&IParametersContainer::name, &Member::name); }
    TARNVALE_STATS(TARNVALE_LAYER_SUMMED, TARNVALE_STAT_SKIP, TARNVALE_LAYER_INNER, TARNVALE_LAYER_FLAG,
                   TARNVALE_STAT_SKIP)
#undef TARNVALE_LAYER_FLAG
#undef TARNVALE_LAYER_INNER
#undef TARNVALE_LAYER_SUMMED

protected:
    explicit StatLayer(LayerRef<IParametersContainer> childContainer) : childContainer_(std::move(childContainer)) {}

    // The inner flag ORed with every counted member's: the flag rule for the stun.
    [[nodiscard]] bool StunOfInnerAndMembers() { return Flag(&IParametersContainer::IsStun, &Member::IsStun); }

private:
    // A destroyed inner component reads as zero, false and None: the unit
    // that lost its class keeps running on what its own members give.
    template <class V>
    V Inner(V (IParametersContainer::*stat)()) {
        IParametersContainer* child = childContainer_.Get();
        return child != nullptr ? (child->*stat)() : V{};
    }

    // M is Member or the base that declares the stat.
    template <class V, class M>
    V Sum(V baseValue, V (M::*delta)(V)) {
        V sum{};
        static_cast<Derived*>(this)->ForEachCounted([&](Member& member) { sum += (member.*delta)(baseValue); });
        return sum;
    }

    template <class V, class M>
    V Chain(V (IParametersContainer::*stat)(), V (M::*delta)(V)) {
        const V v = Inner(stat);
        return v + Sum(v, delta);
    }

    template <class M>
    [[nodiscard]] bool Flag(bool (IParametersContainer::*innerFlag)(), bool (M::*memberFlag)()) {
        bool any = Inner(innerFlag);
        static_cast<Derived*>(this)->ForEachCounted([&](Member& member) { any = (member.*memberFlag)() || any; });
        return any;
    }

    LayerRef<IParametersContainer> childContainer_;
};

}  // namespace tarnvale
