#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class CastBase;
class Damage;
class DamageInfo;

// The casts of one enemy: at most one per id, in the order they came, each
// dropped when it is destroyed. It relays the enemy's attacks and hits to
// all of them and combines the flags they lend the enemy.
class CastsContainer {
public:
    CastsContainer() = default;
    CastsContainer(const CastsContainer&) = delete;
    CastsContainer& operator=(const CastsContainer&) = delete;

    // A cast whose id is held already is not kept: that copy is destroyed
    // (unless it is the very cast held, added twice).
    void Add(CastBase& newCast);
    void Remove(const CastBase& cast);
    void RemoveAll(std::string_view castId);
    void StopAll();
    void Clear();
    [[nodiscard]] bool Contains(std::string_view castId) const;
    void Attack(Damage& damage);
    void Hit(const DamageInfo& hitInfo);
    [[nodiscard]] bool IsImmortal();
    bool IsInvisible();
    [[nodiscard]] bool IsFindTarget();
    // The live casts, in the order of addition.
    std::vector<CastBase*> Casts() const;

private:
    [[nodiscard]] bool IsHeld(const CastBase& cast) const;

    struct Held {
        engine::Ref<CastBase> cast;
        engine::Subscription onDestroy;
    };
    std::vector<Held> casts_;
};

}  // namespace tarnvale
