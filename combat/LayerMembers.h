#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "combat/LayerRef.h"
#include "combat/StatLayer.h"

namespace tarnvale {

// A stat layer over members it holds without owning them (boosts, troubles):
// scene components followed weakly, each held once, in the order added. A
// member counts while it lives and reports itself active.
template <class Derived, class Member>
class ListedMembersLayer : public StatLayer<Derived, Member> {
public:
    // Ignored when that same member is already held.
    void Add(Member& member) {
        if (!Holds(member)) members_.emplace_back(member);
    }
    // True when the member was held; the member itself lives on.
    [[nodiscard]] bool Remove(const Member& member) {
        const auto found =
            std::ranges::find_if(members_, [&](const LayerRef<Member>& held) { return held.Get() == &member; });
        if (found == members_.end()) return false;
        members_.erase(found);
        return true;
    }
    // Empties the list without destroying the members.
    void Clear() { members_.clear(); }

protected:
    explicit ListedMembersLayer(LayerRef<IParametersContainer> childContainer)
        : StatLayer<Derived, Member>(std::move(childContainer)) {}

    // The members that still live, in the order they were added.
    std::vector<Member*> Members() const {
        std::vector<Member*> present;
        for (const LayerRef<Member>& held : members_) {
            if (Member* member = held.Get()) present.push_back(member);
        }
        return present;
    }

private:
    friend class StatLayer<Derived, Member>;

    template <class F>
    void ForEachCounted(F&& f) const {
        for (const LayerRef<Member>& held : members_) {
            if (Member* member = held.Get(); member != nullptr && member->IsActive()) f(*member);
        }
    }
    [[nodiscard]] bool Holds(const Member& member) const {
        return std::ranges::any_of(members_, [&](const LayerRef<Member>& held) { return held.Get() == &member; });
    }

    std::vector<LayerRef<Member>> members_;
};

}  // namespace tarnvale
