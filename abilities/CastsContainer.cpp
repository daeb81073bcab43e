/*
 * Holds an enemy's casts and answers for them as a group. Add() ties each entry to the cast's
 * OnDestroyInstance event, so a cast destroyed elsewhere takes itself out through Remove(). Bulk
 * removal works the other way round: entries leave the list before their casts are destroyed.
 * Calls to the group run over the list that Casts() builds.
 */
#include "abilities/CastsContainer.h"

#include <algorithm>
#include <string>

#include "abilities/CastBase.h"

namespace tarnvale {

// Returns a separate list, so a cast that leaves casts_ during a relayed call does not disturb the
// caller's loop.
std::vector<CastBase*> CastsContainer::Casts() const {
    std::vector<CastBase*> live;
    for (const Held& held : casts_) {
        if (CastBase* cast = held.cast.Get()) live.push_back(cast);
    }
    return live;
}

bool CastsContainer::IsHeld(const CastBase& cast) const {
    return std::any_of(casts_.begin(), casts_.end(), [&cast](const Held& held) { return held.cast.Get() == &cast; });
}

bool CastsContainer::Contains(std::string_view castId) const {
    const std::vector<CastBase*> live = Casts();
    return std::any_of(live.begin(), live.end(), [castId](CastBase* cast) { return cast->Id() == castId; });
}

void CastsContainer::Add(CastBase& newCast) {
    if (Contains(newCast.Id())) {
        // Nobody else holds the refused copy: left alone it would live on unowned.
        if (!IsHeld(newCast)) newCast.Destroy();
        return;
    }
    Held held;
    held.cast = &newCast;
    // The subscription is stored in the entry and moves along with it. It captures this
    // container's address, which is why the container must not be copied.
    held.onDestroy = newCast.OnDestroyInstance.Subscribe([this](CastBase& gone) { Remove(gone); });
    casts_.push_back(std::move(held));
}

void CastsContainer::Remove(const CastBase& cast) {
    // The subscription that called us is released after the event returns.
    for (auto it = casts_.begin(); it != casts_.end(); ++it) {
        if (it->cast.Get() == &cast) {
            Held gone = std::move(*it);
            casts_.erase(it);
            return;
        }
    }
}

void CastsContainer::RemoveAll(std::string_view castId) {
    const std::string id(castId);
    std::vector<Held> kept;
    std::vector<engine::Ref<CastBase>> dropped;
    for (Held& held : casts_) {
        CastBase* cast = held.cast.Get();
        if (cast != nullptr && cast->Id() == id) {
            dropped.push_back(held.cast);
        } else if (cast != nullptr) {
            kept.push_back(std::move(held));
        }
    }
    // The matching entries go here, along with entries whose cast is already gone, and Destroy()
    // runs only afterwards. Given a, b and a dead entry, RemoveAll("a") leaves just b, then
    // destroys a.
    casts_ = std::move(kept);
    for (const engine::Ref<CastBase>& cast : dropped) {
        if (CastBase* live = cast.Get()) live->Destroy();
    }
}

void CastsContainer::StopAll() {
    for (CastBase* cast : Casts()) cast->Stop();
}

void CastsContainer::Clear() {
    std::vector<Held> held = std::move(casts_);
    casts_.clear();
    for (Held& entry : held) {
        // Unsubscribing first keeps Destroy() from calling back into Remove() while the entries
        // are being walked.
        entry.onDestroy.Release();
        if (CastBase* cast = entry.cast.Get()) cast->Destroy();
    }
}

void CastsContainer::Attack(Damage& damage) {
    for (CastBase* cast : Casts()) cast->Attack(damage);
}

void CastsContainer::Hit(const DamageInfo& hitInfo) {
    for (CastBase* cast : Casts()) cast->Hit(hitInfo);
}

bool CastsContainer::IsImmortal() {
    const std::vector<CastBase*> live = Casts();
    // One active cast is enough to lend the flag; an inactive one is not asked.
    return std::any_of(live.begin(), live.end(), [](CastBase* cast) { return cast->IsActive() && cast->IsImmortal(); });
}

bool CastsContainer::IsInvisible() {
    const std::vector<CastBase*> live = Casts();
    return std::any_of(live.begin(), live.end(),
                       [](CastBase* cast) { return cast->IsActive() && cast->IsInvisible(); });
}

bool CastsContainer::IsFindTarget() {
    const std::vector<CastBase*> live = Casts();
    // The reverse of the two flags above: a single active cast that refuses makes the enemy
    // untargetable, and with no casts the answer is true.
    return std::none_of(live.begin(), live.end(),
                        [](CastBase* cast) { return cast->IsActive() && !cast->IsFindTarget(); });
}

}  // namespace tarnvale
