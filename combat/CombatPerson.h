#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class DamageInfo;
class GamePerson;

// What the combat core asks of a person: whether it still fights, which side
// drives it, and its intake. The game person is the one implementation; the
// core holds persons through this, so it never needs the units above it.
class CombatPerson : public CachedComponent {
public:
    // Raised once per life, with the dead flag already set.
    engine::Event<void(GamePerson&)> OnDeath;

    [[nodiscard]] virtual bool IsDeath() const = 0;
    // A mirror of a remote unit: the game server decides what reaches it.
    [[nodiscard]] virtual bool IsServerControlled() const = 0;
    // A received hit; returns the amount taken.
    virtual float TakeDamage(const DamageInfo& damageInfo) = 0;
    // The person itself, for the code above the core.
    virtual GamePerson& AsGamePerson() = 0;
};

// The game person behind a held person, or nullptr.
inline GamePerson* AsGamePerson(CombatPerson* person) { return person != nullptr ? &person->AsGamePerson() : nullptr; }

}  // namespace tarnvale
