/*
 * Spreads a total amount of damage over the effect's life by sending one share through
 * AttackManager at each second tick. Objects come from Create, since the constructor is private.
 * Start has to run before the first tick, because it records the unit that SetDamage hits. The
 * flags that mark each hit as forced and passive are set once, in the constructor, and go along
 * with every share.
 */
#include "abilities/EffectDamagePerSecond.h"

#include <utility>

#include "combat/AttackManager.h"
#include "foundation/tools/Console.h"
#include "units/GamePerson.h"

namespace tarnvale {

std::shared_ptr<EffectDamagePerSecond> EffectDamagePerSecond::Create(float effectDuration, float fullDamage,
                                                                     GamePerson* agressor,
                                                                     std::shared_ptr<DamageProperties> properties,
                                                                     DamageTypeEnum damageType) {
    // Written as a negated comparison so that NaN is refused too; a plain test for 0 or less would
    // let it through.
    if (!(effectDuration > 0.0f)) {
        Console::Error("EffectDamagePerSecond", "Create()",
                       "duration " + std::to_string(effectDuration) +
                           " is not above 0: it would never end; the effect is not made");
        return nullptr;
    }
    return std::shared_ptr<EffectDamagePerSecond>(
        new EffectDamagePerSecond(effectDuration, fullDamage, agressor, std::move(properties), damageType));
}

// Properties passed in are shared, not copied: both flags are written into the caller's own object
// and show for everyone who holds it. A null pointer gets a fresh set instead.
EffectDamagePerSecond::EffectDamagePerSecond(float effectDuration, float fullDamage, GamePerson* agressor,
                                             std::shared_ptr<DamageProperties> properties, DamageTypeEnum damageType)
    : EffectByTimerWithValue(effectDuration, fullDamage),
      damageType_(damageType),
      agressor_(agressor),
      agressorId_(agressor != nullptr ? std::optional<int>(agressor->PersonId()) : std::nullopt),
      properties_(properties ? std::move(properties) : std::make_shared<DamageProperties>()) {
    (*properties_)[std::string(AttackManager::DAMAGE_FORCED)] = true;
    (*properties_)[std::string(AttackManager::DAMAGE_PASSIVE)] = true;
}

void EffectDamagePerSecond::Start(GamePerson& owner) {
    EffectByTimerWithValue::Start(owner);
    owner_ = owner;
}

void EffectDamagePerSecond::SetDamage() {
    AttackManager* attacks = AttackManager::Instance();
    if (attacks == nullptr) return;
    // The share is the total over the duration: 60 damage over 5 seconds makes 12 a tick.
    attacks->Hit(agressor_.Get(), owner_.Get(), damageType_, value / duration, {}, {}, DamageEffects{}, properties_);
}

// The cast needs the other effect to be of this class; the base comparison stands first, and a
// mismatch there skips the cast. Ids are compared rather than references, so the answer holds
// after the aggressor is gone. Two effects without an aggressor match, as empty optionals are
// equal.
bool EffectDamagePerSecond::SameNumbers(const EffectByTimer& other) const {
    return EffectByTimerWithValue::SameNumbers(other) &&
           static_cast<const EffectDamagePerSecond&>(other).agressorId_ == agressorId_;
}

}  // namespace tarnvale
