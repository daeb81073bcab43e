#pragma once

#include <algorithm>
#include <vector>

#include "combat/LayerRef.h"

namespace tarnvale {

// The members a stat layer holds without owning them (boosts, troubles):
// scene components followed weakly, each held once, in the order added. A
// member counts while it lives and reports itself active.
template <class T>
class LayerMembers {
public:
    // The members that still live, in order.
    std::vector<T*> Present() const {
        std::vector<T*> present;
        for (const LayerRef<T>& held : members_) {
            if (T* member = held.Get()) present.push_back(member);
        }
        return present;
    }
    [[nodiscard]] bool Holds(const T& member) const {
        return std::ranges::any_of(members_, [&](const LayerRef<T>& held) { return held.Get() == &member; });
    }
    // Ignored when that same member is already held.
    void Add(T& member) {
        if (!Holds(member)) members_.emplace_back(member);
    }
    // True when the member was held.
    [[nodiscard]] bool Remove(const T& member) {
        const auto found =
            std::ranges::find_if(members_, [&](const LayerRef<T>& held) { return held.Get() == &member; });
        if (found == members_.end()) return false;
        members_.erase(found);
        return true;
    }
    void Clear() { members_.clear(); }

    template <class F>
    void ForEachActive(F&& f) const {
        for (const LayerRef<T>& held : members_) {
            if (T* member = held.Get(); member != nullptr && member->IsActive()) f(*member);
        }
    }

private:
    std::vector<LayerRef<T>> members_;
};

}  // namespace tarnvale
